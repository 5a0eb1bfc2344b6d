// The platform layer's own services: settings, the C runtime generator, files, the manual clock.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/common/desktop.h"
#include "platform/common/ini_settings.h"
#include "platform/crt_random.h"
#include "platform/files.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/engine_world.h"
#include "tests/support/named_pipe.h"

namespace {

TEST(IniSettings, ParsesSectionsAndKeepsIntegers) {
    platform::IniSettings settings;
    settings.Parse("; comment\n[Vemu]\nx = 12\r\ncy=-3\nbad\n[Other]\nx=99\nname=ヴェム\n");
    EXPECT_EQ(settings.GetInt("Vemu", "x", 0), 12);
    EXPECT_EQ(settings.GetInt("Vemu", "cy", 0), -3);
    EXPECT_EQ(settings.GetInt("Other", "x", 0), 99);
    EXPECT_EQ(settings.GetInt("Vemu", "missing", 7), 7);
    EXPECT_EQ(settings.GetInt("Other", "name", 7), 0);  // unreadable numbers read as 0
    platform::IniSettings again;
    again.Parse(settings.Serialize());
    EXPECT_EQ(again.Serialize(), settings.Serialize());
}

// A write keeps the player's file as it was but for the one value: in place where the key
// stands (its first line, with the blanks and line end around the value), at the end of the
// section's entries where it does not, in a new section at the end where that is missing.
TEST(IniSettings, AWriteChangesOnlyItsKeysValueOrAddsItsLine) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;  // once bgm_vol is written as 60
    };
    const Case cases[] = {
        {"in place", "; mine\n[Vemu]\nbgm_vol=100\nsound_vol=5\n",
         "; mine\n[Vemu]\nbgm_vol=60\nsound_vol=5\n"},
        {"blanks and line ends kept", "[Vemu]\r\n  bgm_vol =  7 \r\n",
         "[Vemu]\r\n  bgm_vol =  60 \r\n"},
        {"an empty value", "[Vemu]\nbgm_vol=\n", "[Vemu]\nbgm_vol=60\n"},
        {"the first of two", "[Vemu]\nbgm_vol=1\n[Vemu]\nbgm_vol=2\n",
         "[Vemu]\nbgm_vol=60\n[Vemu]\nbgm_vol=2\n"},
        {"not another section's", "[Other]\nbgm_vol=1\n[Vemu]\nx=0\n\n; next\n[Last]\n",
         "[Other]\nbgm_vol=1\n[Vemu]\nx=0\nbgm_vol=60\n\n; next\n[Last]\n"},
        {"after a header alone", "[Vemu]\n[Other]\n", "[Vemu]\nbgm_vol=60\n[Other]\n"},
        {"a last line without its end", "[Vemu]\nx=0", "[Vemu]\nx=0\nbgm_vol=60\n"},
        {"in the file's line ends", "[Vemu]\r\nx=0\r\n", "[Vemu]\r\nx=0\r\nbgm_vol=60\r\n"},
        {"a new section", "[Other]\nkeep me\n", "[Other]\nkeep me\n\n[Vemu]\nbgm_vol=60\n"},
        {"a new section after a blank line", "[Other]\n\n", "[Other]\n\n[Vemu]\nbgm_vol=60\n"},
        {"an empty file", "", "[Vemu]\nbgm_vol=60\n"},
        {"a comment is no key", "[Vemu]\n;bgm_vol=1\n", "[Vemu]\nbgm_vol=60\n;bgm_vol=1\n"},
        {"names in any case, as spelt", "[vEMU]\nBgm_Vol=1\n", "[vEMU]\nBgm_Vol=60\n"},
        {"a section in another case", "[VEMU]\nx=0\n", "[VEMU]\nx=0\nbgm_vol=60\n"},
        {"a byte-order mark kept", "\xEF\xBB\xBF[Vemu]\r\nbgm_vol=1\r\n",
         "\xEF\xBB\xBF[Vemu]\r\nbgm_vol=60\r\n"},
        {"a byte-order mark alone", "\xEF\xBB\xBF", "\xEF\xBB\xBF[Vemu]\nbgm_vol=60\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::IniSettings settings;
        settings.Parse(c.before);
        EXPECT_TRUE(settings.WriteInt("Vemu", "bgm_vol", 60));
        EXPECT_EQ(settings.Serialize(), c.after);
        EXPECT_EQ(settings.GetInt("Vemu", "bgm_vol", -1), 60);
    }
}

