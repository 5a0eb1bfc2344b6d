// The tool shop and the pawn shop played with the mouse: a click on a row opens the quantity
// board, clicks just above or below a digit step it, a click on 決定 settles the deal, and the
// right button puts the board away before a fresh one leaves the shop. The buttons still work
// as before beside it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/common/sjis.h"
#include "engine/data/item.h"
#include "engine/framework/game_mediator.h"
#include "engine/framework/shop_event.h"
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "tests/support/play_harness.h"

namespace {

using namespace play_test;

// Where on the quantity board the pointer goes: just above and just below the units digit, and
// on the 決定 button.
enum class Spot { kAboveUnits, kBelowUnits, kOk };

class ItemShopMouse : public ::testing::Test {
protected:
    void SetUp() override {
        play.Seed(5);
        // Off every list until a test points somewhere.
        play.MovePointer(-100, -100);
        ASSERT_TRUE(play.StartOnMainCommands());
    }

    // Walks to the shop by the buttons and waits until its list runs.
    void Enter(const char8_t* shop_name, int screen) {
        ASSERT_TRUE(play.Choose(u8"外出する"));
        ASSERT_TRUE(play.Choose(u8"商店街"));
        ASSERT_TRUE(play.Choose(shop_name));
        ASSERT_TRUE(play.RunUntilScreen(screen));
        for (int i = 0; i < kFrameLimit && !Running(shop().list()); ++i) play.Frame();
        ASSERT_TRUE(Running(shop().list())) << play.Report();
    }

    CShopEvent& shop() const { return play.game().stage().shop_window(); }
    CInputNumberEvent& board() const { return shop().quantity_entry(); }
    bool Running(const CGameEvent& event) const { return play.mediator().IsRunning(&event); }

    // The pointer rests on the row long enough for the list to see it there.
    void PointAtRow(int row) {
        const int visible = row - shop().list().GetTop();
        play.MovePointer(
            CShopEvent::kListX + 100,
            CShopEvent::kListY + CShopEvent::kPitch * visible + CShopEvent::kPitch / 2);
        play.Frames(2);
    }
    void PointAtBoard(Spot spot) {
        // From the entry's position, in the order of the spots: the units digit's column is 40
        // to 50 pixels right of it, its step marks' rows 20 pixels above and below its row.
        struct Offset {
            int dx, dy;
        };
        constexpr Offset kOffsets[] = {{45, -10}, {45, 30}, {75, 10}};
        const Offset& offset = kOffsets[static_cast<int>(spot)];
        play.MovePointer(board().GetX() + offset.dx, board().GetY() + offset.dy);
        play.Frames(2);
    }
    int RowOf(const char8_t* label) const {
        for (int i = 0; i < static_cast<int>(shop().entries().size()); ++i)
            if (shop().entries()[static_cast<std::size_t>(i)].label == Sjis(label)) return i;
        return -1;
    }
    // The report of a deal for the goods under the list's cursor, as the message window says it.
    std::u8string Report(const char8_t* verb, int quantity) const {
        const std::string name = sjis::ToUtf8(shop().GetSelectedItem()->GetName());
        const std::string count = std::to_string(quantity);
        return u8"『" + std::u8string(name.begin(), name.end()) + u8"』を " +
               std::u8string(count.begin(), count.end()) + u8" ヶ" + verb;
    }

