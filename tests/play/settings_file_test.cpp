// The settings file across runs of the game, as a player meets it: the volumes it holds are
// what plays and what the settings lists open on, through a save, a reset and a continue; what
// the player wrote in it is still there after quitting; and a file that cannot be written is
// said once, without holding up the quit.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/common/sjis.h"
#include "engine/framework/devices.h"
#include "engine/sound/direct_show.h"
#include "engine/sound/direct_sound.h"
#include "game/main/screen_ids.h"
#include "game/shell/main_frame.h"
#include "game/title/title_component.h"
#include "platform/common/ini_settings.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"
#include "tests/support/play_harness.h"

namespace {

using namespace play_test;
using testing_support::TempFolder;

std::string ReadText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!platform::ReadWholeFile(path, bytes)) return "(unreadable)";
    return std::string(bytes.begin(), bytes.end());
}

// The game reading its settings from `path`, as the desktop backend does.
auto SettingsAt(const std::string& path) {
    return [path](platform::headless::HeadlessBackend& backend) {
        backend.settings = platform::IniSettings(path);
    };
}

// The rows the music and effect volume lists open on, each left with a decide as it opened.
std::pair<int, int> VolumeRowsDecided(PlayHarness& play) {
    std::pair<int, int> rows{-1, -1};
    EXPECT_TRUE(play.Choose(u8"作戦"));
    EXPECT_TRUE(play.Choose(u8"設定"));
    for (auto [setting, screen, row] :
         {std::tuple{u8"音楽の音量", kScreenMusicVolume, &rows.first},
          std::tuple{u8"効果音の音量", kScreenEffectVolume, &rows.second}}) {
        EXPECT_TRUE(play.Choose(setting));
        EXPECT_TRUE(play.RunUntilScreen(screen));
        play.Frame();
        *row = play.game().stage().list_window().GetIndex();
        play.Press(kDecide);
        EXPECT_TRUE(play.RunUntilScreen(kScreenSettings)) << play.Report();
    }
    play.Press(kCancel);
    play.Press(kCancel);
    EXPECT_TRUE(play.RunUntilScreen(kScreenMainCommands));
    return rows;
}

TEST(SettingsAcrossRuns, TheVolumesPlayAndOpenTheirListsAsTheFileSaysAndItsLinesStay) {
    TempFolder config;
    const std::string path = config.path() + "/vemu.ini";
    const std::string head =
        "; ボタンは C で決定\r\n"
        "[Vemu]\r\n"
        "button1=67\r\n"
        "bgm_vol = 60\r\n"
        "sound_vol=75\r\n"
        "favourite=curry\r\n";
    const std::string tail =
        "a line of my own\r\n"
        "\r\n"
        "[Other]\r\n"
        "x=99\r\n";
    ASSERT_TRUE(platform::WriteWholeFile(path, (head + tail).data(), head.size() + tail.size()));

    {
        PlayHarness play(VEMU_GAME_DIR, SettingsAt(path));
        play.Seed(4);
        ASSERT_TRUE(play.StartOnMainCommands());
        EXPECT_EQ(GetDirectShow()->GetVolume(), 60);
        EXPECT_EQ(GetDirectSound()->GetVolume(), 75);
        // 静か and 普通; deciding at once keeps what plays.
        EXPECT_EQ(VolumeRowsDecided(play), std::pair(2, 1));
        EXPECT_EQ(GetDirectShow()->GetVolume(), 60);
        EXPECT_EQ(GetDirectSound()->GetVolume(), 75);

        // Through a save, a reset to the title and a continue.
        ASSERT_TRUE(play.game().SaveGame(0));
        play.PressKey(platform::vk::kF2);
        ASSERT_TRUE(play.RunUntilComponent(CTitleComp::kName));
        play.Press(kDecide);
        ASSERT_TRUE(play.Choose(u8"つづきから"));
        const std::string slot = sjis::ToUtf8(play.title().slots()[0].label);
        ASSERT_TRUE(play.Choose(reinterpret_cast<const char8_t*>(slot.c_str())));
        ASSERT_TRUE(play.RunUntilComponent(CVemuComp::kName));
        ASSERT_TRUE(play.RunUntilScreen(kScreenMainCommands));
        play.Frames(40);
        EXPECT_EQ(VolumeRowsDecided(play), std::pair(2, 1));
        play.PressKey(platform::vk::kEscape);
        EXPECT_EQ(play.app().frame()->exit_code(), 0);
    }

    // Every line the player wrote is as it was; the keys the game keeps that the file lacked
    // end its section, in the file's own line ends.
    const platform::IniSettings written(path);
    std::string added;
    for (const char* key : {"x", "y", "cx", "cy", "Window", "Wave", "Midi"})
        added += std::string(key) + "=" + std::to_string(written.GetInt("Vemu", key, -1)) + "\r\n";
    EXPECT_EQ(ReadText(path), head + added + tail);
    EXPECT_EQ(written.GetInt("Vemu", "Window", -1), 1);

    // The next run plays at the same volumes.
    PlayHarness again(VEMU_GAME_DIR, SettingsAt(path));
    ASSERT_TRUE(again.StartOnMainCommands());
    EXPECT_EQ(GetDirectShow()->GetVolume(), 60);
    EXPECT_EQ(GetDirectSound()->GetVolume(), 75);
    EXPECT_EQ(VolumeRowsDecided(again), std::pair(2, 1));
}

// Settings that cannot be written are lost, but not without a word: one line names the file,
// the system's reason and the values, and the game quits as ever.
TEST(SettingsAcrossRuns, AFileThatCannotBeWrittenIsSaidOnceAndTheQuitGoesOn) {
    struct Case {
        const char* what;
        int refusal;  // the errno the disk answers the settings' write with; 0: none
        bool file_for_folder;
        int reason;
    };
    const Case cases[] = {
        {"a read-only folder", EROFS, false, EROFS},
        {"someone else's folder", EACCES, false, EACCES},
        {"a file in the folder's place", 0, true, ENOTDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder config;
        const std::string folder = config.path() + "/vemu";
        if (c.file_for_folder) {
            ASSERT_TRUE(platform::WriteWholeFile(folder, "x", 1));
        }
        const std::string path = folder + "/vemu.ini";
        PlayHarness play(VEMU_GAME_DIR, SettingsAt(path));
        ASSERT_TRUE(play.StartOnMainCommands());
        ASSERT_TRUE(play.Choose(u8"作戦"));
        ASSERT_TRUE(play.Choose(u8"設定"));
        ASSERT_TRUE(play.Choose(u8"音楽の音量"));
        ASSERT_TRUE(play.Choose(u8"静か"));
        ASSERT_TRUE(play.RunUntilScreen(kScreenSettings));
        if (c.refusal != 0) {
            ASSERT_TRUE(platform::MakeDirectories(folder));
            play.backend.file_faults.FailCall(play.backend.file_faults.calls, c.refusal);
        }
        const std::size_t lines_before = play.DebugLines().size();

        play.PressKey(platform::vk::kEscape);
        EXPECT_EQ(play.app().frame()->exit_code(), 0);
        std::vector<std::string> said;
        for (std::size_t i = lines_before; i < play.DebugLines().size(); ++i)
            if (play.DebugLines()[i].find("settings") != std::string::npos)
                said.push_back(play.DebugLines()[i]);
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(play.DebugLines());
        EXPECT_NE(said[0].find(path), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(std::strerror(c.reason)), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("bgm_vol=60"), std::string::npos) << said[0];
        EXPECT_FALSE(platform::FileExists(path));
    }
}

}  // namespace