// A write that would make the file larger than a start reads is refused and said, so that the
// next start still finds the player's settings.
TEST(IniSettings, AWritePastTheLimitIsRefusedAndTheFileKept) {
    testing_support::HeadlessBackendInstalled world;
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/vemu.ini";
    std::string text = "[Vemu]\n";
    text += std::string(platform::IniSettings::kMaxFileBytes - text.size() - 1, ';') + "\n";
    ASSERT_TRUE(platform::WriteWholeFile(path, text.data(), text.size()));
    platform::IniSettings settings(path);
    EXPECT_FALSE(settings.WriteInts("Vemu", {{"bgm_vol", 60}, {"sound_vol", 75}}));
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(platform::ReadWholeFile(path, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), text);
    ASSERT_EQ(world.backend.debug.lines.size(), 1u);
    EXPECT_EQ(world.backend.debug.lines[0], "settings: cannot write " + path + ": " +
                                                std::strerror(EFBIG) +
                                                "; not kept: bgm_vol=60 sound_vol=75");
}

// The temporary files a killed write left beside the settings go at the next write, and so do a
// link and a named pipe under such names, which no write holds (the pipe is never opened, and
// the link's file stays). One that a write still under way holds (here, of this program) stays,
// as do names the game does not give and other files' temporaries.
TEST(IniSettings, AWriteRemovesTheTemporariesOfKilledWritesButNoneStillBeingWritten) {
    testing_support::HeadlessBackendInstalled world;
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/vemu.ini";
    for (const char* leftover : {"/vemu.ini.tmp0badf00d", "/vemu.ini.tmpABCDEF12"}) {
        ASSERT_TRUE(platform::WriteWholeFile(folder.path() + leftover, "[Vemu", 5));
    }
    ASSERT_TRUE(platform::WriteWholeFile(folder.path() + "/scd00.sav.tmp0badf00d", "x", 1));
    ASSERT_TRUE(platform::WriteWholeFile(folder.path() + "/vemu.ini.tmp", "mine", 4));
    ASSERT_TRUE(platform::WriteWholeFile(folder.path() + "/linked", "linked", 6));
    ASSERT_EQ(::symlink("linked", (folder.path() + "/vemu.ini.tmp11111111").c_str()), 0);
    testing_support::NamedPipe pipe(folder.path() + "/vemu.ini.tmp0000f1f0");
    ASSERT_TRUE(pipe.made());
    auto other_write = platform::AtomicFile::Create(path);
    ASSERT_TRUE(other_write);

    platform::IniSettings settings(path);
    EXPECT_TRUE(settings.WriteInt("Vemu", "bgm_vol", 40));
    std::vector<std::string> names = platform::FolderEntries(folder.path());
    std::sort(names.begin(), names.end());
    ASSERT_EQ(names.size(), 5u) << testing::PrintToString(names);
    EXPECT_EQ(names[0], "linked");
    EXPECT_EQ(names[1], "scd00.sav.tmp0badf00d");
    EXPECT_EQ(names[2], "vemu.ini");
    EXPECT_EQ(names[3], "vemu.ini.tmp");
    // The one under way, by the name it was given.
    EXPECT_TRUE(names[4].starts_with("vemu.ini.tmp") && names[4].size() == 20) << names[4];
    EXPECT_EQ(pipe.readers_seen(), 0);
    // The write under way ends well.
    ASSERT_EQ(other_write->Write("[Vemu]\n", 7), 7u);
    EXPECT_TRUE(other_write->Commit());
    EXPECT_TRUE(world.backend.debug.lines.empty())
        << testing::PrintToString(world.backend.debug.lines);
}

