// The day's screens: the main commands by the hour, the places, the shops' shelves, going out
// and resting.
#include <string>
#include <vector>

#include "engine/common/system.h"
#include "events/story.h"
#include "game/food/food_def.h"
#include "game/food/ingredient_names.h"
#include "game/main/screen_ids.h"
#include "game/rules/pantry.h"
#include "tests/screens/screens_fixture.h"

namespace {

using namespace screens_test;

// Rows 1 and 4 follow the clock, while rows 0, 2, 3 and 5 stay enabled at every hour; choosing row
// 3 asks for the night only from 22:00.
TEST_F(PlayScreenTest, SellingAndGoingOutWaitForTheDayAndRestingAtNightStartsTheNight) {
    struct Case {
        int hour, minute;
        bool day;
    };
    // Each edge of the day is checked from both sides: 21:55 is still day and 22:00 is not, and
    // 6:55 is still night while 7:00 is day.
    const Case kCases[] = {{21, 55, true}, {22, 0, false}, {6, 55, false}, {7, 0, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
        SetClock(c.hour, c.minute);
        // Replace builds the main commands again at the clock just set, so each case reads rows
        // made for its own hour.
        game.screens().Replace(kScreenMainCommands);
        ASSERT_EQ(Labels(), (std::vector<std::string>{"料理を作る", "販売する", "メニューを見る",
                                                      "休む", "外出する", "作戦"}));
        const MenuEntry* rows = game.stage().list_window().GetEntries();
        for (int row : {0, 2, 3, 5}) EXPECT_TRUE(rows[row].enabled);
        // The flag is compared as != 0, so any nonzero value counts as enabled when set against
        // the bool.
        EXPECT_EQ(rows[1].enabled != 0, c.day);
        EXPECT_EQ(rows[4].enabled != 0, c.day);
    }

    // 休む: the rest screen, and from 22:00 the night on top of it.
    for (int hour : {21, 22}) {
        SCOPED_TRACE(hour);
        SetClock(hour, 0);
        // Clears the last requested row, so an empty name at 21:00 means this rest asked for
        // nothing rather than showing a request left from an earlier round.
        ForgetRequestedEvent();
        game.screens().Replace(kScreenMainCommands);
        Choose(3);
        EXPECT_EQ(StackIds(), (std::vector<int>{kScreenMainCommands, kScreenResting}));
        EXPECT_EQ(RequestedEvent(), hour == 22 ? "Night" : "");
        game.screens().Pop();
    }
}

TEST_F(PlayScreenTest, TheDestinationsListOnlyTheOpenPlacesInTheirOrder) {
    game.screens().Push(kScreenDestinations);
    EXPECT_EQ(Message(), "どこに行きますか？");
    // With the fixture's own place flags, only these two places are listed.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"商店街", "建築事務所"}));
    Choose(1);
    // The second place is reached through a story event, which lands as a story screen over the
    // destinations.
    EXPECT_EQ(RequestedEvent(), "ExpandShop");
    EXPECT_EQ(StackIds(),
              (std::vector<int>{kScreenMainCommands, kScreenDestinations, kScreenStory}));
    // Resets the story so its event does not carry into the next part; the two pops remove the
    // story screen and then the destinations.
    game.story().Reset();
    game.screens().Pop();
    game.screens().Pop();

    // With every flag set, every place is listed.
    game.state().place_flags.fill(1);
    game.screens().Push(kScreenDestinations);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"商店街", "建築事務所", "料理大会", "ナルフの家",
                                                  "マナの森", "エブラの洞窟", "氷の城"}));
    std::vector<int> values;
    for (int i = 0; i < game.stage().list_window().GetCount(); ++i)
        values.push_back(game.stage().list_window().GetEntries()[i].value);
    // A row's value is its place number, not its row: the list has its own order, so row 2 carries
    // place 1 and row 3 carries place 4.
    EXPECT_EQ(values, (std::vector<int>{0, 2, 1, 4, 3, 5, 6}));
    Choose(4);
    // Row 4 carries place 3, and choosing it pushes the outing screen instead of a story event.
    EXPECT_EQ(StackIds(),
              (std::vector<int>{kScreenMainCommands, kScreenDestinations, kScreenOuting}));
}

TEST_F(PlayScreenTest, EachFoodShopShelvesWhatIsMasteredOfItsOwnSlice) {
    struct Case {
        int row;
        FoodShop shop;
    };
    const Case kCases[] = {{0, FoodShop::kGrocer},
                           {1, FoodShop::kGreengrocer},
                           {2, FoodShop::kFruiterer},
                           {3, FoodShop::kButcher}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row);
        std::vector<std::string> slice;
        for (const char* name : ShopIngredientNames(c.shop)) {
            // The flags are set on the definitions themselves, so they stay set for the later
            // cases in this loop.
            FindFoodDef(name)->mastered = 1;
            slice.push_back(name);
        }
        // One the player has not mastered stays off the shelf.
        FindFoodDef(slice.back())->mastered = 0;
        // Dropping the last name from the expectation means the shelf must equal the slice without
        // its one unmastered name, in slice order.
        slice.pop_back();

        game.screens().Push(kScreenShopList);
        Choose(c.row);
        EXPECT_EQ(game.screens().id(), kScreenFoodShop);
        std::vector<std::string> goods;
        // The shelf on show is the goods list that goods_in_use picks.
        for (const FoodDef* def : game.world().food_goods[game.world().goods_in_use])
            goods.push_back(def->name);
        EXPECT_EQ(goods, slice);
        // The two pops remove the food shop and the shop list, so the next case starts from the
        // main commands.
        game.screens().Pop();
        game.screens().Pop();
    }
    game.screens().Push(kScreenShopList);
    Choose(0);
    // After the loop every grocer name but the last is mastered, and the grocer's shelf begins
    // with 砂糖.
    EXPECT_EQ(game.world().food_goods[game.world().goods_in_use].front()->name, "砂糖");
}

