// A game saved to a slot, left with F2 and continued from the title: the slot's row is dated by
// its file and the continued game is the saved one, whatever was changed after the save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/common/game_path.h"
#include "engine/framework/game_mediator.h"
#include "events/story.h"
#include "game/main/screen_ids.h"
#include "game/saves/slot_files.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"
#include "tests/support/engine_world.h"
#include "tests/support/play_harness.h"
#include "tests/support/play_snapshot.h"
#include "tests/support/player_files.h"

namespace {

using namespace play_test;
using testing_support::MakeFile;
using testing_support::Mine;
using testing_support::Octal;
using testing_support::Standing;
using testing_support::StandingAt;

// The title's row of a slot whose scd file was last written at `seconds`, in UTF-8.
std::u8string SlotLabel(int slot, std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    const std::string date = std::to_string(local.tm_year + 1900) + "/" +
                             std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday);
    return u8"記録 " + std::u8string(1, static_cast<char8_t>('0' + slot + 1)) + u8"： " +
           std::u8string(date.begin(), date.end());
}

TEST(SaveAndContinue, TheTitleListsTheSavedSlotAndContinuingRestoresThatGame) {
    PlayHarness play;
    play.Seed(3);
    ASSERT_TRUE(play.NewGame());
    play.SkipOpening();
    ASSERT_TRUE(play.RunUntilScreen(kScreenMainCommands));
    play.SetMoney(4321);
    play.SetDate(2006, 2, 17, 15, 35);
    play.AddToPantry(u8"トマト", 2.5f);
    play.state().reputation = 12.75f;
    play.Frames(5);
    ASSERT_TRUE(play.game().SaveGame(3));
    // The frames spent on the current screen are not part of a game.
    PlaySnapshot saved = TakeSnapshot(play.game());
    saved.erase("frame counter");

    // Changed after the save: none of it may come back.
    play.SetMoney(99);
    play.AddToPantry(u8"卵", 4.0f);
    play.SetDate(2006, 5, 1, 20, 0);
    ASSERT_NE(TakeSnapshot(play.game()), saved);

    play.PressKey(platform::vk::kF2);
    ASSERT_TRUE(play.RunUntilComponent(CTitleComp::kName));
    play.Press(kDecide);
    ASSERT_TRUE(play.Choose(u8"つづきから"));
    ASSERT_EQ(play.title().state(), CTitleComp::kSlotList);

    const std::optional<std::int64_t> written = gamepath::ModificationTime("dat/scd03.sav");
    ASSERT_TRUE(written.has_value());
    const std::u8string label = SlotLabel(3, *written);
    const auto& slots = play.title().slots();
    for (int i = 0; i < CTitleComp::kSlots; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slots[i].enabled != 0, i == 3);
    }
    EXPECT_EQ(slots[3].label, Sjis(label.c_str()));

    ASSERT_TRUE(play.Choose(label.c_str()));
    ASSERT_TRUE(play.RunUntilComponent(CVemuComp::kName));
    ASSERT_TRUE(play.RunUntilScreen(kScreenMainCommands));
    EXPECT_TRUE(play.MessageBoxes().empty());
    PlaySnapshot loaded = TakeSnapshot(play.game());
    loaded.erase("frame counter");
    EXPECT_TRUE(SameSnapshot(saved, loaded));
    EXPECT_EQ(play.state().money, 4321);
    EXPECT_EQ(play.mediator().GetValue("money", 0), 4321);
    EXPECT_EQ(play.state().clock.month, 2);
    EXPECT_EQ(play.state().clock.day, 17);
}

// 作戦 → セーブ → the slot's row (0 the first), read to the end, back on the main commands.
testing::AssertionResult SaveInSlot(PlayHarness& play, int slot) {
    if (auto r = play.Choose(u8"作戦"); !r) return r;
    if (auto r = play.Choose(u8"セーブ"); !r) return r;
    for (int i = 0; i < 400 && play.ChoiceRows().size() < 8; ++i) play.Press(kDecide);
    for (int i = 0; i < slot; ++i) play.Press(kDown);
    play.Press(kDecide);
    const std::u8string saved =
        u8"記録 " + std::u8string(1, static_cast<char8_t>(u8'1' + slot)) + u8" にセーブしました";
    if (auto r = play.RunUntilMessage(saved.c_str()); !r) return r;
    for (int i = 0; i < 400 && play.game().story().live(); ++i) play.Press(kDecide);
    play.Press(kCancel);
    return play.RunUntilScreen(kScreenMainCommands);
}

// The five files of a slot, as paths: the four of the game, then the seal.
std::vector<std::string> SlotsFiles(int slot) {
    const SlotFiles names = SlotFileNames(slot);
    std::vector<std::string> files;
    for (const std::string* name : names.all()) files.push_back(gamepath::Resolve(*name));
    files.push_back(gamepath::Resolve(SlotSealName(slot)));
    return files;
}

