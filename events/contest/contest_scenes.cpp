/*
 * Maps the two contest events to their Story scenes; the static array outlives the call.
 */
#include "events/runtime/story_event.h"
#include "events/story_table.h"

StorySceneRows ContestScenes() {
    static const Story::StorySceneRow kRows[] = {
        {StoryEvent::kContestHall, &Story::ContestHallEvent},
        {StoryEvent::kContest, &Story::ContestEvent},
    };
    return kRows;
}
