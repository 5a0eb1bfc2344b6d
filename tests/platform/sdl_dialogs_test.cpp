// The line every message box leaves on stderr, the log of a player who started from a console.
#include "platform/sdl/sdl_dialogs.h"

#include <gtest/gtest.h>

#include "tests/support/engine_world.h"

namespace {

using testing_support::Utf8;

// The line starts with the program's name: a box captioned with that name does not say it
// twice (nor one with no caption an empty word), and a detail for the log follows the box's own
// words on the same line.
TEST(SdlDialogs, TheLogLineSaysTheProgramsNameOnceAndEndsWithTheDetail) {
    const struct {
        std::string text, caption, detail, line;
    } cases[] = {
        {Utf8(u8"ファイルが開けません"), "vemu",
         "/games/vemu/manual/index.html: xdg-open not found",
         Utf8(u8"vemu: ファイルが開けません: /games/vemu/manual/index.html: xdg-open not found")},
        {Utf8(u8"タイマ異常"), "vemu", "", Utf8(u8"vemu: タイマ異常")},
        {Utf8(u8"DirectSoundの初期化に失敗"), "", "", Utf8(u8"vemu: DirectSoundの初期化に失敗")},
        {Utf8(u8"DirectGraphicsの初期化に失敗"), "Error", "",
         Utf8(u8"vemu: Error: DirectGraphicsの初期化に失敗")},
        {Utf8(u8"ロードできません"), Utf8(u8"ごめんねエラー"), "file.sav: damaged",
         Utf8(u8"vemu: ごめんねエラー: ロードできません: file.sav: damaged")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::sdl::MessageLogLine(c.text, c.caption, c.detail), c.line) << c.line;
}

}  // namespace