// A damaged file the player removed while the game ran leaves nothing to set aside: the write
// goes on, and says nothing.
TEST(IniSettings, ADamagedFileGoneBeforeTheWriteIsNoReasonToKeepNothing) {
    testing_support::HeadlessBackendInstalled world;
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/vemu.ini";
    ASSERT_TRUE(platform::WriteWholeFile(path, "[Vemu]\n\0", 8));
    platform::IniSettings settings(path);
    ASSERT_TRUE(platform::RemoveFile(path));
    EXPECT_TRUE(settings.WriteInt("Vemu", "bgm_vol", 40));
    EXPECT_EQ(platform::IniSettings(path).GetInt("Vemu", "bgm_vol", 100), 40);
    EXPECT_TRUE(world.backend.debug.lines.empty())
        << testing::PrintToString(world.backend.debug.lines);
}

// A value a failed write could not keep still reads back, and the next write keeps it too, in
// the file as it is by then.
TEST(IniSettings, AValueAFailedWriteDidNotKeepGoesWithTheNextWrite) {
    testing_support::HeadlessBackendInstalled world;
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/vemu.ini";
    ASSERT_TRUE(platform::WriteWholeFile(path, "[Vemu]\nbgm_vol=60\n", 18));
    platform::IniSettings settings(path);
    world.backend.file_faults.FailCall(world.backend.file_faults.calls, ENOSPC);
    EXPECT_FALSE(settings.WriteInt("Vemu", "bgm_vol", 40));
    EXPECT_EQ(settings.GetInt("Vemu", "bgm_vol", 100), 40);
    // The player adds a line meanwhile.
    ASSERT_TRUE(platform::WriteWholeFile(path, "[Vemu]\nbgm_vol=60\n; mine\n", 25));
    EXPECT_TRUE(settings.WriteInt("Vemu", "sound_vol", 70));
    EXPECT_EQ(settings.GetInt("Vemu", "bgm_vol", 100), 40);
    const platform::IniSettings reread(path);
    EXPECT_EQ(reread.Serialize(), "[Vemu]\nbgm_vol=40\nsound_vol=70\n; mine\n");
    EXPECT_EQ(settings.Serialize(), reread.Serialize());
}

// Links that never end in a file are no file to write: said with the system's reason.
TEST(IniSettings, LinksThatGoRoundAreSaidAndLeftAsTheyAre) {
    testing_support::HeadlessBackendInstalled world;
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/vemu.ini";
    ASSERT_EQ(::symlink("other.ini", path.c_str()), 0);
    ASSERT_EQ(::symlink("vemu.ini", (folder.path() + "/other.ini").c_str()), 0);
    platform::IniSettings settings(path);
    EXPECT_EQ(settings.GetInt("Vemu", "bgm_vol", 100), 100);
    EXPECT_FALSE(settings.WriteInt("Vemu", "bgm_vol", 40));
    ASSERT_EQ(world.backend.debug.lines.size(), 1u);
    EXPECT_EQ(world.backend.debug.lines[0], "settings: cannot write " + path + ": " +
                                                std::strerror(ELOOP) + "; not kept: bgm_vol=40");
    std::vector<std::string> names = platform::FolderEntries(folder.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.ini", "vemu.ini"}));
}

TEST(IniSettings, WritesThroughToItsFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/deep/vemu.ini";
    {
        platform::IniSettings settings(path);
        EXPECT_TRUE(settings.WriteInt("Vemu", "bgm_vol", 40));
    }
    platform::IniSettings reread(path);
    EXPECT_EQ(reread.GetInt("Vemu", "bgm_vol", 100), 40);
}

TEST(CrtRandom, FollowsTheClassicSequence) {
    platform::CrtRandom random;  // unseeded: as after srand(1)
    const int first[] = {41, 18467, 6334, 26500, 19169};
    for (int expected : first) EXPECT_EQ(random.Next(), expected);
    random.Seed(12345);
    const int seeded[] = {7584, 19164, 25795};
    for (int expected : seeded) EXPECT_EQ(random.Next(), expected);
    for (int i = 0; i < 1000; ++i) {
        const int r = random.Next();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, platform::CrtRandom::kMax);
    }
}

