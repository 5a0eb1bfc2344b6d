// The frame window: its clock, keys, window events, settings and shutdown, driven through the
// headless backend's clock and message queue.
#include "game/shell/main_frame.h"

#include <gtest/gtest.h>

#include "engine/framework/game_mediator.h"
#include "engine/sound/direct_show.h"
#include "game/shell/main_menu.h"
#include "tests/support/engine_world.h"

namespace {

using testing_support::EngineWorld;
using testing_support::Utf8;

// Counts each lifecycle call the frame makes. Update asks the mediator for the deferred start on
// the update whose count equals request_deferred_start_at; the default of -1 never matches,
// because the count is at least 1.
class CountingComponent : public CQZGameComponent {
public:
    explicit CountingComponent(const char* name) { SetName(name); }
    void Initialize() override { ++initializations; }
    void Finalize() override { ++finalizations; }
    void Update() override {
        ++updates;
        if (request_deferred_start_at == updates) mediator_->RequestDeferredStart();
    }
    void OnReset() override { ++resets; }
    bool OnCommand() override {
        ++commands;
        return true;
    }
    int initializations = 0, finalizations = 0, updates = 0, resets = 0, commands = 0;
    int request_deferred_start_at = -1;
};

class MainFrameTest : public ::testing::Test {
protected:
    // The frame is built on first use, with the logo first and the game and title as the others,
    // so a test can set up the backend before construction.
    CMainFrame& Frame() {
        if (!frame_)
            frame_ = std::make_unique<CMainFrame>(CMainFrame::Components{&logo, {&game, &title}});
        return *frame_;
    }
    // Runs the two start steps in order and passes on StartGame's result.
    bool Start() {
        Frame().PreCreateWindow();
        return Frame().StartGame();
    }
    // Handles every queued message, as the message loop does.
    void Pump() {
        platform::Message message;
        while (world.backend.window.GetMessage(message)) Frame().OnMessage(message);
    }
    // Lets the clock run, handling the messages after every millisecond, like a window that
    // keeps up.
    void RunFor(unsigned ms) {
        for (unsigned i = 0; i < ms; ++i) {
            // Advancing one millisecond at a time handles each timer message in the millisecond it
            // was queued, so ticks never pile up the way TickPolicy makes them.
            world.backend.clock.Advance(1);
            Pump();
        }
    }
    // -12345 marks a key that was never written.
    int Setting(const char* key) { return world.backend.settings.GetInt("Vemu", key, -12345); }

    EngineWorld world;
    CountingComponent logo{"LogoComp"}, game{"VemuComp"}, title{"TitleComp"};
    std::unique_ptr<CMainFrame> frame_;
};

// A frame comes every 20 ms, so 1000 ms gives 50 logo updates; until the deferred start, only the
// logo is initialised.
TEST_F(MainFrameTest, StartsWithTheLogoAndRunsFiftyFramesASecond) {
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Frame().is_started());
    EXPECT_EQ(logo.initializations, 1);
    EXPECT_EQ(game.initializations, 0);
    EXPECT_EQ(world.runtime.mediator.GetCurrentComponent(), &logo);
    RunFor(1000);
    EXPECT_EQ(logo.updates, 50);
    EXPECT_EQ(world.runtime.mediator.GetFps(), 50);
}

// The rate read every 100 ms is already 50 in the first period.
TEST_F(MainFrameTest, FirstRateReadingsAreFifty) {
    ASSERT_TRUE(Start());
    for (int period = 0; period < 3; ++period) {
        RunFor(100);
        EXPECT_EQ(world.runtime.mediator.GetFps(), 50) << "period " << period;
    }
}

