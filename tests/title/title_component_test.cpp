// The title: the logo opening, the menu, the save-slot list, cancelling it, and the hand-overs to
// the real main game (new game, continue, the demo), with and without it being there.
#include "game/title/title_component.h"

#include <sys/stat.h>
#include <utime.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "engine/framework/mouse_event.h"
#include "engine/sound/qz_sound.h"
#include "events/runtime/story_event.h"
#include "events/story.h"
#include "game/main/screen_ids.h"
#include "platform/files.h"
#include "tests/title/title_world.h"

namespace {

using namespace title_test;

// Each test enters the title through the world first; the frame constants count from the counter's
// value on entering, so kMenuFrame frames after EnterTitle the counter reaches kMenuCounter.
class TitleTest : public ::testing::Test {
protected:
    void EnterTitle() { world.Enter(title); }
    // Untouched, the menu shows after this many frames.
    static constexpr int kMenuFrame = CTitleComp::kMenuCounter - CTitleComp::kEnterCounter;
    // Untouched, the demo hand-over comes this many frames after entering.
    static constexpr int kDemoFrame = CTitleComp::kDemoCounter - CTitleComp::kEnterCounter;

    // The menu counts as shown only while the mediator is running the select window.
    bool MenuShown() { return world.mediator().IsRunning(&title.select_window()); }
    // Counts the debug lines that name VemuComp; the title writes one such line each time a
    // hand-over finds no main game, as the tests without it show.
    int HandOverLines() const {
        const auto lines = world.DebugLines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.find("VemuComp") != std::string::npos;
        }));
    }
    // Waits for the menu, moves from the first row to the second (continue) and decides. The
    // ASSERT only returns from this helper, so a caller goes on after it fails.
    void OpenSlotList() {
        world.Frames(kMenuFrame);
        world.Tap(kDown);
        world.Tap(kDecide);
        ASSERT_EQ(title.state(), CTitleComp::kSlotList);
    }

    GameWorld world;
    CTitleComp title;
};

TEST_F(TitleTest, UntouchedTheMenuShowsOnceTheLogoIsOpen) {
    EnterTitle();
    // One frame short of kMenuFrame the menu is still hidden; the next frame opens it with two
    // rows, and one frame more draws their texts.
    world.Frames(kMenuFrame - 1);
    EXPECT_FALSE(MenuShown());
    world.Frames(1);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(title.select_window().GetCount(), 2);
    world.Frames(1);
    EXPECT_EQ(world.Texts(),
              (std::vector<std::string>{Sjis(u8"はじめから"), Sjis(u8"つづきから")}));
}

TEST_F(TitleTest, ADecideOrAClickDuringTheOpeningShowsTheMenuAtOnce) {
    // The fixture is reused across both passes, so each pass stops the select window at its end
    // before entering the title again.
    for (bool click : {false, true}) {
        SCOPED_TRACE(click ? "left click" : "decide");
        EnterTitle();
        world.Frames(10);
        if (click) {
            world.backend.window.HoldMouseButton(0, true);
            world.Frames(1);
            world.backend.window.HoldMouseButton(0, false);
        } else {
            world.Press(kDecide);
        }
        // Either input sets the counter straight to kMenuCounter rather than waiting out the
        // remaining opening frames.
        EXPECT_EQ(title.counter(), CTitleComp::kMenuCounter);
        EXPECT_TRUE(MenuShown());
        // The press that opened the menu is not also taken as its choice.
        world.Frames(5);
        EXPECT_TRUE(MenuShown());
        EXPECT_EQ(title.state(), CTitleComp::kMainMenu);
        title.select_window().Stop();
    }
}

