// The selling screen, frame by frame: the opening hours, the kitchen's busy minutes, which
// dishes sell, and what a sale pays and shows.
#include <string>
#include <vector>

#include "game/main/screen_ids.h"
#include "game/rules/serving.h"
#include "tests/shops/shops_fixture.h"

namespace {

using namespace shops_test;

// Every test opens the selling screen with an egg dish on the menu. Later tests clear the menu
// when they need a different dish.
class SellingTest : public ShopsTest {
protected:
    // Opens the selling screen on a servable egg dish.
    MenuDish& StartSelling() {
        MenuDish& dish = AddMenuDish("卵");
        game.screens().Push(kScreenSelling);
        EXPECT_EQ(game.screens().id(), kScreenSelling);
        return dish;
    }
};

// Each frame here moves the clock 5 minutes, so 21:55 reaches 22:00 while the shop is still open.
// The next frame closes the shop without moving the clock. The 100 busy minutes keep customers
// away, so no sale message comes before the closing one.
TEST_F(SellingTest, AtFiveToTenOneFrameReachesClosingTimeAndTheNextClosesTheShop) {
    StartSelling();
    SetClock(21, 55);
    // No customer, so no sale message waits to be read.
    game.state().cooking_minutes = 100;
    game.screens().play().shown_cooking_method = kMethodBoil;
    world.Frames(1);
    EXPECT_EQ(game.state().clock.hour, 22);
    EXPECT_EQ(game.state().clock.minute, 0);
    EXPECT_EQ(game.screens().id(), kScreenSelling);

    world.Frames(1);
    EXPECT_EQ(StackIds(), (std::vector<int>{kScreenMainCommands, kScreenWaitForMessage}));
    EXPECT_EQ(Message(), "閉店時間になりました");
    EXPECT_EQ(game.screens().play().shown_cooking_method, 0);
    EXPECT_EQ(game.state().clock.minute, 0);
}

// Before opening time the first frame closes the shop straight away, and the minute stays at 55
// instead of moving on to 7:00.
TEST_F(SellingTest, BeforeSevenTheShopIsClosedAndTheClockStands) {
    StartSelling();
    SetClock(6, 55);
    world.Frames(1);
    EXPECT_EQ(StackIds(), (std::vector<int>{kScreenMainCommands, kScreenWaitForMessage}));
    EXPECT_EQ(Message(), "閉店時間になりました");
    EXPECT_EQ(game.state().clock.minute, 55);
}

TEST_F(SellingTest, DecideOrCancelStopsSelling) {
    for (int button : {kDecide, kCancel}) {
        SCOPED_TRACE(button);
        StartSelling();
        world.Press(button);
        EXPECT_EQ(game.screens().id(), kScreenMainCommands);
        // Clearing the menu makes sure that each pass's StartSelling leaves only one egg dish on
        // it.
        game.world().kitchen.menu.clear();
    }
}

// The cases run one after another on the same open screen. Each frame takes 5 minutes off the busy
// time, with a floor of 0: 10 goes to 5, 5 goes to 0 and still shows boiling, and 3 goes to 0 and
// clears the method. Money stays the same even with a crowd.
TEST_F(SellingTest, WhileTheKitchenIsBusyNoCustomerComesAndTheWorkEndsOnlyPastZero) {
    struct Case {
        int minutes;
        int minutes_after;
        int method_after;
    };
    const Case kCases[] = {
        {10, 5, kMethodBoil},
        // Exactly used up: the heroine still shows the work.
        {5, 0, kMethodBoil},
        {3, 0, 0},
    };
    Crowd();
    StartSelling();
    SetClock(12, 0);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.minutes);
        const int money = game.state().money;
        game.state().cooking_minutes = c.minutes;
        game.screens().play().shown_cooking_method = kMethodBoil;
        world.Frames(1);
        EXPECT_EQ(game.state().money, money);
        EXPECT_EQ(game.state().cooking_minutes, c.minutes_after);
        EXPECT_EQ(game.screens().play().shown_cooking_method, c.method_after);
    }
}

