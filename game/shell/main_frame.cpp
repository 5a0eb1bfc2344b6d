/*
 * Runs the game's window: it reads the saved frame settings, starts graphics and the components,
 * and drives frames from timer messages. The frame timer counts each tick in pending_ticks_ before
 * posting it, and OnTimer runs FrameStep only while that backlog is small. The rate timer turns
 * the frames drawn per period into a ring whose sum is reported as the fps. Sound, music and input
 * start later, when the mediator's Run returns 1. Shutdown runs once; it writes the settings back
 * and then releases every device.
 */
#include "game/shell/main_frame.h"

#include "engine/common/system.h"
#include "engine/framework/devices.h"
#include "engine/framework/game_mediator.h"
#include "engine/framework/mouse_event.h"
#include "engine/graphics/direct_graphics.h"
#include "engine/input/direct_input.h"
#include "engine/sound/direct_music.h"
#include "engine/sound/direct_show.h"
#include "engine/sound/direct_sound.h"
#include "game/shell/about_dialog.h"
#include "game/shell/frame_settings.h"
#include "game/shell/main_menu.h"

namespace {

// After a quit, ticks still queued find this many pending and run no frame.
constexpr int kTicksAfterQuit = 1000;

// Reads one integer from the frame's settings section, giving key.fallback when the key is absent.
int ReadSetting(const frame_settings::Key& key) {
    return platform::Current().settings->GetInt(frame_settings::kSection, key.name, key.fallback);
}

}  // namespace

CMainFrame::CMainFrame(Components components)
    : window_(platform::Current().window), components_(std::move(components)) {
    // Every slot starts at 5, so the fps reported is not zero before real period counts have
    // filled the ring.
    ring_.fill(5);
    // Stored as 0 or 1; StartOptional later sets them by whether Init succeeded, and Shutdown
    // writes them back.
    sound_started_ = ReadSetting(frame_settings::kWave) != 0 ? 1 : 0;
    music_started_ = ReadSetting(frame_settings::kMidi) != 0 ? 1 : 0;
    window_rect_.left = ReadSetting(frame_settings::kX);
    window_rect_.top = ReadSetting(frame_settings::kY);
    // Right and bottom come from the stored width and height added to the stored position.
    window_rect_.right = window_rect_.left + ReadSetting(frame_settings::kWidth);
    window_rect_.bottom = window_rect_.top + ReadSetting(frame_settings::kHeight);
    // The four button keys are mapped onto kButtonDecide and the three buttons after it by
    // StartInput.
    for (int i = 0; i < 4; ++i) button_keys_[i] = ReadSetting(frame_settings::kButtons[i]);
    for (int i = 0; i < 4; ++i) direction_keys_[i] = ReadSetting(frame_settings::kDirections[i]);

    graphics_ = GetDirectGraphics();
    input_ = GetDirectInput();
    sound_ = GetDirectSound();
    music_ = GetDirectMusic();
    mediator_ = GetGameMediator();
}

CMainFrame::~CMainFrame() { Shutdown(); }

void CMainFrame::PreCreateWindow() {
    window_->MoveWindow(window_rect_);
    window_->SetMenu(main_menu::Build());
}

void CMainFrame::FitClientArea() {
    platform::Rect client = window_->GetClientRect();
    // Nothing moves when the client area already has the wanted size.
    if (client.Width() == kClientWidth && client.Height() == kClientHeight) return;
    const platform::Rect outer = window_rect_;
    // The frame's extra width is kept: with an outer width of 656 and a client width of 640, the
    // new outer width is kClientWidth plus 16. The height works the same way.
    window_->MoveWindow({outer.left, outer.top,
                         outer.left + outer.Width() - client.Width() + kClientWidth,
                         outer.top + outer.Height() - client.Height() + kClientHeight});
    // The rect is read back, so window_rect_ holds what the window system actually applied.
    window_rect_ = window_->GetWindowRect();
}