TEST_F(TitleTest, TheLogoOpensFromItsMiddleLineAsItFadesIn) {
    EnterTitle();
    world.Frames(70);  // counter 0: only the picture
    ASSERT_EQ(world.recorder.OfKind(DrawOp::Kind::Texture).size(), 1u);
    EXPECT_TRUE(world.recorder.OfKind(DrawOp::Kind::Effect).empty());
    const DrawOp picture = world.recorder.OfKind(DrawOp::Kind::Texture)[0];
    EXPECT_EQ(picture.x, 0);
    EXPECT_EQ(picture.y, 0);
    EXPECT_NE(picture.texture, 0) << "dat/title_image.bmp did not load from " VEMU_GAME_DIR;

    struct Case {
        int counter, alpha;
        bool full;
    };
    // counter tracks the title's counter, which is 0 after the first 70 frames, so each case runs
    // only the difference from the case before it.
    int counter = 0;
    for (const Case& c : {Case{1, 1, false}, Case{128, 128, false}, Case{254, 254, false},
                          Case{255, 255, true}, Case{400, 255, true}}) {
        world.Frames(c.counter - counter);
        counter = c.counter;
        SCOPED_TRACE(c.counter);
        const auto effects = world.recorder.OfKind(DrawOp::Kind::Effect);
        ASSERT_FALSE(effects.empty());
        const DEffect& e = effects[0].effect;
        EXPECT_NE(effects[0].texture, 0);
        EXPECT_EQ(e.x, 20);
        EXPECT_EQ(e.y, 0);
        EXPECT_EQ(e.alpha, c.alpha);
        EXPECT_EQ(e.red, 255);
        EXPECT_EQ(e.width, DEffect::kImageSize);
        // The logo picture's height comes from its file; the drawn height grows with it.
        DTexture logo;
        ASSERT_TRUE(logo.LoadFromFile("dat\\title_logo.bmp", 0));
        // Below 255 the drawn height is the file's height scaled by counter/255 in integer
        // arithmetic: a 100-row logo at counter 128 draws 100 × 128 / 255 = 50 rows. From 255 on
        // the full image size is drawn, and at counter 400 alpha stays capped at 255.
        EXPECT_EQ(e.height, c.full ? DEffect::kImageSize : logo.GetHeight() * c.counter / 255);
    }
}

TEST_F(TitleTest, TheTitlePlaysItsOwnMusicFromTheStart) {
    EnterTitle();
    ASSERT_NE(title.music().sound(), nullptr);
    EXPECT_EQ(title.music().sound()->GetState(), CQZSound::kPlaying);
    EXPECT_TRUE(world.mediator().IsRunning(&title.music()));
}

TEST_F(TitleTest, TheTitlesPieceGoesRoundAgainAfterItsLength) {
    EnterTitle();
    CQZSound* sound = title.music().sound();
    ASSERT_NE(sound, nullptr);
    const std::int64_t length = sound->GetEndPoint();  // in 100 ns
    ASSERT_GT(length, 0);
    auto& audio = world.backend.audio;
    constexpr std::int64_t kFrame = 200'000;  // 20 ms
    // rate / 50 samples are 20 ms of audio, matching kFrame; at 44100 Hz that is 882 samples
    // pulled per frame.
    const int frame_samples = audio.Format().rate / 50;
    // Counts MIDI note-on messages from index first on: a status byte 0x9n with non-zero velocity,
    // since a note-on with velocity 0 acts as a note-off.
    auto note_ons_from = [&](std::size_t first) {
        int n = 0;
        for (std::size_t i = first; i < audio.midi.size(); ++i) {
            const auto& m = audio.midi[i].bytes;
            if (m.size() == 3 && (m[0] & 0xF0) == 0x90 && m[2] != 0) ++n;
        }
        return n;
    };
    // Frames as the title runs them, each with its 20 ms of audio, to just past the piece's end.
    std::int64_t elapsed = 0;
    // The loop stops at the first frame past length, so elapsed ends less than one frame beyond
    // the piece's end.
    for (; elapsed <= length; elapsed += kFrame) {
        audio.Pull(frame_samples);
        world.Frames(1);
    }
    ASSERT_GT(note_ons_from(0), 0);
    // Messages from this index on can only come from the piece starting over.
    const std::size_t after_end = audio.midi.size();
    for (int i = 0; i < 250; ++i) {  // five seconds more
        audio.Pull(frame_samples);
        world.Frames(1);
    }
    EXPECT_EQ(sound->GetState(), CQZSound::kPlaying);
    // A position back below the length shows that the piece was rewound rather than held at its
    // end.
    EXPECT_LT(sound->GetPosition(), length);
    // elapsed is in 100 ns units, so dividing by 10,000,000 gives whole seconds.
    EXPECT_GT(note_ons_from(after_end), 0) << "silence after " << elapsed / 10'000'000 << " s";
    EXPECT_TRUE(world.mediator().IsRunning(&title.music()));
}