// Starting at 21:55, one five-minute check brings the clock to 22:00, and that check ends the
// outing.
TEST_F(PlayScreenTest, AnOutingEndsAtTheFirstCheckAfterTenAtNight) {
    game.state().place_flags.fill(1);
    SetClock(21, 55);
    game.screens().Push(kScreenDestinations);
    game.screens().Push(kScreenOuting);
    // Whatever is found is read out before she comes home; the clock stays at 22:00.
    for (int frame = 0; frame < 2000 && game.screens().id() == kScreenOuting; ++frame)
        world.Frames(1);
    EXPECT_EQ(game.state().clock.hour, 22);
    EXPECT_EQ(game.state().clock.minute, 0);
    // Told on its own screen over the main commands, which come back once it is read.
    EXPECT_EQ(StackIds(), (std::vector<int>{kScreenMainCommands, kScreenWaitForMessage}));
    EXPECT_EQ(Message(), "いま戻りました");
    // The outing cost stamina.
    EXPECT_LT(game.state().stamina, 100.0f);
    // Reads the message out so the main commands are on top again before the second part pushes
    // its screens.
    ASSERT_TRUE(DecideUntilScreen(kScreenMainCommands));

    // Worn out at night, she collapses instead.
    game.state().stamina = 0.0f;
    game.screens().Push(kScreenDestinations);
    game.screens().Push(kScreenOuting);
    world.Frames(1);
    EXPECT_EQ(StackIds(), (std::vector<int>{kScreenMainCommands, kScreenStory}));
    EXPECT_EQ(RequestedEvent(), "WakeAfterCollapse");
}

TEST_F(PlayScreenTest, TheSecondDrawOfAnOutingFindsTheHeartFruit) {
    // A seed whose first draws are r = 2 and s = 6.
    std::uint32_t seed = 0;
    // Seeds are tried from 0 up until the first draw modulo 50 is 2 and the second modulo 40 is 6;
    // because of the &&, the second draw is taken only when the first one matches.
    for (;; ++seed) {
        Srand(seed);
        const int r = Rand() % 50;
        if (r == 2 && Rand() % 40 == 6) break;
    }
    game.state().place_flags.fill(1);
    SetClock(10, 0);
    game.screens().Push(kScreenDestinations);
    game.screens().Push(kScreenOuting);
    // The seed is set after the pushes, so these two draws are the ones the outing's first frame
    // makes.
    Srand(seed);
    world.Frames(1);
    EXPECT_EQ(PantryNames().back(), "ココロの実");
    EXPECT_EQ(FindPantryFood(game.world().kitchen, "ココロの実")->amount, 1.0f);
    EXPECT_EQ(Message(), "ココロの実を手に入れました\n");
    // One check moves the clock five minutes, from 10:00 to 10:05, and leaves
    // minutes_since_story_check at 0.
    EXPECT_EQ(game.state().clock.minute, 5);
    EXPECT_EQ(game.state().minutes_since_story_check, 0);
}

// Each frame of rest moves the clock five minutes: from h:50 the first frame reaches h:55 and the
// second reaches the full hour. At 7:00 that is the morning event, and at 12:00 and 18:00 the
// lunch and dinner notices.
TEST_F(PlayScreenTest, RestingEndsWhenTheMorningLunchOrDinnerComes) {
    struct Case {
        int hour;
        const char* event;
        const char* notice;
    };
    const Case kCases[] = {{6, "MorningRoutine", "何をしますか？"},
                           {11, "", "ランチタイムです"},
                           {17, "", "ディナータイムです"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.hour);
        SetClock(c.hour, 50);
        game.state().stamina = 10.0f;
        ForgetRequestedEvent();
        // The main commands' cursor is left on row 4 before the rest is pushed, so the check below
        // shows the morning puts it back on row 0.
        game.screens().cursor() = 4;
        game.screens().Push(kScreenResting);
        world.Frames(1);
        EXPECT_EQ(game.screens().id(), kScreenResting);
        // The frame that reaches the hour ends the rest.
        world.Frames(1);
        EXPECT_EQ(game.state().clock.hour, c.hour + 1);
        EXPECT_EQ(game.state().clock.minute, 0);
        // The morning's scene plays on the story screen over the main commands.
        if (*c.event)
            EXPECT_EQ(StackIds(), (std::vector<int>{kScreenMainCommands, kScreenStory}));
        else
            EXPECT_EQ(StackIds(), (std::vector<int>{kScreenMainCommands, kScreenWaitForMessage}));
        EXPECT_EQ(RequestedEvent(), c.event);
        if (!*c.event) {
            EXPECT_EQ(Message(), c.notice);
            // Reads the notice out until the main commands are on top again.
            EXPECT_TRUE(DecideUntilScreen(kScreenMainCommands));
        }
        // Resting raised stamina above the 10 it started from.
        EXPECT_GT(game.state().stamina, 10.0f);
        if (*c.event) {
            // The main commands come back on their first row after the morning.
            EXPECT_EQ(game.screens().entries().back().saved_cursor, 0);
            // Resets the story and pops its screen, so the next case starts from the main
            // commands.
            game.story().Reset();
            game.screens().Pop();
        }
    }
}

}  // namespace
