// The settings file across runs of the game, as a player meets it: the volumes it holds are
// what plays and what the settings lists open on, through a save, a reset and a continue; what
// the player wrote in it is still there after quitting; and a file that cannot be written is
// said once, without holding up the quit.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
#include "tests/play/settings_files.h"
#include "tests/support/play_harness.h"

namespace {

using namespace play_test;
using namespace settings_files;
using testing_support::TempFolder;

// The rows the music and effect volume lists open on, each left with a decide as it opened.
std::pair<int, int> VolumeRowsDecided(PlayHarness& play) {
    // Both rows start at -1, so a list screen that never opens leaves a value that fails any
    // comparison with a real row.
    std::pair<int, int> rows{-1, -1};
    EXPECT_TRUE(play.Choose(u8"作戦"));
    EXPECT_TRUE(play.Choose(u8"設定"));
    // Each tuple holds a setting's label, the screen its list opens on and where to store the row;
    // the pointers into rows let one loop fill both halves of the pair.
    for (auto [setting, screen, row] :
         {std::tuple{u8"音楽の音量", kScreenMusicVolume, &rows.first},
          std::tuple{u8"効果音の音量", kScreenEffectVolume, &rows.second}}) {
        EXPECT_TRUE(play.Choose(setting));
        EXPECT_TRUE(play.RunUntilScreen(screen));
        play.Frame();
        *row = play.game().stage().list_window().GetIndex();
        // Deciding on the row the list opened on picks the volume already in force, so the checks
        // that follow can expect the volumes to be unchanged.
        play.Press(kDecide);
        EXPECT_TRUE(play.RunUntilScreen(kScreenSettings)) << play.Report();
    }
    // Two cancels back out to the main commands, the screen the callers go on from (a save, Esc or
    // the end of the test).
    play.Press(kCancel);
    play.Press(kCancel);
    EXPECT_TRUE(play.RunUntilScreen(kScreenMainCommands));
    return rows;
}

// The file is written by hand with CRLF line ends, a comment line, spaces around '=', a key the
// game does not use, a line that is not a key, and a second section, and the game then runs twice
// over it.
TEST(SettingsAcrossRuns, TheVolumesPlayAndOpenTheirListsAsTheFileSaysAndItsLinesStay) {
    TempFolder config;
    const std::string path = config.path() + "/vemu.ini";
    // The head is every key line of [Vemu]. The tail begins with a line that is not a key, so
    // expecting head + added + tail fixes where the keys the game adds are placed.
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
        // The harness's backend takes its settings from this file.
        PlayHarness play(VEMU_GAME_DIR, SettingsAt(path));
        play.Seed(4);
        ASSERT_TRUE(play.StartOnMainCommands());
        // "bgm_vol = 60", with spaces around '=', still sets the music volume to 60; sound_vol
        // sets the effect volume.
        EXPECT_EQ(GetDirectShow()->GetVolume(), 60);
        EXPECT_EQ(GetDirectSound()->GetVolume(), 75);
        // 静か and 普通; deciding at once keeps what plays.
        EXPECT_EQ(VolumeRowsDecided(play), std::pair(2, 1));
        // After both decides the volumes are still the file's.
        EXPECT_EQ(GetDirectShow()->GetVolume(), 60);
        EXPECT_EQ(GetDirectSound()->GetVolume(), 75);

        // Through a save, a reset to the title and a continue.
        ASSERT_TRUE(play.game().SaveGame(0));
        // F2 returns to the title component, which the next line waits for.
        play.PressKey(platform::vk::kF2);
        ASSERT_TRUE(play.RunUntilComponent(CTitleComp::kName));
        play.Press(kDecide);
        ASSERT_TRUE(play.Choose(u8"つづきから"));
        // The label of slot 0, the slot SaveGame(0) just wrote, is converted from Shift JIS to
        // UTF-8 so that Choose can match it by its text; the cast below gives it the char8_t type
        // Choose takes.
        const std::string slot = sjis::ToUtf8(play.title().slots()[0].label);
        ASSERT_TRUE(play.Choose(reinterpret_cast<const char8_t*>(slot.c_str())));
        ASSERT_TRUE(play.RunUntilComponent(CVemuComp::kName));
        ASSERT_TRUE(play.RunUntilScreen(kScreenMainCommands));
        play.Frames(40);
        // After the continue, the lists still open on 静か and 普通, so loading the save leaves the
        // file's volumes in force.
        EXPECT_EQ(VolumeRowsDecided(play), std::pair(2, 1));
        // Esc quits with exit code 0, and leaving this block ends the harness, so the quit's write
        // is on disk before the file is read below.
        play.PressKey(platform::vk::kEscape);
        EXPECT_EQ(play.app().frame()->exit_code(), 0);
    }