// The main game has taken the demo on: its story screen runs the demo's scene.
void ExpectTheDemoStarted(GameWorld& world, CTitleComp& title) {
    // The hand-over happens on the very frame the counter reaches kDemoCounter.
    EXPECT_EQ(title.counter(), CTitleComp::kDemoCounter);
    EXPECT_EQ(world.mediator().GetTransitionMode(), 2);
    EXPECT_TRUE(world.main_game.story().live());
    EXPECT_EQ(world.main_game.story().last_row(), StoryEvent::kTitleDemo);
    EXPECT_EQ(world.main_game.screens().id(), kScreenStory);
    // Forty frames let the transition finish, after which the main game has been entered exactly
    // once and is the current component.
    world.Frames(40);
    EXPECT_EQ(world.main_game.entered, 1);
    EXPECT_EQ(world.mediator().GetCurrentComponent(), &world.main_game);
    // The demo is a show of the game: the title's music goes on under it.
    ASSERT_NE(title.music().sound(), nullptr);
    EXPECT_EQ(title.music().sound()->GetState(), CQZSound::kPlaying);
}

TEST_F(TitleTest, UntouchedTheDemoStartsAtCounter1000) {
    world.AddMainGame();
    EnterTitle();
    world.Frames(kDemoFrame - 1);
    EXPECT_FALSE(world.Switching());
    EXPECT_FALSE(world.main_game.story().live());
    world.Frames(1);
    ExpectTheDemoStarted(world, title);
    // With the main game present, the hand-over writes no missing-game line.
    EXPECT_EQ(HandOverLines(), 0);
}

TEST_F(TitleTest, WithoutTheMainGameCounter1000GoesBackToTheMenu) {
    EnterTitle();
    world.Frames(kDemoFrame - 1);
    EXPECT_TRUE(world.mediator().IsRunning(&title.select_window()));
    world.Frames(1);
    EXPECT_EQ(world.DebugLines(),
              std::vector<std::string>{"TitleComp: no VemuComp for the title demo\n"});
    // Without a main game the counter drops to one below kMenuCounter, so the very next frame
    // reopens the menu just as on a first visit.
    EXPECT_EQ(title.counter(), CTitleComp::kMenuCounter - 1);
    EXPECT_EQ(title.state(), CTitleComp::kMainMenu);
    EXPECT_FALSE(world.Switching());
    world.Frames(1);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(title.select_window().GetCount(), 2);
    world.Frames(40);
    EXPECT_FALSE(world.Switching());
    ASSERT_NE(title.music().sound(), nullptr);
    EXPECT_EQ(title.music().sound()->GetState(), CQZSound::kPlaying);
}

TEST_F(TitleTest, TheDemoAlsoTakesOverFromTheSlotListAndTheTitleComesBackToItsMenu) {
    world.AddMainGame();
    EnterTitle();
    OpenSlotList();
    // Counts from wherever opening the slot list left the counter, and stops one frame short of
    // the demo.
    world.Frames(CTitleComp::kDemoCounter - title.counter() - 1);
    EXPECT_EQ(title.state(), CTitleComp::kSlotList);
    world.Frames(1);
    ExpectTheDemoStarted(world, title);
    EXPECT_FALSE(world.mediator().IsRunning(&title.select_window()));

    // Back from the demo: the menu opens again as on a first visit.
    world.mediator().ChangeComponent(CTitleComp::kName, 0, 0);
    EXPECT_EQ(title.state(), CTitleComp::kMainMenu);
    world.Frames(kMenuFrame);
    EXPECT_TRUE(MenuShown());
    EXPECT_EQ(title.select_window().GetCount(), 2);
}

