// The item shops' quantity board with the mouse beside the buttons: a pointer resting on the
// board leaves the buttons to steer it.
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
        ASSERT_TRUE(play.NewGame());
        play.SkipOpening();
        ASSERT_TRUE(play.RunUntilScreen(kScreenMainCommands));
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