// Ticks that pile up while the window thread is busy: only those handled while fewer than 10
// are pending run a frame, and only the first one after the clock moved is drawn.
TEST_F(MainFrameTest, TickPolicy) {
    struct Case {
        int queued_ticks;
        int frames_run;
        int frames_drawn;
    } cases[] = {{1, 1, 1}, {9, 9, 1}, {10, 10, 1}, {12, 10, 1}};
    ASSERT_TRUE(Start());
    for (const Case& c : cases) {
        const int updates = logo.updates;
        const int presents = world.backend.window.PresentCount();
        // Each tick is 20 ms, so this queues queued_ticks ticks before any is handled; with 12
        // queued, 10 run a frame and 2 are dropped.
        world.backend.clock.Advance(20 * c.queued_ticks);
        // Drop the rate ticks: they draw nothing.
        Pump();
        EXPECT_EQ(logo.updates - updates, c.frames_run) << c.queued_ticks << " ticks";
        // However many frames run, each pump presents only once.
        EXPECT_EQ(world.backend.window.PresentCount() - presents, c.frames_drawn) << c.queued_ticks;
        // No tick is left pending, so each case starts from an empty queue.
        EXPECT_EQ(Frame().pending_ticks(), 0);
    }
}

TEST_F(MainFrameTest, NoFrameWhileSuspendedInactiveOrAfterQuit) {
    ASSERT_TRUE(Start());
    // While the mediator is suspended, 100 ms run no frames.
    world.runtime.mediator.SetSuspended(true);
    RunFor(100);
    EXPECT_EQ(logo.updates, 0);
    world.runtime.mediator.SetSuspended(false);

    // An inactive window also runs none; once reactivated, 100 ms runs 5 frames, one every 20 ms.
    Frame().OnMessage(platform::Message::MakeActivate(false));
    RunFor(100);
    EXPECT_EQ(logo.updates, 0);
    EXPECT_FALSE(Frame().is_active());
    Frame().OnMessage(platform::Message::MakeActivate(true));
    RunFor(100);
    EXPECT_EQ(logo.updates, 5);

    // Ticks queued before the quit find the counter at 1000 and run nothing.
    world.backend.clock.Advance(60);
    Frame().OnMessage(platform::Message::MakeKey(platform::vk::kEscape));
    EXPECT_TRUE(world.backend.window.QuitPosted());
    Pump();
    EXPECT_EQ(logo.updates, 5);
    // The quit also removes every timer.
    EXPECT_EQ(world.backend.timers.Count(), 0u);
}

TEST_F(MainFrameTest, DeferredStartInitialisesTheOtherComponentsOnce) {
    // The logo asks for the deferred start on its third update, 60 ms in, well inside the 200 ms
    // run.
    logo.request_deferred_start_at = 3;
    ASSERT_TRUE(Start());
    RunFor(200);
    EXPECT_EQ(game.initializations, 1);
    EXPECT_EQ(title.initializations, 1);
    EXPECT_EQ(logo.initializations, 1);
    // After the deferred start the mediator is not suspended and input is not locked.
    EXPECT_FALSE(world.runtime.mediator.IsSuspended());
    EXPECT_FALSE(world.runtime.input.IsLocked());
}

TEST_F(MainFrameTest, FreshSettingsGiveA640By480ClientArea) {
    // Decorations other than the ones the default size was made for: the window is corrected.
    world.backend.window.SetNonClientSize(10, 60);
    ASSERT_TRUE(Start());
    EXPECT_EQ(world.backend.window.GetClientRect(), (platform::Rect{0, 0, 640, 480}));
    EXPECT_EQ(Frame().window_rect(), (platform::Rect{0, 0, 650, 540}));
    // The default keys are Z for button 0 and V for button 3.
    EXPECT_EQ(Frame().button_key(0), 'Z');
    EXPECT_EQ(Frame().button_key(3), 'V');

    // Quit writes the window and sound settings; x and y stay 0 because the window was never
    // moved.
    Frame().Quit();
    EXPECT_EQ(Setting("x"), 0);
    EXPECT_EQ(Setting("y"), 0);
    EXPECT_EQ(Setting("cx"), 650);
    EXPECT_EQ(Setting("cy"), 540);
    EXPECT_EQ(Setting("Window"), 1);
    EXPECT_EQ(Setting("Wave"), 1);
    EXPECT_EQ(Setting("Midi"), 1);
    EXPECT_EQ(Setting("bgm_vol"), 100);
    EXPECT_EQ(Setting("sound_vol"), 100);
    // Read but never written.
    EXPECT_EQ(Setting("button1"), -12345);
}