    PlayHarness play;
};

// However the row was clicked, the click that opens the board is the list's alone: the board
// opens on 0, keeps running, and acts on the next click only.
TEST_F(ItemShopMouse, AClickOnARowOpensTheBoardAndOnlyTheNextClickStepsIt) {
    struct Opening {
        const char* name;
        std::function<void(PlayHarness&)> click;
    };
    const Opening kOpenings[] = {
        {"tap", [](PlayHarness& p) { p.TapClick(); }},
        {"one frame", [](PlayHarness& p) { p.Click(0, 1); }},
        {"held", [](PlayHarness& p) { p.Click(0, 30); }},
    };
    play.SetMoney(100000);
    ASSERT_NO_FATAL_FAILURE(Enter(u8"道具屋", kScreenToolShop));
    for (const Opening& opening : kOpenings) {
        SCOPED_TRACE(opening.name);
        PointAtRow(0);
        opening.click(play);
        play.Frames(2);
        ASSERT_TRUE(Running(board())) << play.Report();
        EXPECT_TRUE(Running(shop()));
        EXPECT_EQ(board().GetValue(), 0);
        EXPECT_EQ(board().GetDigit(), 0);

        PointAtBoard(Spot::kAboveUnits);
        play.Click();
        EXPECT_EQ(board().GetValue(), 1) << play.Report();
        // Back to the list for the next opening.
        play.Press(kCancel);
        ASSERT_FALSE(Running(board()));
        ASSERT_TRUE(Running(shop()));
    }
}

TEST_F(ItemShopMouse, ClicksAboveAndBelowStepTheQuantityAndOkBuys) {
    constexpr int kMoney = 1000000;
    play.SetMoney(kMoney);
    ASSERT_NO_FATAL_FAILURE(Enter(u8"道具屋", kScreenToolShop));
    PointAtRow(1);
    play.Click();
    ASSERT_TRUE(Running(board())) << play.Report();
    const int price = shop().GetSelectedItem()->price;
    ASSERT_GT(price, 0);
    ASSERT_GE(board().GetMaximum(), 2);

    struct Step {
        Spot spot;
        int value;
    };
    // Down from 0 stays on the minimum; the deal ends on two.
    const Step kSteps[] = {
        {Spot::kAboveUnits, 1}, {Spot::kBelowUnits, 0}, {Spot::kBelowUnits, 0},
        {Spot::kAboveUnits, 1}, {Spot::kAboveUnits, 2},
    };
    for (const Step& step : kSteps) {
        PointAtBoard(step.spot);
        play.Click();
        ASSERT_EQ(board().GetValue(), step.value) << play.Report();
    }
    PointAtBoard(Spot::kOk);
    EXPECT_EQ(board().GetDigit(), CInputNumberEvent::kOkDigit);
    const std::u8string report = Report(u8"買いました", 2);
    play.Click();
    ASSERT_TRUE(play.RunUntilMessage(report.c_str()));
    EXPECT_EQ(play.state().money, kMoney - 2 * price);
    EXPECT_EQ(play.mediator().GetValue("money", 0), kMoney - 2 * price);
}

// The press that puts the board away is spent there, however long it is held: the shop stays
// open with the list taking the mouse again, and only a fresh right press on the list leaves.
TEST_F(ItemShopMouse, TheRightButtonPutsTheBoardAwayAndAFreshOneLeavesTheShop) {
    struct Cancel {
        const char* name;
        std::function<void(PlayHarness&)> press;
    };
    const Cancel kCancels[] = {
        {"tap", [](PlayHarness& p) { p.TapClick(1); }},
        {"one frame", [](PlayHarness& p) { p.Click(1, 1); }},
        {"held", [](PlayHarness& p) { p.Click(1, 30); }},
    };
    play.SetMoney(100000);
    const int money = play.state().money;
    ASSERT_NO_FATAL_FAILURE(Enter(u8"道具屋", kScreenToolShop));
    for (const Cancel& cancel : kCancels) {
        SCOPED_TRACE(cancel.name);
        PointAtRow(0);
        play.Click();
        ASSERT_TRUE(Running(board())) << play.Report();
        PointAtBoard(Spot::kAboveUnits);
        play.Click();
        ASSERT_EQ(board().GetValue(), 1);

        cancel.press(play);
        play.Frames(2);
        EXPECT_FALSE(Running(board())) << play.Report();
        ASSERT_TRUE(Running(shop())) << play.Report();
        EXPECT_TRUE(board().IsCancelled());
        EXPECT_EQ(board().GetValue(), 0);
        EXPECT_EQ(play.game().screens().id(), kScreenToolShop);
        // The list follows the pointer again.
        PointAtRow(2);
        EXPECT_TRUE(shop().list().IsCursorShown());
        EXPECT_EQ(shop().list().GetIndex(), 2);
    }
    EXPECT_EQ(play.state().money, money);

    play.Click(1);
    play.Frames(2);
    EXPECT_FALSE(Running(shop()));
    EXPECT_TRUE(play.RunUntilScreen(kScreenShopList)) << play.Report();
    EXPECT_EQ(play.state().money, money);
}

TEST_F(ItemShopMouse, ThePawnShopSellsByClicks) {
    CItem* item = play.AddToBag(u8"包丁", 5);
    ASSERT_NE(item, nullptr);
    item->price = 1001;
    play.SetMoney(2000);
    const int owned = play.mediator().items().GetItemCount(item);
    ASSERT_NO_FATAL_FAILURE(Enter(u8"質屋", kScreenPawnShop));
    const int row = RowOf(u8"包丁");
    ASSERT_GE(row, 0);
    ASSERT_LT(row - shop().list().GetTop(), 8);

    PointAtRow(row);
    play.Click();
    ASSERT_TRUE(Running(board())) << play.Report();
    PointAtBoard(Spot::kAboveUnits);
    for (int i = 0; i < 3; ++i) play.Click();
    ASSERT_EQ(board().GetValue(), 3);
    PointAtBoard(Spot::kOk);
    play.Click();

    ASSERT_TRUE(play.RunUntilMessage(u8"『包丁』を 3 ヶ売りました"));
    EXPECT_EQ(play.state().money, 2000 + 1501);
    EXPECT_EQ(play.mediator().items().GetItemCount(item), owned - 3);
}

// With the pointer resting on the board, the buttons alone steer it: a pointer that does not
// move never takes the digit from them.
TEST_F(ItemShopMouse, TheButtonsStillBuyWithThePointerRestingOnTheBoard) {
    play.SetMoney(100000);
    ASSERT_NO_FATAL_FAILURE(Enter(u8"道具屋", kScreenToolShop));
    play.Press(kDecide);
    ASSERT_TRUE(Running(board())) << play.Report();
    const int price = shop().GetSelectedItem()->price;
    PointAtBoard(Spot::kAboveUnits);
    play.Press(kUp);
    play.Press(kUp);
    ASSERT_EQ(board().GetValue(), 2) << play.Report();
    play.Press(kRight);
    ASSERT_EQ(board().GetDigit(), CInputNumberEvent::kOkDigit);
    const std::u8string report = Report(u8"買いました", 2);
    play.Press(kDecide);
    ASSERT_TRUE(play.RunUntilMessage(report.c_str()));
    EXPECT_EQ(play.state().money, 100000 - 2 * price);
}

}  // namespace
