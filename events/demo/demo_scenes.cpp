/*
 * Maps the title demo event to its single Story scene.
 */
#include "events/runtime/story_event.h"
#include "events/story_table.h"

namespace {

constexpr Story::StorySceneRow kDemoRows[] = {
    {StoryEvent::kTitleDemo, &Story::TitleDemoEvent},
};

}  // namespace

StorySceneRows DemoScenes() { return kDemoRows; }