TEST_F(SellingTest, ASalePaysThePriceOfEveryPortionSoldAndSaysHowMany) {
    Crowd();
    MenuDish& dish = StartSelling();
    SetClock(11, 50);
    const int money = game.state().money;
    const float eggs = Held("卵");
    const float familiarity = dish.def->familiarity;
    world.Frames(1);

    const int earned = game.state().money - money;
    ASSERT_GT(earned, 0);
    // The amount earned must be a whole multiple of the price. For example, a price of 120 and
    // earnings of 360 give 3 sold, and the message then names 3 portions.
    ASSERT_EQ(earned % dish.Price(), 0);
    const int sold = earned / dish.Price();
    EXPECT_EQ(Message(), sold == 1 ? std::string("『卵』が売れました\n")
                                   : "『卵』が " + std::to_string(sold) + "ヶ 売れました\n");
    EXPECT_EQ(game.state().income, earned);
    EXPECT_FLOAT_EQ(Held("卵"), eggs - static_cast<float>(sold));
    EXPECT_FLOAT_EQ(dish.def->familiarity, familiarity + static_cast<float>(sold));
    EXPECT_EQ(game.screens().play().shown_cooking_method, kMethodBake);
    // Lit by the sale and counted once in the same frame.
    EXPECT_EQ(dish.sale_highlight, 2);
    // The sale takes place within the frame's 5 minutes, from 11:50 to 11:55.
    EXPECT_EQ(game.state().clock.hour, 11);
    EXPECT_EQ(game.state().clock.minute, 55);
}

TEST_F(SellingTest, ADishThatCannotBeServedNeverSells) {
    Crowd();
    StartSelling();
    // Beef is not in the pantry; the egg dish that opened the screen goes.
    game.world().kitchen.menu.clear();
    MenuDish& beef = AddMenuDish("牛肉");
    // The availability update finds no beef in the pantry and marks the dish unservable. In 40
    // frames it never sells and never lights up.
    UpdateMenuAvailability(game.state(), game.world().kitchen);
    ASSERT_FALSE(beef.servable);
    const int money = game.state().money;
    world.Frames(40);
    EXPECT_EQ(game.state().money, money);
    EXPECT_EQ(beef.sale_highlight, 0);
}

TEST_F(SellingTest, AServeThatFailsEndsTheSaleUnpaidAndUncounted) {
    Crowd();
    StartSelling();
    game.world().kitchen.menu.clear();
    // Marked servable, but nothing in the pantry makes it: every serve fails.
    MenuDish& beef = AddMenuDish("牛肉");
    // Forcing the dish servable skips the availability update. Each serve then fails, and income,
    // reputation and familiarity all stay as they were.
    beef.servable = 1;
    const int money = game.state().money;
    const float reputation = game.state().reputation;
    const float familiarity = beef.def->familiarity;
    world.Frames(20);
    EXPECT_EQ(game.state().money, money);
    EXPECT_EQ(game.state().income, 0);
    EXPECT_FLOAT_EQ(game.state().reputation, reputation);
    EXPECT_FLOAT_EQ(beef.def->familiarity, familiarity);
    EXPECT_EQ(beef.sale_highlight, 0);
    EXPECT_EQ(Message().find("売れました"), std::string::npos);
}

TEST_F(SellingTest, TheSaleHighlightFadesOverTwentyFiveFrames) {
    MenuDish& dish = StartSelling();
    // The 100 busy minutes block any new sale that would light the dish again. The highlight
    // counts up one per frame, and once it reaches 25 it drops to 0 on the next frame: 24, 25, 0.
    game.state().cooking_minutes = 100;
    dish.sale_highlight = 24;
    world.Frames(1);
    EXPECT_EQ(dish.sale_highlight, 25);
    world.Frames(1);
    EXPECT_EQ(dish.sale_highlight, 0);
}

}  // namespace
