// The story scheduler: one thing a check, in its order, and the chance visits by draw.
#include <optional>

#include "events/runtime/story_event.h"
#include "events/story.h"
#include "game/main/screen_ids.h"
#include "game/rules/menu_queries.h"
#include "tests/story/story_fixture.h"

namespace story_test {
namespace {

// Asked() returns kCount when no row has been asked for since the last StartStoryEvent(kCount), so
// the tests below call that first and then compare with kCount to mean that the scheduler started
// nothing.
class SchedulerTest : public StoryTest {
protected:
    // The row the last start asked for; the opening's, when nothing was started since.
    StoryEvent Asked() const { return play.game().story().last_row().value_or(StoryEvent::kCount); }
};

// While contest.running is set, the scheduler leaves month_ended at 1 and Asked() still reads
// kMorning. Once running is cleared, the same call consumes the flag, asks for kMonthlyReport and
// leaves the story screen on top.
TEST_F(SchedulerTest, AContestHoldsTheReportBackUntilItsEnd) {
    state().month_ended = 1;
    game().world().contest.running = 1;
    game().story().ScheduleStory();
    EXPECT_EQ(state().month_ended, 1);
    EXPECT_EQ(Asked(), StoryEvent::kMorning);
    game().world().contest.running = 0;
    game().story().ScheduleStory();
    EXPECT_EQ(state().month_ended, 0);
    EXPECT_EQ(Asked(), StoryEvent::kMonthlyReport);
    EXPECT_EQ(game().screens().id(), kScreenStory);
}

// With first set, a mastered name, a level-up method and negative stamina are all pending, yet the
// scheduler stays on the main commands. It asks for no new row and leaves the mastered list at one
// name.
TEST_F(SchedulerTest, DuringTheLessonNothingButItsEndComes) {
    state().first = 1;
    state().mastered = {Sjis(u8"トマト")};
    state().last_levelup_method = 4;
    state().stamina = -5.0f;
    game().story().ScheduleStory();
    EXPECT_EQ(game().screens().id(), kScreenMainCommands);
    EXPECT_EQ(Asked(), StoryEvent::kMorning);
    EXPECT_EQ(state().mastered.size(), 1u);

    // Once the dish is known the lesson is over and the cooking screen goes.
    game().screens().Push(kScreenStory);
    game().screens().Push(kScreenCooking);
    // Marking this recipe known is the condition that ends the lesson: the next call clears first
    // and takes the cooking screen off.
    FindRecipe(game().world().book, Sjis(u8"ゼルバ炒め"))->def->known = 1;
    game().story().ScheduleStory();
    EXPECT_EQ(state().first, 0);
    EXPECT_EQ(game().screens().id(), kScreenStory);
}

// Notices are taken from the back of mastered, so the loop expects キャベツ before トマト. Each call
// shows one wait-for-message screen, which FinishNotice must read before the next call can show
// the other.
TEST_F(SchedulerTest, TwoMasteredNamesGiveTwoNoticesTheLastFirst) {
    state().mastered = {Sjis(u8"トマト"), Sjis(u8"キャベツ")};
    for (const char8_t* name : {u8"キャベツ", u8"トマト"}) {
        game().story().ScheduleStory();
        EXPECT_EQ(game().screens().id(), kScreenWaitForMessage);
        const std::string n = Utf8(name);
        EXPECT_EQ(play.Message(), Utf8(u8"『") + n + Utf8(u8"』の販売数が 100 を超えました\n『") +
                                      n + Utf8(u8"』が商店街で買えるようになりました"));
        ASSERT_TRUE(FinishNotice());
    }
    EXPECT_TRUE(state().mastered.empty());
}

// Each method value is paired with a skill slot whose level is set to 3 first, and the message
// names that method. Method 16 has no slot, and its whole message is just "0 になりました", with no
// method name before it.
TEST_F(SchedulerTest, ALevelUpIsToldWithItsMethodsName) {
    struct Case {
        int method;
        int slot;
        const char8_t* text;
    };
    const Case cases[] = {
        {2, kSlotProcess, u8"加工技術レベルが 3 になりました"},
        {4, kSlotBake, u8"焼き物レベルが 3 になりました"},
        {8, kSlotBoil, u8"煮物レベルが 3 になりました"},
        {32, kSlotFry, u8"揚げ物レベルが 3 になりました"},
        {64, kSlotFerment, u8"発酵レベルが 3 になりました"},
        {16, -1, u8"0 になりました"},
    };
    for (const Case& c : cases) {
        // Skill levels are never reset between cases, so each case writes only its own slot.
        if (c.slot >= 0) state().skill_level[static_cast<std::size_t>(c.slot)] = 3;
        state().last_levelup_method = c.method;
        game().story().ScheduleStory();
        EXPECT_EQ(play.Message(), Utf8(c.text)) << c.method;
        EXPECT_EQ(state().last_levelup_method, 0);
        ASSERT_TRUE(FinishNotice());
    }
}

// For both the outing and the resting screen on top, a draw of 0, the neighbour's draw in the
// table below, starts nothing and leaves the neighbour flag clear. Negative stamina still makes
// the next call ask for kFatigue.
TEST_F(SchedulerTest, FatigueComesBackFromRestingButNoVisitDoes) {
    for (int screen : {kScreenOuting, kScreenResting}) {
        game().screens().Push(screen);
        game().StartStoryEvent(StoryEvent::kCount);  // forget the last row asked for
        play.Seed(SeedFor({{1000, 0}}));
        game().story().ScheduleStory();
        EXPECT_EQ(Asked(), StoryEvent::kCount) << screen;
        EXPECT_EQ(state().visit_flags[kVisitMrs], 0) << screen;
        state().stamina = -1.0f;
        game().story().ScheduleStory();
        EXPECT_EQ(Asked(), StoryEvent::kFatigue) << screen;
        // Resetting the story, popping back to the main commands and restoring stamina keeps the
        // second screen's pass from seeing the first pass's fatigue.
        game().story().Reset();
        while (game().screens().id() != kScreenMainCommands) game().screens().Pop();
        state().stamina = 50.0f;
    }
}

// Each draw from 0 to 12, with the day's flag clear or already taken, and what else it needs.
TEST_F(SchedulerTest, EachDrawStartsItsVisitAndTakesItsFlag) {
    // Each case fixes the first draw (of 1000) and an optional second draw, the story stage,
    // contests won and whether the chain is resolved. It then checks which row starts, the
    // once-a-day flag and the stage afterwards.
    struct Case {
        const char* what;
        int draw;
        int second_modulus;  // a further draw of the row, 0 for none
        int second;
        int stage, wins;
        bool resolved;
        int flag;         // the once-a-day flag the row takes, -1 for none
        bool flag_taken;  // the flag was taken earlier today
        std::optional<StoryEvent> started;
        int stage_after;
    };
    using E = StoryEvent;
    // Worked rows: "chain begins" (draw 10, second 3 of 4, two wins) moves the stage from 0 to 1
    // but starts nothing. With one win, "chain waits" starts kRagoAdvertising and the stage stays
    // 0. The merchant's lucky goods need 8 wins, not 7.
    const Case cases[] = {
        {"neighbour", 0, 0, 0, 0, 0, false, kVisitMrs, false, E::kNeighbourGift, 0},
        {"neighbour again", 0, 0, 0, 0, 0, false, kVisitMrs, true, std::nullopt, 0},
        {"odd order", 1, 4, 0, 0, 0, false, -1, false, E::kOddOrderCustomer, 0},
        {"no odd order", 1, 4, 1, 0, 0, false, -1, false, std::nullopt, 0},
        {"bromus at 0", 2, 0, 0, 0, 0, false, kVisitBromsLily, false, E::kBromusCherryVisit, 0},
        {"bromus resolved", 2, 0, 0, 3, 0, true, kVisitBromsLily, false, E::kBromusCherryVisit, 3},
        {"no bromus at 2", 2, 0, 0, 2, 0, false, kVisitBromsLily, false, std::nullopt, 2},
        {"cherry ill", 2, 0, 0, 4, 0, false, kVisitBromsLily, false, E::kCherryIllVisit, 4},
        {"bromus again", 2, 0, 0, 0, 0, false, kVisitBromsLily, true, std::nullopt, 0},
        {"taste king", 3, 0, 0, 0, 0, false, kVisitTasteKing, false, E::kTasteKingVisit, 0},
        {"narf rumour", 4, 0, 0, 0, 0, false, kVisitNarf, false, E::kNarfRumour, 0},
        {"narf lasagna", 4, 0, 0, 6, 0, false, kVisitNarf, false, E::kNarfLasagna, 6},
        {"pans", 5, 6, 0, 0, 0, false, kVisitMerchant, false, E::kMerchantPans, 0},
        {"beans", 5, 6, 1, 0, 0, false, kVisitMerchant, false, E::kMerchantBeans, 0},
        {"lucky at 7", 5, 6, 2, 0, 7, false, kVisitMerchant, false, std::nullopt, 0},
        {"lucky at 8", 5, 6, 2, 0, 8, false, kVisitMerchant, false, E::kMerchantLuckyGoods, 0},
        {"rare", 5, 6, 5, 0, 0, false, kVisitMerchant, false, E::kMerchantRareGoods, 0},
        {"mystery bag", 6, 2, 0, 0, 0, false, kVisitMysteryBag, false, E::kMysteryBag, 0},
        {"no bag", 6, 2, 1, 0, 0, false, -1, false, std::nullopt, 0},
        {"no company", 7, 0, 0, 0, 0, false, -1, false, std::nullopt, 0},
        {"chain begins", 10, 4, 3, 0, 2, false, -1, false, std::nullopt, 1},
        {"chain begins with mail", 11, 4, 0, 0, 2, false, -1, false, E::kMountMailVisit, 1},
        {"chain waits", 10, 4, 1, 0, 1, false, -1, false, E::kRagoAdvertising, 0},
        {"cherry lost", 10, 0, 0, 1, 2, false, -1, false, E::kCherryLost, 1},
        {"bromus search", 11, 0, 0, 2, 2, false, -1, false, E::kBromusSearch, 2},
        {"cherry found", 10, 0, 0, 3, 2, false, -1, false, E::kCherryFound, 3},
        {"counsel", 10, 0, 0, 4, 2, false, -1, false, E::kTasteKingCounsel, 4},
        {"narf request", 11, 0, 0, 5, 2, false, -1, false, E::kNarfRequest, 5},
        {"past the chain", 10, 4, 1, 7, 2, false, -1, false, E::kRagoAdvertising, 7},
        {"mount mail", 12, 4, 0, 0, 0, false, -1, false, E::kMountMailVisit, 0},
        {"rago", 12, 4, 1, 0, 0, false, -1, false, E::kRagoAdvertising, 0},
        {"nobody", 12, 4, 2, 0, 0, false, -1, false, std::nullopt, 0},
        {"thirteen", 13, 0, 0, 0, 0, false, -1, false, std::nullopt, 0},
    };
    // Every case starts from a reset story on the main commands, with the last row forgotten and
    // all visit flags clear, so no case depends on the one before it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game().story().Reset();
        while (game().screens().id() != kScreenMainCommands) game().screens().Pop();
        game().StartStoryEvent(StoryEvent::kCount);  // forget the last row asked for
        state().visit_flags = {};
        // A flag taken earlier today makes its row start nothing, as in "neighbour again" and
        // "bromus again".
        if (c.flag >= 0 && c.flag_taken) state().visit_flags[static_cast<std::size_t>(c.flag)] = 1;
        state().story_stage = c.stage;
        state().contests_won = c.wins;
        state().chain_resolved = c.resolved ? 1 : 0;
        // A second_modulus of 0 means the row draws only once. Otherwise the seed fixes two
        // successive draws, the second taken modulo second_modulus.
        if (c.second_modulus)
            play.Seed(SeedFor({{1000, c.draw}, {c.second_modulus, c.second}}));
        else
            play.Seed(SeedFor({{1000, c.draw}}));
        game().story().ScheduleStory();
        const StoryEvent asked = Asked();
        if (c.started)
            EXPECT_EQ(asked, *c.started) << StoryEventName(asked);
        else
            EXPECT_EQ(asked, StoryEvent::kCount) << StoryEventName(asked);
        // The flag must read 1 whether it was set before the call or taken by it. For example, "no
        // bromus at 2" still takes kVisitBromsLily although it starts nothing.
        if (c.flag >= 0) {
            EXPECT_EQ(state().visit_flags[static_cast<std::size_t>(c.flag)], 1);
        }
        // Only the chain rows move the stage. Every other row must leave story_stage exactly as
        // the case set it.
        EXPECT_EQ(state().story_stage, c.stage_after);
    }
}

}  // namespace
}  // namespace story_test