bool CMainFrame::StartGame() {
    // What the start finds missing or damaged is one message, shown as the start ends.
    GatheredMessages gathered;
    // The seed is the wall-clock seconds times 32767, wrapping in unsigned arithmetic.
    Srand(static_cast<std::uint32_t>(WallClockSeconds()) * 32767u);

    if (windowed_) {
        window_rect_ = window_->GetWindowRect();
        FitClientArea();
    }

    mediator_ = GetGameMediator();
    mouse_ = GetMouseEvent();
    mouse_->SetWindow(window_);

    // Graphics are required; StartGraphics has already shown its message and released the device.
    if (!StartGraphics()) return false;

    // The start component is registered, initialized and made current before the others are
    // registered, so the others are not initialized here; FrameStep initializes them when Run
    // returns 1.
    if (components_.start) {
        mediator_->RegisterComponent(components_.start);
        mediator_->InitializeComponents();
        mediator_->ChangeComponent(components_.start->GetName(), 0, 0);
    } else {
        mediator_->InitializeComponents();
    }
    for (CQZGameComponent* component : components_.others) mediator_->RegisterComponent(component);

    platform::Timers* timers = platform::Current().timers;
    platform::Window* window = window_;
    if (rate_timer_ == 0) {
        rate_timer_ = timers->SetEvent(kRateIntervalMs, [window] {
            window->PostMessage(platform::Message::MakeTimer(kRateTimerId));
        });
        // A missing rate timer only leaves the fps unreported; the start goes on.
        if (rate_timer_ == 0) ShowMessageBox("タイマ異常", "vemu");
    }
    last_frame_end_ = TimeGetTime();
    // Stopping here leaves not_started_ set, so activation, moves and paints stay ignored.
    if (!timers_running_) return false;
    if (frame_timer_ == 0) {
        frame_timer_ = timers->SetEvent(kFrameIntervalMs, [this, window] {
            // The count goes up before the post; OnTimer takes one off for each message handled.
            pending_ticks_.fetch_add(1);
            window->PostMessage(platform::Message::MakeTimer(kFrameTimerId));
        });
        if (frame_timer_ == 0) {
            // Without the frame timer no frame could ever run: say so and give up, instead of
            // reporting a start that leaves a dead window.
            ShowMessageBox("タイマ異常", "vemu");
            timers_running_ = 0;
            return false;
        }
    }
    // From now on OnActivate, OnMove and OnPaint act.
    not_started_ = 0;

    GetDirectShow()->SetVolume(static_cast<double>(ReadSetting(frame_settings::kMusicVolume)));
    sound_->SetVolume(ReadSetting(frame_settings::kSoundVolume));
    return true;
}

bool CMainFrame::StartGraphics() {
    if (!graphics_) graphics_ = GetDirectGraphics();
    // On success a cleared, presented frame shows the window blank before the first game frame.
    if (graphics_->Init(window_, windowed_ != 0)) {
        graphics_->Clear();
        graphics_->BeginScene();
        graphics_->EndScene();
        graphics_->Present();
        return true;
    }
    ShowMessageBox("DirectGraphicsの初期化に失敗", "Error");
    ReleaseGraphics();
    return false;
}

namespace {

// Starts a device that the game can run without: on failure it says so, releases the device
// and clears its started flag.
template <typename Device, typename Release>
bool StartOptional(Device*& device, Device* (*accessor)(), platform::Window** window,
                   const char* failure, std::uint8_t& started, Release release) {
    // The accessor is called only when the device was released before, leaving a null pointer.
    if (!device) device = accessor();
    if (device->Init(window)) {
        started = 1;
        return true;
    }
    ShowMessageBox(failure, "Error");
    // The release callback nulls the member, so the next start fetches the device again.
    release();
    started = 0;
    return false;
}

}  // namespace

bool CMainFrame::StartSound() {
    return StartOptional(sound_, &GetDirectSound, &window_, "DirectSoundの初期化に失敗",
                         sound_started_, [this] { ReleaseSound(); });
}

bool CMainFrame::StartMusic() {
    return StartOptional(music_, &GetDirectMusic, &window_, "DirectMusicの初期化に失敗",
                         music_started_, [this] { ReleaseMusic(); });
}

bool CMainFrame::StartInput() {
    // ToggleFullScreen and OnActivate clear input_started_ to force this Init again.
    if (input_started_) return true;
    if (!input_) input_ = GetDirectInput();
    const bool ok = input_->Init(&window_);
    // The keys are set even when Init failed.
    for (int i = 0; i < 4; ++i) input_->SetKey(kButtonDecide + i, button_keys_[i]);
    input_started_ = ok ? 1 : 0;
    return ok;
}

void CMainFrame::ReleaseGraphics() {
    if (graphics_) graphics_->Release();
    graphics_ = nullptr;
}

void CMainFrame::ReleaseInput() {
    if (input_) input_->Release();
    input_ = nullptr;
}

void CMainFrame::ReleaseSound() {
    if (sound_) sound_->Release();
    sound_ = nullptr;
}

void CMainFrame::ReleaseMusic() {
    if (music_) music_->Release();
    music_ = nullptr;
}