TEST(AtomicFile, AFailedWriteKeepsThePreviousFile) {
    testing_support::TempFolder folder;
    const std::string path = folder.path() + "/slot.sav";
    ASSERT_TRUE(platform::WriteWholeFile(path, "old", 3));
    {
        auto file = platform::AtomicFile::Create(path);
        ASSERT_TRUE(file);
        file->Write("new, half written", 9);
        // Dropped without a commit, as when the writer meets an error.
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(platform::ReadWholeFile(path, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
    auto file = platform::AtomicFile::Create(path);
    file->Write("new", 3);
    EXPECT_TRUE(file->Commit());
    ASSERT_TRUE(platform::ReadWholeFile(path, bytes));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
    EXPECT_FALSE(platform::AtomicFile::Create(folder.path() + "/no/such/folder/x"));
}

// The tests of interrupted saves stand on this: once the program is "killed", nothing more
// reaches the disk, not even the clean-up of the failure paths; a single failed call leaves
// the calls after it working.
TEST(ScriptedFileFaults, AKilledProgramChangesTheDiskNoFurtherAndAFailedCallOnlyItself) {
    struct Case {
        bool kill;
        int call;  // 0 create, 1 write, 2 flush, 3 rename, then the remove and the folder sync
        const char* slot;
        const char* leftover;  // the temporary file's contents, "-" when there is none
        bool other;            // the file to remove is still there
    };
    const Case cases[] = {
        {true, 0, "old", "-", true},         {true, 1, "old", "new ", true},
        {true, 2, "old", "new data!", true}, {true, 3, "old", "new data!", true},
        {true, 4, "new data!", "-", true},   {true, 5, "new data!", "-", false},
        {false, 1, "old", "-", false},       {false, 3, "old", "-", false},
        {false, 4, "new data!", "-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kill ? "killed at " : "failing ") + std::to_string(c.call));
        testing_support::HeadlessBackendInstalled world;
        testing_support::TempFolder folder;
        const std::string slot = folder.path() + "/slot.sav";
        const std::string other = folder.path() + "/other.sav";
        ASSERT_TRUE(platform::WriteWholeFile(slot, "old", 3));
        ASSERT_TRUE(platform::WriteWholeFile(other, "x", 1));
        auto& faults = world.backend.file_faults;
        faults.Reset();
        if (c.kill)
            faults.KillAtCall(c.call);
        else
            faults.FailCall(c.call);
        const bool written = platform::WriteWholeFile(slot, "new data!", 9);
        platform::RemoveFile(other);
        platform::SyncFolder(folder.path());
        EXPECT_EQ(written, c.call > 3);
        faults.Reset();

        std::vector<std::uint8_t> bytes;
        ASSERT_TRUE(platform::ReadWholeFile(slot, bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.slot);
        EXPECT_EQ(platform::FileExists(other), c.other);
        std::string leftover = "-";
        for (const std::string& name : platform::FolderEntries(folder.path()))
            if (name.starts_with("slot.sav.tmp")) {
                ASSERT_TRUE(platform::ReadWholeFile(folder.path() + "/" + name, bytes));
                leftover.assign(bytes.begin(), bytes.end());
            }
        EXPECT_EQ(leftover, c.leftover);
    }
}

TEST(Folders, ListAndSync) {
    testing_support::TempFolder folder;
    ASSERT_TRUE(platform::WriteWholeFile(folder.path() + "/a.sav", "a", 1));
    ASSERT_TRUE(platform::MakeDirectories(folder.path() + "/sub"));
    std::vector<std::string> names = platform::FolderEntries(folder.path());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a.sav", "sub"}));
    EXPECT_TRUE(platform::FolderEntries(folder.path() + "/none").empty());
    EXPECT_TRUE(platform::SyncFolder(folder.path()));
    EXPECT_FALSE(platform::SyncFolder(folder.path() + "/none"));
    EXPECT_FALSE(platform::SyncFolder(folder.path() + "/a.sav"));
}

TEST(ManualClock, FiresTimersInDeadlineOrder) {
    platform::headless::HeadlessBackend backend;
    std::vector<int> fired;
    const unsigned slow = backend.timers.SetEvent(100, [&] { fired.push_back(100); });
    backend.timers.SetEvent(20, [&] { fired.push_back(20); });
    backend.clock.Advance(100);
    EXPECT_EQ(fired, (std::vector<int>{20, 20, 20, 20, 20, 100}));
    EXPECT_EQ(backend.clock.Milliseconds(), 100u);
    backend.timers.KillEvent(slow);
    fired.clear();
    backend.clock.Advance(100);
    EXPECT_EQ(fired.size(), 5u);
}

TEST(HeadlessBackend, AnInnerBackendGivesTheOuterOneBack) {
    platform::headless::HeadlessBackend outer;
    outer.Install();
    {
        platform::headless::HeadlessBackend inner;
        inner.Install();
        EXPECT_EQ(platform::Current().window, &inner.window);
    }
    ASSERT_TRUE(platform::IsInstalled());
    EXPECT_EQ(platform::Current().window, &outer.window);
}

// Ends a test handler that wrote its pid to the file, and reaps it.
void EndHandler(const std::string& pid_file) {
    pid_t pid = 0;
    for (int tries = 0; tries < 500 && pid <= 0; ++tries) {
        std::vector<std::uint8_t> bytes;
        if (platform::ReadWholeFile(pid_file, bytes) && !bytes.empty() && bytes.back() == '\n')
            pid = static_cast<pid_t>(std::atoi(std::string(bytes.begin(), bytes.end()).c_str()));
        else
            usleep(10000);
    }
    ASSERT_GT(pid, 0) << "the handler left no pid";
    EXPECT_EQ(kill(pid, SIGKILL), 0);
    waitpid(pid, nullptr, 0);
}

// The frame reads the keys and buttons once per poll; what was pressed since the poll before
// reads as down for that one poll, even when it is up again, and never longer.
TEST(HeadlessWindow, APressSinceTheLastPollReadsAsDownForThatPollOnly) {
    platform::headless::HeadlessWindow window;
    const int enter = platform::vk::kReturn;
    window.HoldKey(enter, true);
    window.HoldKey(enter, false);
    window.HoldMouseButton(1, true);
    window.HoldMouseButton(1, false);
    EXPECT_FALSE(window.IsKeyDown(enter));  // the tap belongs to the next poll
    window.BeginInputPoll();
    EXPECT_TRUE(window.IsKeyDown(enter));
    EXPECT_TRUE(window.IsKeyDown(enter));  // every read of the poll agrees
    EXPECT_TRUE(window.IsMouseButtonDown(1));
    EXPECT_FALSE(window.IsMouseButtonDown(0));
    EXPECT_FALSE(window.IsKeyDown(platform::vk::kUp));
    window.BeginInputPoll();
    EXPECT_FALSE(window.IsKeyDown(enter));
    EXPECT_FALSE(window.IsMouseButtonDown(1));

    // Held across polls, it reads as down while held and up once let go before the next.
    window.HoldKey(enter, true);
    window.BeginInputPoll();
    EXPECT_TRUE(window.IsKeyDown(enter));
    window.BeginInputPoll();
    EXPECT_TRUE(window.IsKeyDown(enter));
    window.HoldKey(enter, false);
    window.BeginInputPoll();
    EXPECT_FALSE(window.IsKeyDown(enter));
}

// Puts PATH back as it was, whatever ends the test.
class ScopedPath {
public:
    explicit ScopedPath(const std::string& path) {
        const char* old_path = std::getenv("PATH");
        saved_ = old_path ? old_path : "";
        setenv("PATH", path.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", saved_.c_str(), 1); }

private:
    std::string saved_;
};

void WriteHandler(const std::string& path, const std::string& body, mode_t mode) {
    const std::string script = "#!/bin/sh\n" + body + "\n";
    ASSERT_TRUE(platform::WriteWholeFile(path, script.data(), script.size()));
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
}

// xdg-open's exit status is the verdict, but one that keeps running (it runs the handler itself
// when there is no desktop session) must not hold the window thread. A refusal says why in the
// words of xdg-open's manual page, for the log.
TEST(XdgShell, ReportsTheHandlersVerdictWithoutWaitingForItToClose) {
    testing_support::TempFolder folder;
    const ScopedPath path(folder.path() + ":/usr/bin:/bin");
    // The quick handlers get a long wait, so a loaded machine cannot turn their verdict into a
    // timeout; the handler that keeps running gets a short one. It leaves its pid behind, so the
    // test can end it once checked rather than leave it holding the test's output for 30 s.
    const std::string pid_file = folder.path() + "/handler.pid";
    const std::string lasting = "echo $$ > '" + pid_file + "'\nexec sleep 30";
    struct Case {
        std::string body;
        bool opened;
        std::string reason;
        int wait_ms = 10000;
        bool keeps_running = false;
    } cases[] = {
        {"exit 0", true, ""},
        {"exit 1", false, "xdg-open exited with status 1 (error in command line syntax)"},
        {"exit 2", false, "xdg-open exited with status 2 (one of the files passed did not exist)"},
        {"exit 3", false, "xdg-open exited with status 3 (a required tool could not be found)"},
        {"exit 4", false, "xdg-open exited with status 4 (the action failed)"},
        {"exit 9", false, "xdg-open exited with status 9"},
        {"kill -TERM $$", false,
         std::string("xdg-open was ended by signal 15 (") + strsignal(SIGTERM) + ")"},
        {lasting, true, "", 300, true},
    };
    platform::SystemClock clock;
    for (const Case& c : cases) {
        WriteHandler(folder.path() + "/xdg-open", c.body, 0755);
        const std::uint32_t start = clock.Milliseconds();
        platform::XdgShell shell(c.wait_ms);
        const platform::Shell::Result result = shell.Open("manual/index.html");
        EXPECT_EQ(result.opened, c.opened) << c.body;
        EXPECT_EQ(result.reason, c.reason) << c.body;
        EXPECT_LT(clock.Milliseconds() - start, static_cast<std::uint32_t>(c.wait_ms) + 2000u)
            << c.body;
        if (c.keeps_running) EndHandler(pid_file);
    }
}

// Without an xdg-open to start there is no verdict to wait for: the reason is the start's own.
TEST(XdgShell, SaysWhyXdgOpenCouldNotStart) {
    testing_support::TempFolder folder;
    platform::XdgShell shell;
    {
        const ScopedPath path(folder.path());
        const platform::Shell::Result result = shell.Open("manual/index.html");
        EXPECT_FALSE(result.opened);
        EXPECT_EQ(result.reason, "xdg-open not found");
    }
    WriteHandler(folder.path() + "/xdg-open", "exit 0", 0644);
    const ScopedPath path(folder.path());
    const platform::Shell::Result result = shell.Open("manual/index.html");
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(result.reason,
              std::string("xdg-open could not be started: ") + std::strerror(EACCES));
}

}  // namespace