TEST_F(MainFrameTest, StoredSettingsAreUsed) {
    world.backend.settings.WriteInt("Vemu", "x", 30);
    world.backend.settings.WriteInt("Vemu", "y", 40);
    // The stored key button1 sets button 0, so the setting names count buttons from 1.
    world.backend.settings.WriteInt("Vemu", "button1", 'A');
    world.backend.settings.WriteInt("Vemu", "bgm_vol", 55);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().window_rect().left, 30);
    EXPECT_EQ(Frame().button_key(0), 'A');
    // bgm_vol becomes the DirectShow player's volume.
    EXPECT_EQ(world.runtime.show.GetVolume(), 55.0);
}

TEST_F(MainFrameTest, KeysActOnceAndRepeatsAreIgnored) {
    ASSERT_TRUE(Start());
    using platform::Message;
    Frame().OnMessage(Message::MakeKey(platform::vk::kF2));
    // The second argument marks a repeat, and the repeated F2 does not reset again.
    Frame().OnMessage(Message::MakeKey(platform::vk::kF2, true));
    Frame().OnMessage(Message::MakeKey(platform::vk::kF4));
    Frame().OnMessage(Message::MakeKey(platform::vk::kF3, true));
    Frame().OnMessage(Message::MakeKey(platform::vk::kEscape, true));
    Frame().OnMessage(Message::MakeKey(platform::vk::kF1, true));
    // F2 reset the logo once, F4 called OnCommand once, and the repeats of F3, Escape and F1 did
    // nothing.
    EXPECT_EQ(logo.resets, 1);
    EXPECT_EQ(logo.commands, 1);
    EXPECT_FALSE(world.backend.window.IsFullScreen());
    EXPECT_FALSE(world.backend.window.QuitPosted());
    // The same keys without the repeat flag do act: F3 goes full screen and F1 posts the quit.
    Frame().OnMessage(Message::MakeKey(platform::vk::kF3));
    EXPECT_TRUE(world.backend.window.IsFullScreen());
    Frame().OnMessage(Message::MakeKey(platform::vk::kF1));
    EXPECT_TRUE(world.backend.window.QuitPosted());
}

TEST_F(MainFrameTest, MaximisingSwitchesToFullScreen) {
    ASSERT_TRUE(Start());
    // Each maximise toggles the mode; the second one returns to a window with its 640 by 480
    // client area.
    Frame().OnMessage(platform::Message::Make(platform::MessageKind::Maximize));
    EXPECT_TRUE(world.backend.window.IsFullScreen());
    Frame().OnMessage(platform::Message::Make(platform::MessageKind::Maximize));
    EXPECT_FALSE(world.backend.window.IsFullScreen());
    EXPECT_EQ(world.backend.window.GetClientRect(), (platform::Rect{0, 0, 640, 480}));
}

TEST_F(MainFrameTest, MovesPartlyOffTheTopOrLeftAreNotStored) {
    ASSERT_TRUE(Start());
    struct Case {
        platform::Rect moved_to;
        bool stored;
    } cases[] = {
        {{100, 50, 746, 574}, true}, {{-5, 50, 641, 574}, false}, {{100, -1, 746, 523}, false}};
    // A move is stored only when left and top are both at least 0; a left of -5 or a top of -1
    // keeps the rect from before.
    for (const Case& c : cases) {
        const platform::Rect before = Frame().window_rect();
        world.backend.window.MoveWindow(c.moved_to);
        Frame().OnMessage(platform::Message::Make(platform::MessageKind::Move));
        EXPECT_EQ(Frame().window_rect(), c.stored ? c.moved_to : before);
    }
}

TEST_F(MainFrameTest, WheelNotchesBecomeThreeStepsEach) {
    ASSERT_TRUE(Start());
    // 120 units make 3 steps: -120 gives -3, and 100 gives 2.5, which comes out as 2.
    Frame().OnMessage(platform::Message::MakeWheel(-120));
    EXPECT_EQ(world.runtime.mouse.GetWheel(), -3);
    Frame().OnMessage(platform::Message::MakeWheel(100));
    EXPECT_EQ(world.runtime.mouse.GetWheel(), 2);
}