    // Every line the player wrote is as it was; the keys the game keeps that the file lacked
    // end its section, in the file's own line ends.
    const platform::IniSettings written(path);
    // The values of the added keys are read back from the written file, not fixed by the test;
    // what is checked is their order (x, y, cx, cy, Window, Wave, Midi), their spelling and their
    // CRLF ends.
    std::string added;
    for (const char* key : {"x", "y", "cx", "cy", "Window", "Wave", "Midi"})
        added += std::string(key) + "=" + std::to_string(written.GetInt("Vemu", key, -1)) + "\r\n";
    // Comparing the whole text shows that the comment, favourite=curry, the line that is not a key
    // and the [Other] section are unchanged byte for byte.
    EXPECT_EQ(ReadText(path), head + added + tail);
    EXPECT_EQ(written.GetInt("Vemu", "Window", -1), 1);

    // The next run plays at the same volumes.
    PlayHarness again(VEMU_GAME_DIR, SettingsAt(path));
    // The second run reads the file the first run's quit rewrote.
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
        // file_for_folder puts a plain file where the folder goes; reason is the errno whose
        // strerror text the reported line must hold.
        int refusal;  // the errno the disk answers the settings' write with; 0: none
        bool file_for_folder;
        int reason;
    };
    // The third case injects nothing: the plain file named vemu makes the system itself answer
    // ENOTDIR.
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
        // The folder does not exist yet, so the start finds no settings file.
        PlayHarness play(VEMU_GAME_DIR, SettingsAt(path));
        ASSERT_TRUE(play.StartOnMainCommands());
        ASSERT_TRUE(play.Choose(u8"作戦"));
        ASSERT_TRUE(play.Choose(u8"設定"));
        ASSERT_TRUE(play.Choose(u8"音楽の音量"));
        // 静か is the row the music list opens on for bgm_vol=60 in the test above, so the reported
        // line must carry bgm_vol=60.
        ASSERT_TRUE(play.Choose(u8"静か"));
        ASSERT_TRUE(play.RunUntilScreen(kScreenSettings));
        if (c.refusal != 0) {
            // The folder is made only after the start, so the start still finds no file and the
            // write fails with the injected errno rather than for a missing folder.
            ASSERT_TRUE(platform::MakeDirectories(folder));
            // Passing the count of calls made so far aims the fault at the next file call, the
            // first one the quit makes.
            play.backend.file_faults.FailCall(play.backend.file_faults.calls, c.refusal);
        }
        // Only lines logged after this point, during the quit, are looked at.
        const std::size_t lines_before = play.DebugLines().size();

        play.PressKey(platform::vk::kEscape);
        EXPECT_EQ(play.app().frame()->exit_code(), 0);
        std::vector<std::string> said;
        for (std::size_t i = lines_before; i < play.DebugLines().size(); ++i)
            if (play.DebugLines()[i].find("settings") != std::string::npos)
                said.push_back(play.DebugLines()[i]);
        // Exactly one line, so the failure is neither silent nor repeated.
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(play.DebugLines());
        EXPECT_NE(said[0].find(path), std::string::npos) << said[0];
        EXPECT_NE(said[0].find(std::strerror(c.reason)), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("bgm_vol=60"), std::string::npos) << said[0];
        EXPECT_FALSE(platform::FileExists(path));
    }
}