// F2 to the title, then つづきから and the slot's row: back on the main commands of the game
// the slot holds, with no message said.
testing::AssertionResult ContinueFromTheTitle(PlayHarness& play, int slot) {
    play.PressKey(platform::vk::kF2);
    if (auto r = play.RunUntilComponent(CTitleComp::kName); !r) return r;
    play.Press(kDecide);
    if (auto r = play.Choose(u8"つづきから"); !r) return r;
    const std::optional<std::int64_t> written = gamepath::ModificationTime(SlotFileNames(slot).scd);
    if (!written) return testing::AssertionFailure() << "the slot's first file is not there";
    if (auto r = play.Choose(SlotLabel(slot, *written).c_str()); !r) return r;
    if (auto r = play.RunUntilComponent(CVemuComp::kName); !r) return r;
    if (auto r = play.RunUntilScreen(kScreenMainCommands); !r) return r;
    if (!play.MessageBoxes().empty())
        return testing::AssertionFailure() << testing::PrintToString(play.MessageBoxes());
    return testing::AssertionSuccess();
}

// A slot the player keeps to themself stays theirs: a save replaces its five files in the mode
// and, where the system lets it, with the owner each had. Run by the superuser, the files are
// another account's, as they are when the superuser plays on a player's saves.
TEST(SaveAndContinue, ASaveKeepsTheModeAndOwnerOfTheSlotsFiles) {
    PlayHarness play;
    play.Seed(3);
    ASSERT_TRUE(play.StartOnMainCommands());
    ASSERT_TRUE(SaveInSlot(play, 0)) << play.Report();
    const std::vector<std::string> files = SlotsFiles(0);
    const bool superuser = ::geteuid() == 0;
    const uid_t owner = superuser ? 4321 : ::geteuid();
    const gid_t group = superuser ? 4321 : ::getegid();
    for (const std::string& file : files) {
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0) << file;
        ASSERT_EQ(::chown(file.c_str(), owner, group), 0) << file;
    }

    play.SetMoney(4321);
    ASSERT_TRUE(SaveInSlot(play, 0)) << play.Report();
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
        EXPECT_EQ(st.st_uid, owner);
        EXPECT_EQ(st.st_gid, group);
    }
    // And the slot is whole: it loads the game saved last.
    play.SetMoney(99);
    ASSERT_TRUE(play.game().LoadGame(0));
    EXPECT_EQ(play.state().money, 4321);
}

// A slot whose files are links to a set-user-id program kept elsewhere (the superuser's own, when
// the superuser plays): the save replaces the links with plain files of its own, which take
// nothing from the program, and leaves the program as it was. The slot then loads the new game.
TEST(SaveAndContinue, ASaveOverSlotFilesLinkedToAProgramLeavesTheProgramAlone) {
    PlayHarness play;
    play.Seed(3);
    ASSERT_TRUE(play.StartOnMainCommands());
    testing_support::TempFolder elsewhere;
    const std::string program = elsewhere.path() + "/program";
    MakeFile(program, "#!/bin/sh\nid -u\n", 04755, Mine());
    const Standing program_before = StandingAt(program);
    const std::vector<std::string> files = SlotsFiles(3);
    ASSERT_TRUE(platform::MakeDirectories(std::filesystem::path(files[0]).parent_path()));
    for (const std::string& file : files) ASSERT_EQ(::symlink(program.c_str(), file.c_str()), 0);

    play.SetMoney(4321);
    ASSERT_TRUE(SaveInSlot(play, 3)) << play.Report();
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const Standing made = StandingAt(file);
        EXPECT_TRUE(made.plain);
        EXPECT_EQ(Octal(made.mode & 07000), "0000");
        EXPECT_EQ(made.owner, ::geteuid());
    }
    const Standing program_after = StandingAt(program);
    EXPECT_EQ(Octal(program_after.mode), "4755");
    EXPECT_EQ(program_after.owner, ::geteuid());
    EXPECT_EQ(program_after.text, program_before.text);

    play.SetMoney(99);
    ASSERT_TRUE(ContinueFromTheTitle(play, 3)) << play.Report();
    EXPECT_EQ(play.state().money, 4321);
}

// What the game says it saved loads again, whatever mode the files it replaced had: each new file
// keeps the permissions of the one before, with reading and writing for its owner added.
TEST(SaveAndContinue, ASaveOverFilesItsOwnerCannotReadLoadsAgain) {
    struct Case {
        const char* what;
        mode_t game_files, seal;  // the modes the four files of the game and the seal are given
    };
    const Case cases[] = {
        {"no one may read or write any file", 0000, 0000},
        {"the files of the game are only writable", 0200, 0644},
        {"no one may read or write the seal", 0644, 0000},
        {"the group may read, the owner not", 0040, 0040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayHarness play;
        play.Seed(3);
        ASSERT_TRUE(play.StartOnMainCommands());
        ASSERT_TRUE(SaveInSlot(play, 3)) << play.Report();
        const std::vector<std::string> files = SlotsFiles(3);
        // The seal is the last of them.
        const auto given = [&](std::size_t i) {
            return i + 1 < files.size() ? c.game_files : c.seal;
        };
        for (std::size_t i = 0; i < files.size(); ++i)
            ASSERT_EQ(::chmod(files[i].c_str(), given(i)), 0);

        play.SetMoney(4321);
        ASSERT_TRUE(SaveInSlot(play, 3)) << play.Report();
        for (std::size_t i = 0; i < files.size(); ++i) {
            SCOPED_TRACE(files[i]);
            EXPECT_EQ(Octal(StandingAt(files[i]).mode), Octal(given(i) | 0600));
        }
        play.SetMoney(99);
        ASSERT_TRUE(ContinueFromTheTitle(play, 3)) << play.Report();
        EXPECT_EQ(play.state().money, 4321);
    }
}

}  // namespace