TEST_F(MainFrameTest, MenuCommandsOpenTheManualAndPages) {
    // The manual path is the game folder with manual/index.html appended.
    world.backend.services().folders.game = "/games/vemu";
    ASSERT_TRUE(Start());
    Frame().OnMessage(platform::Message::MakeCommand(main_menu::kManual));
    ASSERT_EQ(world.backend.shell.opened.size(), 1u);
    EXPECT_EQ(world.backend.shell.opened[0], "/games/vemu/manual/index.html");
    // With the shell failing, each command shows a box: the pages share one text and the manual
    // has another.
    world.backend.shell.succeed = false;
    Frame().OnMessage(platform::Message::MakeCommand(main_menu::kProductPage));
    ASSERT_EQ(world.backend.dialogs.boxes.size(), 1u);
    EXPECT_EQ(world.backend.dialogs.boxes[0].text, Utf8(u8"ウェブ起動できません"));
    Frame().OnMessage(platform::Message::MakeCommand(main_menu::kManual));
    EXPECT_EQ(world.backend.dialogs.boxes.back().text, Utf8(u8"ファイルが開けません"));
}

// The box keeps its few words; its line in the log names what could not be opened, and why.
TEST_F(MainFrameTest, ADocumentThatCannotBeOpenedIsNamedWithItsReasonForTheLog) {
    world.backend.services().folders.game = "/games/vemu";
    ASSERT_TRUE(Start());
    world.backend.shell.succeed = false;
    // The box's detail is the document, a colon and then the shell's reason.
    world.backend.shell.failure_reason = "xdg-open not found";
    const struct {
        int command;
        std::string text, document;
    } cases[] = {
        {main_menu::kManual, Utf8(u8"ファイルが開けません"), "/games/vemu/manual/index.html"},
        {main_menu::kProductPage, Utf8(u8"ウェブ起動できません"), main_menu::kProductPageAddress},
        {main_menu::kMakerPage, Utf8(u8"ウェブ起動できません"), main_menu::kMakerPageAddress},
    };
    for (const auto& c : cases) {
        world.backend.dialogs.boxes.clear();
        Frame().OnMessage(platform::Message::MakeCommand(c.command));
        ASSERT_EQ(world.backend.dialogs.boxes.size(), 1u) << c.document;
        const platform::MessageBoxRecord& box = world.backend.dialogs.boxes[0];
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.caption, "vemu");
        EXPECT_EQ(box.detail, c.document + ": xdg-open not found");
    }
    // The shell was asked for all three documents even though each one failed.
    EXPECT_EQ(world.backend.shell.opened.size(), 3u);
}

TEST_F(MainFrameTest, AFrameTimerThatCannotBeMadeFailsTheStart) {
    world.backend.timers.FailNextSetEvent(1);  // the rate timer works, the frame timer fails
    EXPECT_FALSE(Start());
    ASSERT_EQ(world.backend.dialogs.boxes.size(), 1u);
    // A failed frame timer makes StartGame return false after showing the timer box.
    EXPECT_EQ(world.backend.dialogs.boxes[0].text, Utf8(u8"タイマ異常"));
}

TEST_F(MainFrameTest, ARateTimerThatCannotBeMadeIsOnlyReported) {
    // Only the rate timer fails: the start goes on, one box is shown, and frames still run 5 per
    // 100 ms.
    world.backend.timers.FailNextSetEvent();
    EXPECT_TRUE(Start());
    EXPECT_EQ(world.backend.dialogs.boxes.size(), 1u);
    RunFor(100);
    EXPECT_EQ(logo.updates, 5);
}

TEST_F(MainFrameTest, ShutdownTwiceFinalisesOnce) {
    ASSERT_TRUE(Start());
    // Quit finalises each component once; the game component, never initialised in this test, is
    // finalised too, and the later reset adds no second round.
    Frame().Quit();
    EXPECT_EQ(logo.finalizations, 1);
    frame_.reset();  // the destructor shuts down again
    EXPECT_EQ(logo.finalizations, 1);
    EXPECT_EQ(game.finalizations, 1);
}

TEST_F(MainFrameTest, ALostDeviceSwitchesTheScreenModeAtTheEndOfThatFrame) {
    ASSERT_TRUE(Start());
    // A device lost on a present switches to full screen by the end of that 20 ms frame.
    world.backend.window.LoseDeviceOnNextPresent();
    RunFor(20);
    EXPECT_TRUE(world.backend.window.IsFullScreen());
}

}  // namespace
