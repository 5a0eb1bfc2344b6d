/*
 * Drives a story-event scene frame by frame for the visitor tests and records what it shows. SetUp
 * leaves each test on the main commands of a fresh game. Play calls Start to clear the records and
 * start the event, then Finish to step it until the story is no longer live. While stepping,
 * Finish records each fully typed-out message with its speaker and expression, answers choices
 * from the given list in order, logs and pops any non-story screen, and plays the staff roll
 * through. Said, SaidInOrderOf, Texts and InPantry then query those records and the kitchen.
 */
#include "tests/visitors/visit_play.h"

#include <algorithm>
#include <ostream>

#include "engine/common/sjis.h"
#include "engine/framework/game_mediator.h"
#include "events/story.h"
#include "game/ending/ending_component.h"
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "game/rules/pantry.h"

namespace visit_test {

using play_test::kDecide;

std::ostream& operator<<(std::ostream& out, const Spoken& line) {
    return out << "(" << line.speaker << ", " << line.expression << ") \"" << line.text << "\"";
}

// Pixel output is off, and the test starts only once the main commands screen is reached after the
// skipped opening.
void VisitTest::SetUp() {
    play.SetPixels(false);
    ASSERT_TRUE(play.NewGame());
    play.SkipOpening();
    ASSERT_TRUE(play.RunUntilScreen(kScreenMainCommands));
    game().SetTextSpeed(1);
}

testing::AssertionResult VisitTest::Play(StoryEvent row, std::vector<const char8_t*> answers,
                                         int limit) {
    testing::AssertionResult started = Start(row);
    if (!started) return started;
    return Finish(std::move(answers), limit);
}

// Clearing lines, shop_screens and staff_roll_shown here means a test's checks after a second Play
// see only that scene.
testing::AssertionResult VisitTest::Start(StoryEvent row) {
    lines.clear();
    shop_screens.clear();
    staff_roll_shown = false;
    if (!game().StartStoryEvent(row))
        return testing::AssertionFailure() << StoryEventName(row) << " did not start";
    return testing::AssertionSuccess();
}

// Each frame tries one action, in this order: the staff roll, the scene's end, a component switch,
// a non-story screen, a finished waiting message, a page break, a choice; failing all, it advances
// one frame.
testing::AssertionResult VisitTest::Finish(std::vector<const char8_t*> answers, int limit) {
    std::size_t next_answer = 0;
    for (int frame = 0; frame < limit; ++frame) {
        if (std::string(play.CurrentComponent()) == CEndingComp::kName) {
            staff_roll_shown = true;
            auto* roll = dynamic_cast<CEndingComp*>(play.mediator().GetCurrentComponent());
            // Decide is pressed only on the roll's last page and outside a switch; earlier pages
            // just run, and staff_roll_shown stays set for the rest of the scene.
            if (roll && roll->page() >= CEndingComp::kLastPage && !play.Switching())
                play.Press(kDecide);
            else
                play.Frame();
            continue;
        }
        if (!game().story().live()) {
            play.Frame();
            return testing::AssertionSuccess();
        }
        if (play.Switching()) {
            play.Frame();
            continue;
        }
        if (game().screens().id() != kScreenStory) {
            shop_screens.push_back(game().screens().id());
            if (on_shop_screen) on_shop_screen(game().screens().id());
            // on_shop_screen may already have left the screen, so it is popped only if the story
            // screen is still not on top.
            if (game().screens().id() != kScreenStory) game().screens().Pop();
            play.Frame();
            continue;
        }
        CMessageOutEvent& message = game().message_output();
        const bool typed_out = message.GetPosition() >= message.GetLength();
        const bool message_waits = play.MessageWaiting();
        // A message is recorded only once its position reaches its length, so a text of several
        // pages becomes one line, taken when its last page is out.
        if (message_waits && typed_out) {
            lines.push_back({sjis::ToUtf8(message.GetText()), game().stage().speaker(),
                             game().stage().expression()});
            play.Press(kDecide);
            continue;
        }
        if (message_waits && message.IsWaiting()) {
            play.Press(kDecide);  // the next page
            continue;
        }
        if (play.mediator().IsRunning(&game().stage().choice_window())) {
            // Running out of answers fails the test instead of picking one, so each test must list
            // every choice its scene asks, in order.
            if (next_answer >= answers.size())
                return testing::AssertionFailure()
                       << "a question the test has no answer for; " << play.Report();
            testing::AssertionResult chosen = play.Choose(answers[next_answer++]);
            if (!chosen) return chosen;
            continue;
        }
        play.Frame();
    }
    return testing::AssertionFailure()
           << "the scene did not end within " << limit << " frames; " << play.Report();
}

// wanted describes the Rand draws the test needs, in the order the scene makes them; SeedWhere
// turns it into the seed Play runs with.
testing::AssertionResult VisitTest::PlaySeeded(StoryEvent row, const std::function<bool()>& wanted,
                                               std::vector<const char8_t*> answers) {
    play.Seed(SeedWhere(wanted));
    return Play(row, std::move(answers));
}

std::vector<std::string> VisitTest::Texts() const {
    std::vector<std::string> texts;
    for (const Spoken& line : lines) texts.push_back(line.text);
    return texts;
}

// Matches whole recorded lines only, never a substring.
bool VisitTest::Said(const char8_t* text) const {
    const std::string wanted = testing_support::Utf8(text);
    return std::any_of(lines.begin(), lines.end(),
                       [&](const Spoken& line) { return line.text == wanted; });
}

// A greedy in-order match: other lines may come between the wanted ones, each recorded line
// advances at most one wanted text, and an empty list always passes.
bool VisitTest::SaidInOrderOf(const std::vector<const char8_t*>& texts) const {
    std::size_t at = 0;
    for (const Spoken& line : lines)
        if (at < texts.size() && line.text == testing_support::Utf8(texts[at])) ++at;
    return at == texts.size();
}

Food* VisitTest::InPantry(const char8_t* name) const {
    // The UTF-8 name is converted to Shift-JIS for the kitchen lookup; the tests read a null
    // result as the food being absent.
    return FindPantryFood(game().world().kitchen, Sjis(name));
}

}  // namespace visit_test
