// The screens that decide what goes on the menu or to a contest: the menu is full, the same
// dish is already on it, a pantry dish for the menu, and the dish handed in at a contest.
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "game/rules/menu_queries.h"
#include "game/rules/pantry.h"
#include "game/rules/serving.h"
#include "game/screens/economy_lists.h"
#include "game/screens/list_input.h"
#include "game/screens/screen_row.h"

namespace {

// This is true only for an in-range slot that holds a dish. A chosen_menu_slot of -1 (no slot)
// gives false.
bool HoldsDish(const Menu& menu, int slot) {
    return slot >= 0 && slot < static_cast<int>(menu.size()) &&
           menu[static_cast<std::size_t>(slot)] != nullptr;
}

// The rows of the keep-which question: the dish on the menu, then the new one.
enum DropChoice : int { kDropOld = 0, kDropNew = 1 };
// The phase is kept in play.contest_phase between frames.
enum ContestPhase : int { kChoosing = 0, kAsking = 1, kAnswering = 2 };
// This is the choice result for "no". It is set as the default before the question opens.
constexpr int kNo = 1;

}  // namespace

// Replaces any earlier candidate with one portion (scale 1.0) of the food, marked servable.
void OfferForMenu(CVemuComp& game, const Food& food) {
    game.world().candidate_dish = std::make_unique<MenuDish>(food, 1.0f);
    game.world().candidate_dish->servable = 1;
}

// The first row is the chosen slot's dish, or null when that slot is empty or unset; the second
// row is the candidate. The stage builds the rows.
void BuildDishChoiceList(CVemuComp& game, std::vector<MenuEntry>& entries) {
    const PlayWorld& world = game.world();
    const int slot = world.chosen_menu_slot;
    const Menu& menu = world.kitchen.menu;
    game.stage().BuildDishChoiceList(
        entries, HoldsDish(menu, slot) ? menu[static_cast<std::size_t>(slot)].get() : nullptr,
        world.candidate_dish.get());
}

// The candidate must be non-null, because it is dereferenced. If the same dish is already on the
// menu, the candidate is kept and the keep-which screen opens on that slot. Otherwise the
// candidate is inserted at position, which must lie from 0 to the menu size. For example, with
// menu_max 5 and five dishes, the sixth makes the size 6, which exceeds 5, so the menu-full screen
// follows.
void PlaceOfferedDish(CVemuComp& game, int position) {
    PlayWorld& world = game.world();
    const int same = FindMenuSlotOfDef(world.kitchen, *world.candidate_dish);
    if (same >= 0) {
        world.chosen_menu_slot = same;
        game.screens().Replace(kScreenKeepWhichDish);
        return;
    }
    Menu& menu = world.kitchen.menu;
    // After this move, candidate_dish is null.
    menu.insert(menu.begin() + position, std::move(world.candidate_dish));
    world.chosen_menu_slot = -1;
    UpdateMenuAvailability(game.state(), world.kitchen);
    if (static_cast<int>(menu.size()) > game.state().menu_max)
        game.screens().Replace(kScreenMenuFull);
    else
        game.screens().Pop();
}