void CMainFrame::OnTimer(int id) {
    if (id == kFrameTimerId) {
        // The count left after this tick: while it is at least kMaxPendingTicks, ticks pass
        // without a frame until the backlog drains. Shutdown sets it to 1000, so every tick still
        // queued is skipped.
        const int pending = pending_ticks_.fetch_sub(1) - 1;
        if (pending < kMaxPendingTicks) {
            const std::uint32_t now = TimeGetTime();
            // A frame is drawn only when at least 1 ms has passed since the last frame ended;
            // otherwise it runs without drawing. A suspended mediator runs no frame.
            if (!mediator_->IsSuspended()) FrameStep(now - last_frame_end_ >= 1);
            last_frame_end_ = TimeGetTime();
        }
    } else if (id == kRateTimerId) {
        // The slot takes this period's drawn-frame count, and the fps is the sum over all the
        // slots, the last ring_.size() periods.
        ring_[ring_index_] = frames_this_period_;
        ring_index_ = (ring_index_ + 1) % ring_.size();
        frames_this_period_ = 0;
        std::uint32_t sum = 0;
        for (std::uint32_t slot : ring_) sum += slot;
        mediator_->SetFps(static_cast<int>(sum));
    }
}

void CMainFrame::FrameStep(bool draw) {
    // An inactive window or a finished shutdown runs no frame.
    if (!active_ || shut_down_) return;
    if (draw) ++frames_this_period_;
    UpdateSystemCursor();
    mediator_->SetRenderFlag(draw);
    const int result = mediator_->Run();
    if (result == 1) {
        // The components load their pictures, sounds and data files here: every file missing
        // or damaged is a line of one message.
        GatheredMessages gathered;
        // Suspended while loading, so ticks that arrive meanwhile run no frame. Every file problem
        // is collected into the one gathered message.
        mediator_->SetSuspended(true);
        StartSound();
        StartMusic();
        StartInput();
        for (CQZGameComponent* component : components_.others) component->Initialize();
        mediator_->SetSuspended(false);
    } else if (result == 2) {
        ToggleFullScreen();
    } else if (result == 3) {
        // Only a component that cannot run asks for this: the start has failed after all.
        Quit(kExitStartFailed);
        return;
    }
    // Runs after every frame, whatever Run returned, except after a quit.
    if (active_ && graphics_) graphics_->RecoverLostDevice();
}

void CMainFrame::UpdateSystemCursor() {
    // Inside the picture only the game's own cursor shows.
    const platform::Point p = window_->GetCursorPos();
    // The client area counts as the pixels from 1 to kClientWidth and from 1 to kClientHeight; the
    // system cursor changes only when the pointer crosses that edge.
    const bool inside = p.x >= 1 && p.x <= kClientWidth && p.y >= 1 && p.y <= kClientHeight;
    if (inside != cursor_hidden_) {
        window_->SetSystemCursorHidden(inside);
        cursor_hidden_ = inside;
    }
}

void CMainFrame::ToggleFullScreen() {
    if (!graphics_) return;
    mediator_->SetSuspended(true);
    graphics_->ToggleFullScreen();
    // Coming back to a window restores the remembered rect and refits the client area; input is
    // started again after every switch.
    if (windowed_ && !graphics_->IsFullScreen()) {
        window_->MoveWindow(window_rect_);
        window_rect_ = window_->GetWindowRect();
        FitClientArea();
    }
    input_started_ = 0;
    StartInput();
    mediator_->SetSuspended(false);
}

void CMainFrame::OnKeyDown(int virtual_key, bool repeat) {
    // Key repeats are ignored, so a held key acts once.
    if (repeat) return;
    switch (virtual_key) {
        case platform::vk::kEscape:
        case platform::vk::kF1:
            Quit();
            break;
        case platform::vk::kF2:
            mediator_->OnReset();
            break;
        case platform::vk::kF3:
            ToggleFullScreen();
            break;
        case platform::vk::kF4:
            mediator_->OnCommand();
            break;
        default:
            break;
    }
}

void CMainFrame::OnActivate(bool active) {
    // Activation is ignored until StartGame has finished.
    if (not_started_) return;
    // Gaining focus restarts input and resumes playback, and losing it pauses playback; a repeated
    // state changes nothing.
    if (!active_ && active) {
        input_started_ = 0;
        StartInput();
        active_ = 1;
        GetDirectShow()->ResumeAll();
    } else if (active_ && !active) {
        active_ = 0;
        GetDirectShow()->PauseAll();
    }
}

void CMainFrame::OnMove() {
    // Moves are not remembered in full screen or before the start.
    if (not_started_ || !graphics_ || graphics_->IsFullScreen()) return;
    const platform::Rect rect = window_->GetWindowRect();
    // A window pushed partly off the top or left edge is not remembered there.
    if (rect.left >= 0 && rect.top >= 0) window_rect_ = rect;
}

