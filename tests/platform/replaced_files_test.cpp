// A file the game puts in the place of a player's, written there or renamed over the one before,
// is the player's as that one was, and nothing more: its permissions and owner, never a set-id
// bit, never anything a link reaches, and always what its owner can read again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "tests/support/engine_world.h"
#include "tests/support/player_files.h"

namespace {

using namespace testing_support;

mode_t AsAnAtomicFileMakesIt() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

constexpr const char* kProgram = "#!/bin/sh\nid -u\n";

// Each case puts a new file at "slot.sav" over what a player may have there: a file in some
// mode, a link to a set-user-id program, a folder. The file that replaces a plain file takes its
// permission bits with reading and writing for its owner added, and its owner where the system
// lets the program give it; one that follows a file already moved away takes that file's. A
// link, a folder or nothing leaves the new file as made, and what the link reaches as it was.
TEST(AtomicFile, AFileThatReplacesAnotherTakesItsModeAndOwner) {
    struct Case {
        const char* what;
        bool rename;                  // put in place by RenameFile, else written by an AtomicFile
        const char* before;           // at the name: "file", "link" (to a program) or nothing
        mode_t mode_before;           // of the file before, or of the program the link reaches
        const char* follows;          // the file an AtomicFile follows ("" the name itself)
        mode_t expected_mode;         // 0: as made
        bool expected_owner;          // the file before's owner
        bool waiting_linked = false;  // the file renamed has a second name
    };
    const Case cases[] = {
        {"written over a file", false, "file", 0600, "", 0600, true},
        {"written after a file moved away", false, "", 0600, "moved", 0600, true},
        {"written with a folder to follow", false, "", 0600, "folder", 0, false},
        {"renamed over a file", true, "file", 0600, "", 0600, true},
        {"renamed over nothing", true, "", 0600, "", 0, false},
        {"written over a group's file", false, "file", 0660, "", 0660, true},
        {"renamed over a read-only file", true, "file", 0444, "", 0644, true},
        {"written after a read-only file moved away", false, "", 0444, "moved", 0644, true},
        {"written over a file nobody may read", false, "file", 0000, "", 0600, true},
        {"renamed over a file nobody may read", true, "file", 0000, "", 0600, true},
        {"renamed over a file its owner may only write", true, "file", 0200, "", 0600, true},
        {"written over a set-user-id program", false, "file", 04755, "", 0755, true},
        {"renamed over a set-user-id program", true, "file", 04755, "", 0755, true},
        {"renamed over a set-group-id, sticky file", true, "file", 03770, "", 0770, true},
        {"written after a set-user-id file moved away", false, "", 04750, "moved", 0750, true},
        {"written over a link to a set-user-id program", false, "link", 04755, "", 0, false},
        {"renamed over a link to a set-user-id program", true, "link", 04755, "", 0, false},
        {"renamed with a second name over a file", true, "file", 0600, "", 0, false, true},
    };
    const Account owner = Players();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder, elsewhere;
        const std::string path = folder.path() + "/slot.sav";
        const std::string program = elsewhere.path() + "/program";
        const std::string before = c.before;
        if (before == "file") MakeFile(path, "old", c.mode_before, owner);
        if (before == "link") {
            MakeFile(program, kProgram, c.mode_before, owner);
            ASSERT_EQ(::symlink(program.c_str(), path.c_str()), 0);
        }
        MakeFile(folder.path() + "/moved", "old", c.mode_before, owner);
        ASSERT_TRUE(platform::MakeDirectories(folder.path() + "/folder"));
        const std::string waiting = folder.path() + "/slot.new.sav";
        const std::string second_name = folder.path() + "/backup.sav";
        ASSERT_TRUE(platform::WriteWholeFile(waiting, "new", 3));
        ASSERT_EQ(::chmod(waiting.c_str(), 0604), 0);
        if (c.waiting_linked) {
            ASSERT_EQ(::link(waiting.c_str(), second_name.c_str()), 0);
        }
        if (c.rename) {
            ASSERT_TRUE(platform::RenameFile(waiting, path));
        } else {
            const std::string follows =
                *c.follows ? folder.path() + "/" + c.follows : std::string();
            ASSERT_TRUE(platform::WriteWholeFile(path, "new", 3, follows));
        }
        const Standing made = StandingAt(path);
        ASSERT_TRUE(made.plain);
        EXPECT_EQ(made.text, "new");
        const mode_t as_made = c.rename ? 0604 : AsAnAtomicFileMakesIt();
        EXPECT_EQ(Octal(made.mode), Octal(c.expected_mode != 0 ? c.expected_mode : as_made));
        EXPECT_EQ(made.owner, c.expected_owner ? owner.user : ::geteuid());
        if (before == "link") {
            const Standing reached = StandingAt(program);
            EXPECT_EQ(Octal(reached.mode), Octal(c.mode_before));
            EXPECT_EQ(reached.owner, owner.user);
            EXPECT_EQ(reached.text, kProgram);
        }
    }
}

// The waiting file sits in the player's folder, where the player's own program may put a link at
// its name, and take it away again, while the game puts the file in place. However the two
// meet, the file's mode goes to the game's file or nowhere: what the link reaches keeps its own.
TEST(RenameFile, ALinkSwappedInAtTheWaitingNameChangesNothingOfWhatItReaches) {
    TempFolder folder, elsewhere;
    const std::string slot = folder.path() + "/slot.sav";
    const std::string waiting = folder.path() + "/slot.new.sav";
    const std::string kept = folder.path() + "/kept";
    const std::string link = folder.path() + "/link";
    const std::string program = elsewhere.path() + "/program";
    MakeFile(program, kProgram, 04755, Mine());
    const Standing program_before = StandingAt(program);
    // Ten times the tries a swapping loop took at most to win the moment between a look at the
    // name and a change made through that name.
    constexpr int kTries = 1000;
    int tries = 0, renamed = 0;
    for (; tries < kTries && StandingAt(program).mode == program_before.mode; ++tries) {
        for (const std::string* name : {&slot, &waiting, &kept, &link}) ::unlink(name->c_str());
        MakeFile(slot, "old", 0660, Players());
        MakeFile(waiting, "new", 0600, Mine());
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        std::thread swapper([&] {
            while (!stop) {
                // The waiting file set aside, a link in its place, and the file back again.
                ::rename(waiting.c_str(), kept.c_str());
                ::symlink(program.c_str(), link.c_str());
                ::rename(link.c_str(), waiting.c_str());
                ::rename(kept.c_str(), waiting.c_str());
                ++swaps;
            }
        });
        while (swaps == 0) std::this_thread::yield();
        if (platform::RenameFile(waiting, slot)) ++renamed;
        stop = true;
        swapper.join();
    }
    EXPECT_EQ(tries, kTries);
    EXPECT_GT(renamed, 0);
    const Standing program_after = StandingAt(program);
    EXPECT_EQ(Octal(program_after.mode), Octal(program_before.mode));
    EXPECT_EQ(program_after.owner, program_before.owner);
    EXPECT_EQ(program_after.text, kProgram);
}

}  // namespace
