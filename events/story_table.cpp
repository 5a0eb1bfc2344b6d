// The one table of the story: a row without a scene yet starts nothing.
#include "events/story_table.h"

#include <array>

#include "events/runtime/story_event.h"

namespace {

using Table = std::array<Story::StoryScene, kStoryEventCount>;

// Merges every group's rows into one table indexed by event. Rows marked kCount are skipped. If
// two groups name the same event, the later group's scene wins.
Table BuildTable() {
    Table table{};
    for (StorySceneRows rows :
         {DayScenes(), ContestScenes(), VisitorScenes(), ChainScenes(), DemoScenes()})
        for (const Story::StorySceneRow& entry : rows)
            if (entry.row != StoryEvent::kCount)
                table[static_cast<std::size_t>(entry.row)] = entry.scene;
    return table;
}

}  // namespace

StoryTask Story::MakeStoryEvent(StoryEvent row) {
    // Built once, on the first call, and shared afterwards.
    static const Table kTable = BuildTable();
    const auto index = static_cast<std::size_t>(row);
    // An event past the table, or one with no scene yet, yields an empty StoryTask.
    if (index >= kTable.size() || !kTable[index]) return StoryTask();
    return (this->*kTable[index])();
}
