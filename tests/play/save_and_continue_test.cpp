// A game saved to a slot, left with F2 and continued from the title: the slot's row is dated by
// its file and the continued game is the saved one, whatever was changed after the save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <optional>
#include <string>

#include "engine/common/game_path.h"
#include "engine/framework/game_mediator.h"
#include "events/story.h"
#include "game/main/screen_ids.h"
#include "game/saves/slot_files.h"
#include "platform/virtual_keys.h"
#include "tests/support/play_harness.h"
#include "tests/support/play_snapshot.h"

namespace {

using namespace play_test;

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

// 作戦 → セーブ → the first slot, read to the end, back on the main commands.
testing::AssertionResult SaveInTheFirstSlot(PlayHarness& play) {
    if (auto r = play.Choose(u8"作戦"); !r) return r;
    if (auto r = play.Choose(u8"セーブ"); !r) return r;
    for (int i = 0; i < 400 && play.ChoiceRows().size() < 8; ++i) play.Press(kDecide);
    play.Press(kDecide);
    if (auto r = play.RunUntilMessage(u8"記録 1 にセーブしました"); !r) return r;
    for (int i = 0; i < 400 && play.game().story().live(); ++i) play.Press(kDecide);
    play.Press(kCancel);
    return play.RunUntilScreen(kScreenMainCommands);
}

// A slot the player keeps to themself stays theirs: a save replaces its five files in the mode
// and, where the system lets it, with the owner each had. Run by the superuser, the files are
// another account's, as they are when the superuser plays on a player's saves.
TEST(SaveAndContinue, ASaveKeepsTheModeAndOwnerOfTheSlotsFiles) {
    PlayHarness play;
    play.Seed(3);
    ASSERT_TRUE(play.StartOnMainCommands());
    ASSERT_TRUE(SaveInTheFirstSlot(play)) << play.Report();
    const SlotFiles names = SlotFileNames(0);
    std::vector<std::string> files;
    for (const std::string* name : names.all()) files.push_back(gamepath::Resolve(*name));
    files.push_back(gamepath::Resolve(SlotSealName(0)));
    const bool superuser = ::geteuid() == 0;
    const uid_t owner = superuser ? 4321 : ::geteuid();
    const gid_t group = superuser ? 4321 : ::getegid();
    for (const std::string& file : files) {
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0) << file;
        ASSERT_EQ(::chown(file.c_str(), owner, group), 0) << file;
    }

    play.SetMoney(4321);
    ASSERT_TRUE(SaveInTheFirstSlot(play)) << play.Report();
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

}  // namespace