TEST_F(TitleTest, CancellingTheSlotListRebuildsTheMenuAndRestartsTheCount) {
    world.AddMainGame();
    // Each pass ends by leaving the demo and re-entering the title, so the next pass starts from a
    // fresh title.
    for (bool right_button : {false, true}) {
        SCOPED_TRACE(right_button ? "right button" : "cancel key");
        EnterTitle();
        OpenSlotList();
        if (right_button)
            world.ClickRight();
        else
            world.Press(kCancel);
        EXPECT_EQ(title.state(), CTitleComp::kMainMenu);
        // One below kMenuCounter makes the next frame rebuild the menu, and the count toward the
        // demo starts over from there.
        EXPECT_EQ(title.counter(), CTitleComp::kMenuCounter - 1);
        EXPECT_FALSE(world.mediator().IsRunning(&title.select_window()));
        // The stopped list is not taken for a choice of the menu (its first row is new game).
        EXPECT_FALSE(world.Switching());
        world.Frames(1);
        EXPECT_TRUE(MenuShown());
        EXPECT_EQ(title.select_window().GetCount(), 2);
        EXPECT_FALSE(world.Switching());
        // The demo comes 746 frames after the cancel.
        world.Frames(CTitleComp::kDemoCounter - CTitleComp::kMenuCounter - 1);
        EXPECT_FALSE(world.Switching());
        world.Frames(1);
        // On this frame the counter reaches kDemoCounter, so the demo's switch begins.
        EXPECT_TRUE(world.Switching());
        world.Frames(40);
        world.mediator().ChangeComponent(CTitleComp::kName, 0, 0);
    }
}