namespace {

// The dish under the cursor is erased, which may be the one just added. A cursor on an empty-place
// row past the dishes erases nothing.
void MenuFullScreen(CVemuComp& game) {
    game.stage().RecallListCursor(&game.stage().list_window());
    if (!game.screens().handles().list.IsDone()) return;
    Menu& menu = game.world().kitchen.menu;
    if (game.screens().cursor() >= 0 && game.screens().cursor() < static_cast<int>(menu.size()))
        menu.erase(menu.begin() + game.screens().cursor());
    UpdateMenuAvailability(game.state(), game.world().kitchen);
    game.message_output().Stop();
    game.screens().Pop();
}

// Row 0 drops the old dish: the candidate takes its slot, or is appended if that slot no longer
// holds a dish. Row 1 leaves the menu as it was.
void KeepWhichDishScreen(CVemuComp& game) {
    game.stage().RecallListCursor(&game.stage().list_window());
    if (!game.screens().handles().list.IsDone()) return;
    // The row chosen is the dish that goes.
    if (game.screens().cursor() == kDropOld && game.world().candidate_dish) {
        Menu& menu = game.world().kitchen.menu;
        if (HoldsDish(menu, game.world().chosen_menu_slot))
            menu[static_cast<std::size_t>(game.world().chosen_menu_slot)] =
                std::move(game.world().candidate_dish);
        else
            menu.push_back(std::move(game.world().candidate_dish));
    }
    // After the move this is already null. It matters only on the row-1 path, where the candidate
    // is discarded.
    game.world().candidate_dish.reset();
    UpdateMenuAvailability(game.state(), game.world().kitchen);
    // The slot has been dealt with: a later dish must not take it again.
    game.world().chosen_menu_slot = -1;
    game.message_output().Stop();
    game.screens().Pop();
}

// The row value is a pantry index. Any pending contest dish is cleared before the food is offered.
void AddDishToMenuScreen(CVemuComp& game) {
    int index = 0;
    if (!ListDecision(game, index)) return;
    const Pantry& pantry = game.world().kitchen.pantry();
    if (index < 0 || index >= static_cast<int>(pantry.size())) return;
    game.stage().sounds().effects[kSoundSelectOn].Play(0, 0);
    game.world().contest_dish.reset();
    OfferForMenu(game, *pantry[static_cast<std::size_t>(index)]);

    // The dish of the chosen slot makes room, and the new dish takes its place there.
    Menu& menu = game.world().kitchen.menu;
    // By default the dish goes to the end. If the chosen slot holds a dish, that dish is erased
    // first and the new one takes its index. For example, choosing slot 2 of four dishes leaves
    // three, and the insert at 2 brings the menu back to four.
    int position = static_cast<int>(menu.size());
    if (HoldsDish(menu, game.world().chosen_menu_slot)) {
        position = game.world().chosen_menu_slot;
        menu.erase(menu.begin() + position);
    }
    PlaceOfferedDish(game, position);
}

// The choosing phase copies one portion of the pantry food into contest_dish and remembers its
// index. The asking phase opens yes/no once the message is read. The answering phase either goes
// back to the list or hands the dish in.
void ContestDishScreen(CVemuComp& game) {
    PlayScreenState& play = game.screens().play();
    switch (play.contest_phase) {
        case kChoosing: {
            game.stage().RecallListCursor(&game.stage().list_window());
            // Without a dish to choose the screen would hold the contest forever: the player
            // may leave it, with no dish handed in.
            if (game.stage().entry_count() == 0 && ListCancelled(game)) {
                game.world().contest_dish.reset();
                game.screens().Pop();
                return;
            }
            const MenuEntry* row = game.screens().RowAtCursor();
            if (!game.screens().handles().list.IsDone() || !row) return;
            const int index = row->value;
            const Pantry& pantry = game.world().kitchen.pantry();
            if (index < 0 || index >= static_cast<int>(pantry.size())) return;
            game.stage().sounds().effects[kSoundSelectOn].Play(0, 0);
            game.world().contest_dish =
                std::make_unique<Food>(*pantry[static_cast<std::size_t>(index)], 1.0f);
            play.contest_food = index;
            game.stage().ShowMessage(&game.screens().handles().message, "この料理を提出しますか？",
                                     false);
            play.contest_phase = kAsking;
            return;
        }
        case kAsking:
            if (!game.screens().handles().message.IsDone()) return;
            // If the player cancels the question, the answer stays "no".
            game.stage().set_choice_result(kNo);
            game.stage().AskYesNo(&game.screens().handles().list);
            play.contest_phase = kAnswering;
            return;
        default:
            if (!game.screens().handles().list.IsDone()) return;
            play.contest_phase = kChoosing;
            if (game.stage().choice_result() == kNo) {
                // Replace rebuilds the pantry list, and the phase is already back to choosing.
                // contest_dish keeps the rejected copy until another dish is chosen.
                game.screens().Replace(kScreenContestDish);
                return;
            }
            // This takes one unit at the index remembered while choosing, so the pantry must be
            // unchanged since that moment.
            TakeFromPantry(game.world().kitchen, play.contest_food, 1.0f);
            game.screens().Pop();
            return;
    }
}

}  // namespace

// The rows are the menu's dishes followed by empty places, so the cursor indexes the dishes first.
extern const ScreenRow kMenuFullScreen = {
    .id = kScreenMenuFull,
    .steps = kShowList,
    .prompt = "メニューがいっぱいです\nどのメニューと置き換えますか？",
    .rows = BuildMenuRows,
    .update = MenuFullScreen,
    .panel = ScreenPanel::kMenuDish,
};
extern const ScreenRow kKeepWhichDishScreen = {
    .id = kScreenKeepWhichDish,
    .steps = kShowList,
    .prompt = "同じメニューがあります\nどちらのメニューを削除しますか？",
    .rows = BuildDishChoiceList,
    .update = KeepWhichDishScreen,
    .panel = ScreenPanel::kKeepWhichDish,
};
extern const ScreenRow kAddDishToMenuScreen = {
    .id = kScreenAddDishToMenu,
    .steps = kShowList,
    .prompt = "メニューに登録する料理を選んでください",
    .rows = BuildPantryRows,
    .update = AddDishToMenuScreen,
    .panel = ScreenPanel::kPantryFood,
};
extern const ScreenRow kContestDishScreen = {
    .id = kScreenContestDish,
    .steps = kShowList,
    .prompt = "提出する料理を選んでください",
    .rows = BuildPantryRows,
    .update = ContestDishScreen,
    .panel = ScreenPanel::kPantryFood,
};
