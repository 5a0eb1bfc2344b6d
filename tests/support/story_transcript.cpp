/*
 * Records what a running story shows as one ordered list of line and music entries. Sample
 * compares the game against the music and text it saw on its previous call, and appends only what
 * has changed. lines, music and HasLine then filter or search that list. SeedWhere and SeedFor
 * search for a random seed whose draws satisfy a test, so that play can be pinned before it
 * starts.
 */
#include "tests/support/story_transcript.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/common/sjis.h"
#include "engine/common/system.h"
#include "events/story.h"
#include "game/main/screen_ids.h"
#include "game/main/vemu_comp.h"
#include "tests/support/engine_world.h"

namespace play_test {

TranscriptEntry Line(int speaker, int expression, const char8_t* text) {
    return {TranscriptEntry::kLine, speaker, expression, 0, testing_support::Utf8(text)};
}
TranscriptEntry Music(int id) { return {TranscriptEntry::kMusic, 0, 0, id, {}}; }

void StoryTranscript::Sample(CVemuComp& game) {
    // While last_music_ is -1 the first music seen is only remembered, not recorded; each later
    // change adds an entry carrying the new id.
    if (game.story().scene_music() != last_music_) {
        if (last_music_ != -1) entries_.push_back(Music(game.story().scene_music()));
        last_music_ = game.story().scene_music();
    }
    // The story's own lines and its notices; not the prompts of the screens it goes back to.
    const bool story =
        game.screens().id() == kScreenStory || game.screens().id() == kScreenWaitForMessage;
    const std::string& text = game.GetMessageText();
    // A line is taken only on the story screens, only when it differs from the previous text, and
    // only while its message handle is waiting. last_text_ is updated on every call, even off
    // those screens, so a text still showing after a return to the story is not taken twice.
    if (story && text != last_text_ && !text.empty() && game.message_output().wait_handle() &&
        game.message_output().wait_handle()->state == WaitHandle::kWaiting)
        entries_.push_back({TranscriptEntry::kLine, game.stage().speaker(),
                            game.stage().expression(), 0, sjis::ToUtf8(text)});
    last_text_ = text;
}

std::vector<TranscriptEntry> StoryTranscript::lines() const {
    std::vector<TranscriptEntry> lines;
    for (const TranscriptEntry& entry : entries_)
        if (entry.kind == TranscriptEntry::kLine) lines.push_back(entry);
    return lines;
}

std::vector<int> StoryTranscript::music() const {
    std::vector<int> ids;
    for (const TranscriptEntry& entry : entries_)
        if (entry.kind == TranscriptEntry::kMusic) ids.push_back(entry.id);
    return ids;
}

// Matches any line entry that contains the text as a substring, not only a whole line.
bool StoryTranscript::HasLine(const char8_t* text) const {
    const std::string wanted = testing_support::Utf8(text);
    return std::any_of(entries_.begin(), entries_.end(), [&wanted](const TranscriptEntry& e) {
        return e.kind == TranscriptEntry::kLine && e.text.find(wanted) != std::string::npos;
    });
}

// A line by speaker 2 with expression 1 reads "(2, 1) text"; a kind outside the two cases gives
// "?".
std::string Describe(const TranscriptEntry& entry) {
    switch (entry.kind) {
        case TranscriptEntry::kLine:
            return "(" + std::to_string(entry.speaker) + ", " + std::to_string(entry.expression) +
                   ") " + entry.text;
        case TranscriptEntry::kMusic:
            return "music " + std::to_string(entry.id);
    }
    return "?";
}

// Tries seeds 1 to 999999 in order, reseeding before each call to wanted, and returns the first
// seed that satisfies it; if none does, the test is marked failed and 1 is returned so play can
// still go on.
unsigned SeedWhere(const std::function<bool()>& wanted) {
    for (unsigned seed = 1; seed < 1000000; ++seed) {
        Srand(seed);
        if (wanted()) return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return 1;
}

// Each pair is (modulus, wanted value) and is drawn in order from one seed. A negative wanted
// value accepts any draw but still uses it up, so {{4, -1}, {10, 7}} asks for the second draw's
// Rand() % 10 to be 7.
unsigned SeedFor(std::initializer_list<std::pair<int, int>> draws) {
    return SeedWhere([draws] {
        return std::all_of(draws.begin(), draws.end(), [](const auto& draw) {
            const int value = Rand() % draw.first;
            return draw.second < 0 || value == draw.second;
        });
    });
}

}  // namespace play_test