class SlotListTest : public TitleTest {
protected:
    SlotListTest() {
        // Dates are local time; pin the zone so the expected texts hold everywhere.
        const char* tz = std::getenv("TZ");
        // saved_tz_ and had_tz_ let the destructor put TZ back exactly, unsetting it if it had not
        // been set; tzset makes the C library read it again.
        saved_tz_ = tz ? tz : "";
        had_tz_ = tz != nullptr;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~SlotListTest() override {
        if (had_tz_)
            setenv("TZ", saved_tz_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Writes a one-byte file named scdNN.sav, where NN is the slot in two digits (slot 2 gives
    // scd02.sav), under the data folder's dat directory, then sets its access and modification
    // times to modified.
    void WriteSlot(int slot, std::time_t modified) {
        const std::string folder = world.data.path() + "/dat";
        platform::MakeDirectories(folder);
        char name[32];
        std::snprintf(name, sizeof name, "/scd%02d.sav", slot);
        const std::string path = folder + name;
        const unsigned char byte = 0;
        ASSERT_TRUE(platform::WriteWholeFile(path, &byte, 1));
        utimbuf times{modified, modified};
        ASSERT_EQ(utime(path.c_str(), &times), 0);
    }

    std::string saved_tz_;
    bool had_tz_ = false;
};

TEST_F(SlotListTest, ASlotIsDatedByItsFirstFileAndAMissingOneCannotBeChosen) {
    WriteSlot(2, 1617613620);  // 2021-04-05 09:07 UTC
    WriteSlot(7, 1703980799);  // 2023-12-30 23:59:59 UTC
    EnterTitle();
    OpenSlotList();
    struct Expect {
        int slot;
        const char8_t* label;
        const char8_t* time;
        bool enabled;
    };
    // Slot indexes count from 0 and labels from 1, so slot 2 is labelled number 3; slots without a
    // file show dashes and cannot be chosen.
    for (const Expect& e : {Expect{0, u8"記録 1： --------", u8"---", false},
                            Expect{2, u8"記録 3： 2021/4/5", u8"9:07", true},
                            Expect{6, u8"記録 7： --------", u8"---", false},
                            Expect{7, u8"記録 8： 2023/12/30", u8"23:59", true}}) {
        SCOPED_TRACE(e.slot);
        const MenuEntry& entry = title.slots()[static_cast<std::size_t>(e.slot)];
        EXPECT_EQ(entry.label, Sjis(e.label));
        EXPECT_EQ(entry.second_text, Sjis(e.time));
        EXPECT_EQ(entry.enabled != 0, e.enabled);
    }
    world.Frames(1);
    const auto texts = world.recorder.OfKind(DrawOp::Kind::Text);
    // Finds the drawn row of the empty first slot to check that it uses the disabled colour.
    const auto missing = std::find_if(texts.begin(), texts.end(), [](const DrawOp& op) {
        return op.text == Sjis(u8"記録 1： --------");
    });
    ASSERT_NE(missing, texts.end());
    EXPECT_EQ(missing->color, MenuEntry::kDisabledColor);

    // The cursor starts on the empty first slot: deciding there does nothing.
    world.AddMainGame();
    world.Press(kDecide);
    EXPECT_EQ(title.state(), CTitleComp::kSlotList);
    EXPECT_FALSE(world.Switching());
    world.Frames(1);
    // Two taps move the cursor from slot 0 to slot 2, the first slot that has a file.
    world.Tap(kDown);
    world.Tap(kDown);
    world.Press(kDecide);
    EXPECT_EQ(title.cursor(), 2);
    // A one-byte file is no save game: nothing half-loaded is played, and the title stays.
    ASSERT_EQ(world.backend.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.backend.dialogs.boxes[0].text, testing_support::Utf8(u8"ロードできません"));
    EXPECT_EQ(world.backend.dialogs.boxes[0].caption, testing_support::Utf8(u8"ごめんねエラー"));
    EXPECT_FALSE(world.Switching());
    ASSERT_NE(title.music().sound(), nullptr);
    EXPECT_EQ(title.music().sound()->GetState(), CQZSound::kPlaying);
    world.Frames(40);
    EXPECT_EQ(world.main_game.entered, 0);
    EXPECT_TRUE(MenuShown());
}

TEST_F(SlotListTest, WithoutTheMainGameContinuingStaysOnTheTitleWithItsMusic) {
    WriteSlot(0, 1617613620);
    EnterTitle();
    OpenSlotList();
    world.Press(kDecide);
    // Without the main game, continuing writes one missing-game line and drops back to the main
    // menu.
    EXPECT_EQ(HandOverLines(), 1);
    EXPECT_EQ(title.state(), CTitleComp::kMainMenu);
    ASSERT_NE(title.music().sound(), nullptr);
    EXPECT_EQ(title.music().sound()->GetState(), CQZSound::kPlaying);
    world.Frames(1);
    EXPECT_TRUE(MenuShown());
}

TEST_F(TitleTest, NewGameHandsOverOnlyWhenTheMainGameIsThere) {
    EnterTitle();
    // The cursor starts on the first row, new game, so this decide chooses it.
    world.Frames(kMenuFrame);
    world.Press(kDecide);
    EXPECT_EQ(HandOverLines(), 1);
    EXPECT_FALSE(world.Switching());
    ASSERT_NE(title.music().sound(), nullptr);
    world.Frames(1);
    EXPECT_TRUE(MenuShown());

    world.AddMainGame();
    // With the main game added, the same decide on the reshown menu switches, and the title's
    // music no longer has a sound or runs.
    world.Press(kDecide);
    EXPECT_TRUE(world.Switching());
    EXPECT_EQ(title.music().sound(), nullptr);
    EXPECT_FALSE(world.mediator().IsRunning(&title.music()));
    world.Frames(40);
    EXPECT_EQ(world.main_game.entered, 1);
    // Still one line: the earlier failed attempt wrote it, and the successful hand-over adds none.
    EXPECT_EQ(HandOverLines(), 1);
    // The main game took over with a fresh play-through.
    EXPECT_EQ(world.mediator().GetCurrentComponent(), &world.main_game);
    EXPECT_EQ(world.main_game.world().start_kit, 1);
    EXPECT_EQ(world.main_game.state().money, 10000);
    EXPECT_GT(world.main_game.view().frame_counter(), 0);
}

}  // namespace

namespace {

TEST_F(TitleTest, AChoiceJustBeforeTheDemoIsNotOvertakenByIt) {
    world.AddMainGame();
    EnterTitle();
    // Stops a few frames short of kDemoCounter, so the decide lands just ahead of the demo.
    world.Frames(CTitleComp::kDemoCounter - 5 - CTitleComp::kEnterCounter - 1);
    world.Press(kDecide);
    ASSERT_TRUE(world.Switching());
    const int chosen_at = title.counter();
    EXPECT_LT(chosen_at, CTitleComp::kDemoCounter);
    // The switch fades out for 32 frames; a demo start meanwhile would begin it again.
    world.Frames(33);
    // The counter does not move during the switch, so the demo's start is never reached while the
    // fade runs.
    EXPECT_EQ(title.counter(), chosen_at);
    EXPECT_EQ(world.main_game.entered, 1);
    world.Frames(40);
    EXPECT_EQ(world.main_game.entered, 1);
    EXPECT_FALSE(world.Switching());

    // Entering again starts the title afresh.
    world.mediator().ChangeComponent(CTitleComp::kName, 0, 0);
    world.Frames(1);
    // The counter has started again from kEnterCounter rather than resuming from chosen_at.
    EXPECT_EQ(title.counter(), CTitleComp::kEnterCounter + 1);
}

}  // namespace
