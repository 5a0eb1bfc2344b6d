// The settings file changed by the player while the game runs: the quit's write goes by what is
// there when it writes, not by what the start found. Each case makes the config folder as the
// start finds it, plays to the main commands, changes the folder as a player may meanwhile, and
// quits with Esc.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/ini_settings.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"
#include "tests/play/settings_files.h"
#include "tests/support/play_harness.h"

namespace {

using namespace play_test;
using namespace settings_files;
using testing_support::TempFolder;

const std::string kSixty = "[Vemu]\nbgm_vol=60\n";
const std::string kDamaged("[Vemu]\nbgm_vol=60\n\0\x01", 20);
const std::string kMine = "; mine\n[Vemu]\nbutton1=67\n";

std::string Ini(const std::string& config) { return config + "/vemu/vemu.ini"; }

// What stands at `path` itself, a link not followed.
std::filesystem::file_type TypeAt(const std::string& path) {
    return std::filesystem::symlink_status(path).type();
}

// A character device of the test's own like /dev/null, where the test may make one (only the
// superuser may); false when it cannot.
bool MakeNullDevice(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

void MakePipe(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }

// The settings the quit writes, read back: the values and the one section they stand in.
void HasTheValues(const std::string& path) {
    const platform::IniSettings file(path);
    EXPECT_EQ(file.GetInt("Vemu", "Window", -1), 1) << ReadText(path);
    EXPECT_EQ(Count(ReadText(path), "["), 1) << ReadText(path);
}

void SaidOnce(const std::vector<std::string>& said, const std::string& part) {
    ASSERT_EQ(said.size(), 1u) << testing::PrintToString(said);
    EXPECT_NE(said[0].find(part), std::string::npos) << said[0];
}

void SaidNothing(const std::vector<std::string>& said) {
    EXPECT_TRUE(said.empty()) << testing::PrintToString(said);
}

struct Case {
    const char* what;
    // The folder as the start finds it; false when it cannot be made here (a device).
    bool (*before)(const std::string& config);
    void (*during)(const std::string& config);  // what the player does while the game runs
    void (*check)(const std::string& config, const std::vector<std::string>& said);
    int refusal = 0;  // the errno the disk answers the quit's second call with; 0: none
};

bool Nothing(const std::string&) { return true; }
void NothingMeanwhile(const std::string&) {}

const Case kCases[] = {
    {"a link to a named pipe, made while the game ran", Nothing,
     [](const std::string& config) {
         ASSERT_TRUE(platform::MakeDirectories(config + "/dotfiles"));
         MakePipe(config + "/dotfiles/off");
         ASSERT_EQ(::symlink("../dotfiles/off", Ini(config).c_str()), 0);
     },
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidOnce(said, "(through the link " + Ini(config) + "): it is not a plain file;");
         EXPECT_EQ(TypeAt(config + "/dotfiles/off"), std::filesystem::file_type::fifo);
         EXPECT_EQ(LinkAt(Ini(config)), "../dotfiles/off");
         EXPECT_EQ(NamesStarting(config + "/dotfiles", ""), std::vector<std::string>{"off"});
         EXPECT_EQ(NamesStarting(config + "/vemu", ""), std::vector<std::string>{"vemu.ini"});
     }},
    {"a link to a folder, made while the game ran", Nothing,
     [](const std::string& config) {
         ASSERT_TRUE(platform::MakeDirectories(config + "/dotfiles"));
         ASSERT_EQ(::symlink("../dotfiles", Ini(config).c_str()), 0);
     },
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidOnce(said, "(through the link " + Ini(config) + "): it is a folder;");
         EXPECT_TRUE(NamesStarting(config + "/dotfiles", "").empty());
     }},
    {"a named pipe at the name, made while the game ran", Nothing,
     [](const std::string& config) { MakePipe(Ini(config)); },
     [](const std::string& config, const std::vector<std::string>& said) {
         // As the start would have found it: set aside, and a new file written.
         SaidOnce(said, "(it is not a plain file); it is kept as " + Ini(config) + ".bad ");
         EXPECT_EQ(TypeAt(Ini(config) + ".bad"), std::filesystem::file_type::fifo);
         HasTheValues(Ini(config));
     }},
    {"a file the player wrote while the game ran", Nothing,
     [](const std::string& config) { WriteText(Ini(config), kMine, 0600); },
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidNothing(said);
         EXPECT_TRUE(ReadText(Ini(config)).starts_with(kMine)) << ReadText(Ini(config));
         HasTheValues(Ini(config));
         EXPECT_EQ(ModeOf(Ini(config)), 0600u);
     }},
    {"a damaged file the player mended while the game ran",
     [](const std::string& config) {
         WriteText(Ini(config), kDamaged);
         return true;
     },
     [](const std::string& config) { WriteText(Ini(config), kMine); },
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidNothing(said);
         EXPECT_FALSE(platform::FileExists(Ini(config) + ".bad"));
         EXPECT_TRUE(ReadText(Ini(config)).starts_with(kMine)) << ReadText(Ini(config));
         HasTheValues(Ini(config));
     }},
    {"a file damaged while the game ran",
     [](const std::string& config) {
         WriteText(Ini(config), kSixty);
         return true;
     },
     [](const std::string& config) { WriteText(Ini(config), kDamaged); },
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidOnce(said, "(it holds NUL bytes, which no text does); it is kept as " + Ini(config) +
                            ".bad ");
         EXPECT_EQ(ReadText(Ini(config) + ".bad"), kDamaged);
         // What the start read is what the new file holds.
         EXPECT_EQ(platform::IniSettings(Ini(config)).GetInt("Vemu", "bgm_vol", -1), 60);
         HasTheValues(Ini(config));
     }},
    {"a damaged file only its player may read, quit by the superuser",
     [](const std::string& config) {
         WriteText(Ini(config), kDamaged, 0600);
         // Run by the superuser, the file is another account's; else the test's own.
         return ::geteuid() != 0 || ::chown(Ini(config).c_str(), 4321, 4321) == 0;
     },
     NothingMeanwhile,
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidOnce(said, "it is kept as " + Ini(config) + ".bad ");
         HasTheValues(Ini(config));
         // The file that follows the damaged one is the player's as that one was.
         EXPECT_EQ(ModeOf(Ini(config)), 0600u);
         struct stat made {};
         ASSERT_EQ(::stat(Ini(config).c_str(), &made), 0);
         EXPECT_EQ(made.st_uid, ::geteuid() == 0 ? 4321u : ::geteuid());
         EXPECT_EQ(made.st_gid, ::geteuid() == 0 ? 4321u : ::getegid());
     }},
    {"a damaged file its player may only write",
     [](const std::string& config) {
         WriteText(Ini(config), kDamaged, 0200);
         return true;
     },
     NothingMeanwhile,
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidOnce(said, "it is kept as " + Ini(config) + ".bad ");
         // Readable again, so that the next start reads what this quit wrote.
         EXPECT_EQ(ModeOf(Ini(config)), 0600u);
         HasTheValues(Ini(config));
     }},
    {"a damaged file set aside, and no room for the new one",
     [](const std::string& config) {
         WriteText(Ini(config), kDamaged);
         return true;
     },
     NothingMeanwhile,
     [](const std::string& config, const std::vector<std::string>& said) {
         // One line says both what became of the damaged file and what was lost.
         SaidOnce(said,
                  "could not be read (it holds NUL bytes, which no text does); it is kept as " +
                      Ini(config) + ".bad, but a new one cannot be written: " +
                      std::strerror(ENOSPC) + "; not kept: x=");
         EXPECT_EQ(ReadText(Ini(config) + ".bad"), kDamaged);
         EXPECT_FALSE(platform::FileExists(Ini(config)));
     },
     ENOSPC},
    {"a link to a device, made while the game ran",
     [](const std::string& config) {
         return platform::MakeDirectories(config + "/dev") && MakeNullDevice(config + "/dev/null");
     },
     [](const std::string& config) {
         ASSERT_EQ(::symlink((config + "/dev/null").c_str(), Ini(config).c_str()), 0);
     },
     [](const std::string& config, const std::vector<std::string>& said) {
         SaidOnce(said, "(through the link " + Ini(config) + "): it is not a plain file;");
         EXPECT_EQ(TypeAt(config + "/dev/null"), std::filesystem::file_type::character);
         EXPECT_EQ(NamesStarting(config + "/dev", ""), std::vector<std::string>{"null"});
         EXPECT_EQ(LinkAt(Ini(config)), config + "/dev/null");
     }},
};

TEST(SettingsChangedInPlay, TheQuitWritesByWhatIsThereWhenItWrites) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        TempFolder config;
        ASSERT_TRUE(platform::MakeDirectories(config.path() + "/vemu"));
        // Only the superuser makes devices, and not in every container.
        if (!c.before(config.path())) continue;
        PlayHarness play(VEMU_GAME_DIR, SettingsAt(Ini(config.path())));
        ASSERT_TRUE(play.StartOnMainCommands());
        ASSERT_NO_FATAL_FAILURE(c.during(config.path()));
        if (c.refusal != 0)
            play.backend.file_faults.FailCall(play.backend.file_faults.calls + 1, c.refusal);
        c.check(config.path(), QuitAndHearTheSettings(play));
    }
}

}  // namespace
