// The morning's purchase for the menu's restock counts, as a player meets it: the restock is set
// on the menu screen, she rests through the night, and the morning says the ingredients were
// bought only when some were, with the money and the pantry to match.
#include <gtest/gtest.h>

#include <string>

#include "game/food/food.h"
#include "game/main/media_tables.h"
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "game/rules/pantry.h"
#include "tests/support/play_harness.h"

namespace {

using namespace play_test;
using testing_support::Utf8;

struct Morning {
    bool purchase_said = false;
    bool get_sound_heard = false;
    int money_before = 0, money_after = 0;
    PantryRows pantry_before, pantry_after;
};

// 自動仕入れ → 2 → 決定 on the dish's row of the menu screen, then a rest from 6:50 to the
// morning, read through to the main commands.
testing::AssertionResult RestockAndRestToTheMorning(PlayHarness& play, const char8_t* dish,
                                                    Morning& morning) {
    if (auto r = play.Choose(u8"メニューを見る"); !r) return r;
    if (auto r = play.Choose(dish); !r) return r;
    if (auto r = play.Choose(u8"自動仕入れ"); !r) return r;
    play.Press(kUp);
    play.Press(kUp);
    play.Press(kDecide);
    if (auto r = play.RunUntilScreen(kScreenWaitForMessage); !r) return r;
    for (int i = 0; i < kFrameLimit && !play.game().message_output().IsWaiting(); ++i) play.Frame();
    play.Press(kDecide);
    if (auto r = play.RunUntilScreen(kScreenMenu); !r) return r;
    play.Frames(2);
    play.Press(kCancel);
    if (auto r = play.RunUntilScreen(kScreenMainCommands); !r) return r;

    play.SetDate(2006, 1, 5, 6, 50);
    morning.money_before = play.state().money;
    morning.pantry_before = PantryRowsOf(play.kitchen().pantry());
    DWave& get_sound = play.game().stage().sounds().effects[kSoundGet];
    get_sound.Stop();
    if (auto r = play.Choose(u8"休む"); !r) return r;
    if (auto r = play.RunUntilMessage(u8"おはようございます"); !r) return r;
    // Every line of the morning is read; the purchase's joins whatever message it follows.
    for (int i = 0; i < kFrameLimit; ++i) {
        if (play.Message().find(Utf8(u8"材料を仕入れました")) != std::string::npos)
            morning.purchase_said = true;
        if (get_sound.IsPlaying()) morning.get_sound_heard = true;
        const bool waiting = play.game().message_output().IsWaiting();
        if (play.game().screens().id() == kScreenMainCommands && !waiting) break;
        if (waiting)
            play.Press(kDecide);
        else
            play.Frame();
    }
    if (play.game().screens().id() != kScreenMainCommands)
        return testing::AssertionFailure() << "the morning did not end\n" << play.Report();
    morning.money_after = play.state().money;
    morning.pantry_after = PantryRowsOf(play.kitchen().pantry());
    return testing::AssertionSuccess();
}

TEST(MorningPurchase, IsSaidOnlyWhenSomethingWasBought) {
    struct Case {
        const char* what;
        const char8_t* dish;
        int money;        // -1: the new game's
        float eggs_held;  // in the pantry before the night
        bool bought;
    };
    const Case cases[] = {
        {"an egg for each of two portions", u8"卵", -1, 0.0f, true},
        {"an ingredient no shop sells yet", u8"ゼルバワラビ", -1, 0.0f, false},
        {"no money", u8"卵", 0, 0.0f, false},
        {"a pantry that already covers the menu", u8"卵", -1, 5.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayHarness play;
        play.Seed(1);
        ASSERT_TRUE(play.StartOnMainCommands());
        // The first morning's errand to the forest is not what this is about.
        play.OpenPlace(kPlaceForest);
        play.SetDate(2006, 1, 5, 10, 0);
        ASSERT_NE(play.AddToMenu(c.dish, 1.0f), nullptr);
        // Without the start's stock, so that the eggs held are the case's own.
        play.kitchen().pantry().clear();
        if (c.eggs_held > 0.0f) {
            ASSERT_NE(play.AddToPantry(u8"卵", c.eggs_held), nullptr);
        }
        if (c.money >= 0) play.SetMoney(c.money);

        Morning morning;
        ASSERT_TRUE(RestockAndRestToTheMorning(play, c.dish, morning));
        EXPECT_EQ(morning.purchase_said, c.bought);
        // No shares are owned: the sound is the purchase's alone.
        EXPECT_EQ(morning.get_sound_heard, c.bought);
        if (c.bought) {
            const FoodDef* egg = FindFoodDef(Sjis(u8"卵"));
            ASSERT_NE(egg, nullptr);
            EXPECT_EQ(morning.money_after, morning.money_before - 2 * egg->price);
            EXPECT_NE(morning.pantry_after, morning.pantry_before);
        } else {
            EXPECT_EQ(morning.money_after, morning.money_before);
            EXPECT_EQ(morning.pantry_after, morning.pantry_before);
        }
    }
}

}  // namespace