void CMainFrame::OnMaximize() { ToggleFullScreen(); }

void CMainFrame::OnPaint() {
    if (!not_started_ && graphics_) graphics_->Present();
}

void CMainFrame::OnMouseWheel(int delta) {
    // The delta is divided by 40 in integer arithmetic: 120 gives 3, and 30 gives 0.
    if (mouse_) mouse_->SetWheel(delta / 40);
}

void CMainFrame::OpenDocument(const char* target, const char* failure_message) {
    const ShellOpenResult result = ShellOpen(target);
    // The failure message carries result.failure as its detail.
    if (!result.opened) ShowMessageBox(failure_message, "vemu", result.failure);
}

void CMainFrame::OnCommand(int id) {
    switch (id) {
        case main_menu::kReset:
            mediator_->OnReset();
            break;
        case main_menu::kFullScreen:
            ToggleFullScreen();
            break;
        case main_menu::kComponentCommand:
            mediator_->OnCommand();
            break;
        case main_menu::kQuit:
            Quit();
            break;
        case main_menu::kManual:
            OpenDocument(main_menu::kManualPath, "ファイルが開けません");
            break;
        case main_menu::kProductPage:
            OpenDocument(main_menu::kProductPageAddress, "ウェブ起動できません");
            break;
        case main_menu::kMakerPage:
            OpenDocument(main_menu::kMakerPageAddress, "ウェブ起動できません");
            break;
        case main_menu::kAbout:
            CAboutDlg().DoModal();
            break;
        default:
            break;
    }
}

void CMainFrame::OnMessage(const platform::Message& message) {
    using platform::MessageKind;
    switch (message.kind) {
        case MessageKind::Timer:
            OnTimer(message.id);
            break;
        case MessageKind::KeyDown:
            OnKeyDown(message.key, message.repeat);
            break;
        case MessageKind::MouseWheel:
            OnMouseWheel(message.wheel_delta);
            break;
        case MessageKind::Activate:
            OnActivate(message.active);
            break;
        case MessageKind::Move:
            OnMove();
            break;
        case MessageKind::Maximize:
            OnMaximize();
            break;
        case MessageKind::Paint:
            OnPaint();
            break;
        case MessageKind::Close:
            Quit();
            break;
        case MessageKind::Command:
            OnCommand(message.id);
            break;
        case MessageKind::DeviceLost:
            break;
    }
}

void CMainFrame::Quit(int exit_code) {
    Shutdown();
    // The exit code is stored after Shutdown, which does not touch it.
    exit_code_ = exit_code;
    window_->PostQuit(exit_code);
}

// Posts the quit without Shutdown; the destructor still runs Shutdown afterwards.
void CMainFrame::FailStart() {
    exit_code_ = kExitStartFailed;
    window_->PostQuit(exit_code_);
}

void CMainFrame::Shutdown() {
    // The destructor runs this again after a quit; the second run must not finalise twice or
    // touch released devices.
    if (shut_down_) return;
    shut_down_ = true;
    mediator_->FinalizeComponents();
    pending_ticks_ = kTicksAfterQuit;
    platform::Timers* timers = platform::Current().timers;
    // The timers are killed and zeroed, so a later StartGame would set them again.
    if (frame_timer_) timers->KillEvent(frame_timer_);
    if (rate_timer_) timers->KillEvent(rate_timer_);
    frame_timer_ = rate_timer_ = 0;

    // One write for all of them, so that a settings file that cannot be written is said once.
    platform::Current().settings->WriteInts(
        frame_settings::kSection,
        {
            {frame_settings::kX.name, window_rect_.left},
            {frame_settings::kY.name, window_rect_.top},
            {frame_settings::kWidth.name, window_rect_.Width()},
            {frame_settings::kHeight.name, window_rect_.Height()},
            {frame_settings::kWindowed, graphics_ && graphics_->IsFullScreen() ? 0 : 1},
            {frame_settings::kWave.name, sound_started_},
            {frame_settings::kMidi.name, music_started_},
            {frame_settings::kMusicVolume.name, static_cast<int>(GetDirectShow()->GetVolume())},
            {frame_settings::kSoundVolume.name, GetDirectSound()->GetVolume()},
        });

    // The devices are released only after the settings write, which reads the volumes through
    // GetDirectShow and GetDirectSound.
    ReleaseSound();
    ReleaseMusic();
    ReleaseInput();
    ReleaseGraphics();
}
