// Message boxes held back while a start gathers them into one.
#include <gtest/gtest.h>

#include "engine/common/system.h"
#include "tests/support/engine_world.h"

namespace {

// The log's detail of a box (which file, and why) outlives the gathering: a box shown alone
// keeps its own, and the one box of several carries each of theirs, also of words said twice.
TEST(GatheredMessages, KeepEachMessagesDetailForTheLog) {
    testing_support::HeadlessBackendInstalled world;
    {
        GatheredMessages gathered;
        ShowMessageBox("alone", "vemu", "/a: why");
    }
    {
        GatheredMessages gathered;
        ShowMessageBox("first", "Error", "/b: why");
        ShowMessageBox("second", "Error");
        ShowMessageBox("third", "Error", "/c: why");
        // The same words again: said once, with what each adds for the log.
        ShowMessageBox("first", "Error", "/d: why");
        ShowMessageBox("second", "Error", "/e: why");
        ShowMessageBox("first", "Error", "/b: why");
    }
    const std::vector<platform::MessageBoxRecord>& boxes = world.backend.dialogs.boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "alone");
    EXPECT_EQ(boxes[0].caption, "vemu");
    EXPECT_EQ(boxes[0].detail, "/a: why");
    EXPECT_EQ(boxes[1].text, "first\nsecond\nthird");
    EXPECT_EQ(boxes[1].detail, "/b: why; /d: why; /e: why; /c: why");
}

}  // namespace