// The settings file is the player's: the quit's write treats it as the desktop's own tools treat
// a file of the player's. Each case is a config folder as a player may have made it; the game is
// played to its main commands, reads its volume there, and quits with Esc.
TEST(SettingsAcrossRuns, ThePlayersOwnFileIsWrittenAsTheDesktopsToolsWriteIt) {
    struct Case {
        const char* what;
        // Makes the player's files; `config` holds the folder "vemu" and the file "vemu/vemu.ini".
        void (*make)(const std::string& config);
        int volume;   // the music volume the start reads
        int refusal;  // the errno the disk answers the quit's first call with; 0: none
        // What the quit left, and the settings lines it said.
        void (*check)(const std::string& config, const std::vector<std::string>& said);
    };
    // Static, so the captureless lambdas in the cases can use it; only a lambda without captures
    // converts to the function pointers Case holds.
    static const std::string kSixty = "[Vemu]\nbgm_vol=60\n";
    // The explicit length of 20 counts the 18 text characters and the two bytes after them, which
    // the const char* constructor would drop at the NUL.
    static const std::string kDamaged("[Vemu]\nbgm_vol=60\n\0\x01", 20);
    auto kept_as_was = [](const std::string& path, const std::string& text) {
        EXPECT_EQ(ReadText(path), text);
    };
    // Copied into statics for the same reason: the case lambdas call kept, has_the_values and says
    // without capturing them.
    static auto kept = kept_as_was;
    auto written = [](const std::string& path) {
        const platform::IniSettings file(path);
        EXPECT_EQ(file.GetInt("Vemu", "bgm_vol", -1), 60) << ReadText(path);
        EXPECT_EQ(file.GetInt("Vemu", "Window", -1), 1) << ReadText(path);
        // A single '[' means the write added no second section.
        EXPECT_EQ(Count(ReadText(path), "["), 1) << ReadText(path);
    };
    static auto has_the_values = written;
    // An error of 0 means no system reason text is checked.
    auto said_once = [](const std::vector<std::string>& said, const std::string& part, int error) {
        ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
        EXPECT_NE(said[0].find(part), std::string::npos) << said[0];
        if (error != 0) {
            EXPECT_NE(said[0].find(std::strerror(error)), std::string::npos) << said[0];
        }
    };
    static auto says = said_once;
    const Case cases[] = {
        {"a file only its player may read",
         [](const std::string& config) { WriteText(config + "/vemu/vemu.ini", kSixty, 0600); }, 60,
         0,
         [](const std::string& config, const std::vector<std::string>& said) {
             EXPECT_EQ(said.size(), 0u) << testing::PrintToString(said);
             has_the_values(config + "/vemu/vemu.ini");
             EXPECT_EQ(ModeOf(config + "/vemu/vemu.ini"), 0600u);
         }},
        {"a file with the set-user-id bit, through a link",
         [](const std::string& config) {
             // Written through the link into its target, whose mode goes from 04755 to 0755: the
             // set-user-id bit is dropped and the other bits are kept.
             LinkIntoDotfiles(config, "../dotfiles/vemu.ini", &kSixty, 04755);
         },
         60, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             EXPECT_EQ(said.size(), 0u) << testing::PrintToString(said);
             EXPECT_EQ(LinkAt(config + "/vemu/vemu.ini"), "../dotfiles/vemu.ini");
             has_the_values(config + "/dotfiles/vemu.ini");
             EXPECT_EQ(ModeOf(config + "/dotfiles/vemu.ini"), 0755u);
         }},
        {"a link into the player's dotfiles",
         [](const std::string& config) {
             LinkIntoDotfiles(config, "../dotfiles/vemu.ini", &kSixty, 0640);
         },
         60, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             EXPECT_EQ(said.size(), 0u) << testing::PrintToString(said);
             EXPECT_EQ(LinkAt(config + "/vemu/vemu.ini"), "../dotfiles/vemu.ini");
             has_the_values(config + "/dotfiles/vemu.ini");
             EXPECT_EQ(ModeOf(config + "/dotfiles/vemu.ini"), 0640u);
             // Neither the link's folder nor the target's is left holding temporary files.
             EXPECT_EQ(NamesStarting(config + "/vemu", ""), std::vector<std::string>{"vemu.ini"});
             EXPECT_EQ(NamesStarting(config + "/dotfiles", ""),
                       std::vector<std::string>{"vemu.ini"});
         }},
        {"a link whose target is yet to be made",
         [](const std::string& config) { LinkIntoDotfiles(config, config + "/dotfiles/vemu.ini"); },
         100, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             EXPECT_EQ(said.size(), 0u) << testing::PrintToString(said);
             EXPECT_EQ(LinkAt(config + "/vemu/vemu.ini"), config + "/dotfiles/vemu.ini");
             EXPECT_EQ(
                 platform::IniSettings(config + "/dotfiles/vemu.ini").GetInt("Vemu", "Window", -1),
                 1);
             // The umask can only be read by setting it, so it is set to 0 and put straight back;
             // a new file's mode is 0644 less this mask.
             const mode_t mask = ::umask(0);
             ::umask(mask);
             EXPECT_EQ(ModeOf(config + "/dotfiles/vemu.ini"), 0644u & ~mask);
         }},
        {"names spelt in other cases",
         [](const std::string& config) {
             // Section and key names match without regard to case, so the volume reads as 60. The
             // write keeps the player's spelling and adds no second bgm_vol.
             WriteText(config + "/vemu/vemu.ini", "[vemu]\nBGM_VOL=60\n");
         },
         60, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             EXPECT_EQ(said.size(), 0u) << testing::PrintToString(said);
             const std::string text = ReadText(config + "/vemu/vemu.ini");
             EXPECT_TRUE(text.starts_with("[vemu]\nBGM_VOL=60\n")) << text;
             EXPECT_EQ(Count(text, "bgm_vol"), 0) << text;
             has_the_values(config + "/vemu/vemu.ini");
         }},
        {"a byte-order mark",
         [](const std::string& config) {
             // A UTF-8 byte-order mark before the section still lets the volume be read, and the
             // mark and CRLF ends stay at the start of the file.
             WriteText(config + "/vemu/vemu.ini", "\xEF\xBB\xBF[Vemu]\r\nbgm_vol=60\r\n");
         },
         60, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             EXPECT_EQ(said.size(), 0u) << testing::PrintToString(said);
             const std::string text = ReadText(config + "/vemu/vemu.ini");
             EXPECT_TRUE(text.starts_with("\xEF\xBB\xBF[Vemu]\r\nbgm_vol=60\r\n")) << text;
             has_the_values(config + "/vemu/vemu.ini");
         }},
        {"what a killed write left",
         [](const std::string& config) {
             // Files named vemu.ini.tmp followed by a suffix are gone once the quit is done, even
             // an empty one, while a .tmp file of another name is left alone.
             WriteText(config + "/vemu/vemu.ini", kSixty);
             WriteText(config + "/vemu/vemu.ini.tmp0badf00d", "[Vemu]\nbgm_");
             WriteText(config + "/vemu/vemu.ini.tmp12345678", "");
             WriteText(config + "/vemu/other.tmp0badf00d", "not the settings'");
         },
         60, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             EXPECT_EQ(said.size(), 0u) << testing::PrintToString(said);
             has_the_values(config + "/vemu/vemu.ini");
             EXPECT_EQ(NamesStarting(config + "/vemu", ""),
                       (std::vector<std::string>{"other.tmp0badf00d", "vemu.ini"}));
         }},
        {"a read-only file",
         [](const std::string& config) { WriteText(config + "/vemu/vemu.ini", kSixty, 0444); }, 60,
         0,
         [](const std::string& config, const std::vector<std::string>& said) {
             // The read-only file is neither forced nor replaced: the text and its 0444 mode stay,
             // and the line gives EACCES.
             says(said, "cannot write " + config + "/vemu/vemu.ini: ", EACCES);
             kept(config + "/vemu/vemu.ini", kSixty);
             EXPECT_EQ(ModeOf(config + "/vemu/vemu.ini"), 0444u);
         }},
        {"a link to a read-only file",
         [](const std::string& config) {
             LinkIntoDotfiles(config, "../dotfiles/vemu.ini", &kSixty, 0444);
         },
         60, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             says(said, "(through the link " + config + "/vemu/vemu.ini)", EACCES);
             kept(config + "/dotfiles/vemu.ini", kSixty);
             EXPECT_EQ(LinkAt(config + "/vemu/vemu.ini"), "../dotfiles/vemu.ini");
         }},
        {"a link to a folder",
         [](const std::string& config) {
             // A link to a folder: the start reads nothing (100), and the quit writes nothing into
             // that folder and makes nothing beside the link.
             LinkIntoDotfiles(config, "../dotfiles");
             WriteText(config + "/dotfiles/mine", kSixty);
         },
         100, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             says(said, "(through the link " + config + "/vemu/vemu.ini): it is a folder;", 0);
             EXPECT_EQ(LinkAt(config + "/vemu/vemu.ini"), "../dotfiles");
             EXPECT_EQ(NamesStarting(config + "/dotfiles", ""), std::vector<std::string>{"mine"});
             EXPECT_EQ(NamesStarting(config, ""), (std::vector<std::string>{"dotfiles", "vemu"}));
         }},
        {"a damaged file beside one set aside before",
         [](const std::string& config) {
             // The damaged file's values are not used (volume 100), and since .bad is taken it
             // goes to .bad.1, leaving the earlier one as it was.
             WriteText(config + "/vemu/vemu.ini", kDamaged);
             WriteText(config + "/vemu/vemu.ini.bad", "the one before");
         },
         100, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             says(said, "it is kept as " + config + "/vemu/vemu.ini.bad.1 ", 0);
             kept(config + "/vemu/vemu.ini.bad", "the one before");
             kept(config + "/vemu/vemu.ini.bad.1", kDamaged);
             EXPECT_EQ(
                 platform::IniSettings(config + "/vemu/vemu.ini").GetInt("Vemu", "Window", -1), 1);
         }},
        {"a file past the size a settings file may have",
         [](const std::string& config) {
             // The file is 18 bytes past kMaxFileBytes; it is not read (100) and is set aside
             // whole as .bad.
             WriteText(config + "/vemu/vemu.ini",
                       kSixty + std::string(platform::IniSettings::kMaxFileBytes, ';'));
         },
         100, 0,
         [](const std::string& config, const std::vector<std::string>& said) {
             says(said, "larger than the 65536 bytes", 0);
             EXPECT_EQ(ReadText(config + "/vemu/vemu.ini.bad").size(),
                       kSixty.size() + platform::IniSettings::kMaxFileBytes);
         }},
        {"a folder on a read-only file system",
         [](const std::string& config) { ASSERT_EQ(::rmdir((config + "/vemu").c_str()), 0); }, 100,
         EROFS,
         [](const std::string& config, const std::vector<std::string>& said) {
             says(said, "cannot write " + config + "/vemu/vemu.ini: ", EROFS);
             EXPECT_FALSE(platform::IsDirectory(config + "/vemu"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder config;
        // Every case begins with the vemu folder, which the case at 558 removes.
        ASSERT_TRUE(platform::MakeDirectories(config.path() + "/vemu"));
        // The make functions fail through ASSERT inside a lambda, which only returns from the
        // lambda; this stops the case instead of playing over a half-made folder.
        ASSERT_NO_FATAL_FAILURE(c.make(config.path()));
        PlayHarness play(VEMU_GAME_DIR, SettingsAt(config.path() + "/vemu/vemu.ini"));
        ASSERT_TRUE(play.StartOnMainCommands());
        // The volume is checked before any fault is set, so it shows what the start read.
        EXPECT_EQ(GetDirectShow()->GetVolume(), c.volume);
        // The fault is aimed only after the start, so the start's own reads are not affected.
        if (c.refusal != 0)
            play.backend.file_faults.FailCall(play.backend.file_faults.calls, c.refusal);
        c.check(config.path(), QuitAndHearTheSettings(play));
    }
}

}  // namespace
