// The day's commands and where the player can go: the main commands, the destinations and the
// in-game menu.
#include <array>

#include "events/runtime/story_event.h"
#include "game/cooking/dish_value.h"
#include "game/economy/customers.h"
#include "game/economy/owned_items.h"
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "game/rules/shop_rank.h"
#include "game/screens/list_input.h"
#include "game/screens/play_lists.h"
#include "game/screens/screen_row.h"

namespace {

// These values must match the row indices of kCommands. The list gives row i the value i, and
// MainCommandsScreen switches on the cursor.
enum MainCommand : int { kCook, kSell, kMenu, kRest, kGoOut, kPlan };
const char* const kCommands[] = {"料理を作る", "販売する", "メニューを見る",
                                 "休む",       "外出する", "作戦"};

// At this hour or later, resting also starts the night story event.
constexpr int kNightFromHour = 22;

// flag indexes state().place_flags; value selects what DestinationsScreen does.
struct Place {
    const char* label;
    int value;
    int flag;
};
// In the order the list shows them; the value says what going there does.
constexpr std::array<Place, kPlaceFlagCount> kPlaces = {{
    {"商店街", 0, kPlaceShop},
    {"建築事務所", 2, kPlaceArchitect},
    {"料理大会", 1, kPlaceCompetition},
    {"ナルフの家", 4, kPlaceNarf},
    {"マナの森", 3, kPlaceForest},
    {"エブラの洞窟", 5, kPlaceCave},
    {"氷の城", 6, kPlaceIce},
}};
// Every value from 3 up pushes the same outing screen. Note that the list order of kPlaces differs
// from these values.
enum PlaceValue : int { kGoShopping = 0, kGoContest = 1, kGoArchitect = 2, kFirstOutingPlace = 3 };

struct GameMenuRow {
    const char* label;
    // kSaveRow starts the save story event; any other value is pushed as a screen id.
    int screen;     // what the row opens, or kSaveRow
    int book_flag;  // the book the row needs, or -1 when the row is always there
};
// Saving runs its scene rather than a screen.
constexpr int kSaveRow = -1;
// Rows with a book_flag appear only once that owned-item flag is set. The others always appear.
constexpr GameMenuRow kGameMenu[] = {
    {"装備", kScreenEquipment, -1},
    {"所持品", kScreenOwnedItems, -1},
    {"レシピ帳", kScreenRecipeBook, kOwnedRecipeBook},
    {"食材辞典", kScreenIngredientDictionary, kOwnedFoodBook},
    {"セーブ", kSaveRow, -1},
    {"設定", kScreenSettings, -1},
};

// Only label and value are set here; every other field keeps the MenuEntry default.
MenuEntry Entry(const char* label, int value) {
    MenuEntry entry;
    entry.label = label;
    entry.value = value;
    return entry;
}

}  // namespace

void BuildMainCommandList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    entries.clear();
    // Selling and going out wait for the shop's hours: from 22:00 to before 7:00 they cannot be
    // chosen.
    const bool night = !IsShopOpen(game.state().clock);
    for (int i = 0; i < static_cast<int>(std::size(kCommands)); ++i) {
        entries.push_back(Entry(kCommands[i], i));
        // At night these rows are greyed rather than removed, so each row's index still matches
        // its MainCommand value.
        if (night && (i == kSell || i == kGoOut)) entries.back().enabled = 0;
    }
}

// Places whose flag is unset are left out, so a row's position can differ from its value. For this
// reason the screen reads the value through ListDecision.
void BuildDestinationList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    entries.clear();
    for (const Place& place : kPlaces)
        if (game.state().place_flags[static_cast<std::size_t>(place.flag)])
            entries.push_back(Entry(place.label, place.value));
}

void BuildGameMenuList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    entries.clear();
    for (const GameMenuRow& row : kGameMenu)
        if (row.book_flag < 0 ||
            game.state().owned_item_flags[static_cast<std::size_t>(row.book_flag)])
            entries.push_back(Entry(row.label, row.screen));
}

namespace {

// The status panel beside the commands reads the shop's status text, and the list starts at its
// first row.
bool PrepareMainCommands(CVemuComp& game, std::string& /*prompt*/) {
    BuildShopStatusText(game.state(), game.world().kitchen, DishScoreMeasure(game.state()));
    // Each time it opens, the command list starts scrolled to its first row.
    game.stage().list_window().SetTop(0);
    return true;
}

void MainCommandsScreen(CVemuComp& game) {
    game.stage().RecallListCursor(&game.stage().list_window());
    if (!game.screens().handles().list.IsDone()) return;
    // The cursor itself serves as the command, which works because every command row is always
    // present.
    switch (game.screens().cursor()) {
        case kCook:
            game.screens().Push(kScreenCooking);
            break;
        case kSell:
            game.screens().Push(kScreenSelling);
            break;
        case kMenu:
            game.screens().Push(kScreenMenu);
            break;
        case kRest:
            game.screens().Push(kScreenResting);
            // Resting at 22 or later both pushes the resting screen and starts the night event. At
            // 21, only the screen is pushed.
            if (game.state().clock.hour >= kNightFromHour) game.StartStoryEvent(StoryEvent::kNight);
            break;
        case kGoOut:
            game.screens().Push(kScreenDestinations);
            break;
        case kPlan:
            game.screens().Push(kScreenGameMenu);
            break;
        // A cursor outside 0 to 5 does nothing.
        default:
            break;
    }
}

// Cancel pops through ListDecision. The architect starts a story event instead of pushing a
// screen.
void DestinationsScreen(CVemuComp& game) {
    int value = 0;
    if (!ListDecision(game, value)) return;
    if (value == kGoShopping)
        game.screens().Push(kScreenShopList);
    else if (value == kGoContest)
        game.screens().Push(kScreenContestHall);
    else if (value == kGoArchitect)
        game.StartStoryEvent(StoryEvent::kExpandShop);
    else if (value >= kFirstOutingPlace)
        game.screens().Push(kScreenOuting);
}

void GameMenuScreen(CVemuComp& game) {
    int screen = 0;
    if (!ListDecision(game, screen)) return;
    if (screen == kSaveRow)
        game.StartStoryEvent(StoryEvent::kSave);
    else
        game.screens().Push(screen);
}

}  // namespace

// With kShowList, the rows come from BuildMainCommandList, and PrepareMainCommands runs before
// they show.
extern const ScreenRow kMainCommandsScreen = {
    .id = kScreenMainCommands,
    .steps = kShowList,
    .prompt = "何をしますか？",
    .rows = BuildMainCommandList,
    .prepare = PrepareMainCommands,
    .update = MainCommandsScreen,
    .panel = ScreenPanel::kStatus,
};
extern const ScreenRow kDestinationsScreen = {
    .id = kScreenDestinations,
    .steps = kShowList,
    .prompt = "どこに行きますか？",
    .rows = BuildDestinationList,
    .update = DestinationsScreen,
};
extern const ScreenRow kGameMenuScreen = {
    .id = kScreenGameMenu,
    .steps = kShowList,
    .prompt = "何をしますか？",
    .rows = BuildGameMenuList,
    .update = GameMenuScreen,
};
