#include "platform/headless/headless_backend.h"

#include <algorithm>

namespace platform::headless {

bool HeadlessWindow::GetMessage(Message& out) {
    std::lock_guard lock(mutex_);
    // Never blocks: an empty queue returns false at once, and a posted quit is only recorded, not
    // queued.
    if (queue_.empty()) return false;
    out = queue_.front();
    queue_.pop_front();
    return true;
}

void HeadlessWindow::PostMessage(const Message& message) {
    std::lock_guard lock(mutex_);
    queue_.push_back(message);
}

void HeadlessWindow::PostQuit(int) {
    std::lock_guard lock(mutex_);
    quit_posted_ = true;
}

std::size_t HeadlessWindow::PendingMessages() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

Rect HeadlessWindow::GetClientRect() const {
    if (full_screen_) return {0, 0, 640, 480};
    // Outer size minus decorations, clamped at 0; with the defaults, 646 x 524 minus 6 x 44 gives
    // 640 x 480.
    return {0, 0, std::max(0, outer_.Width() - non_client_.x),
            std::max(0, outer_.Height() - non_client_.y)};
}

void HeadlessWindow::MoveWindow(const Rect& outer) {
    outer_ = outer;
    ++move_count_;
}

bool HeadlessWindow::SetFullScreen(bool full_screen) {
    full_screen_ = full_screen;
    return true;
}

bool HeadlessWindow::Present(const std::uint32_t* argb, int width, int height) {
    ++present_count_;
    // Kept as a view of the caller's buffer, and kept even when this present then reports a lost
    // device.
    last_frame_ = {argb, static_cast<std::size_t>(width) * height};
    if (lose_next_present_) {
        lose_next_present_ = false;
        return false;
    }
    return true;
}

void HeadlessWindow::BeginInputPoll() {
    // Presses since the last poll become what this poll reads, so a key held and let go before the
    // poll still reads as down until the next one.
    keys_polled_.swap(keys_pressed_);
    keys_pressed_.clear();
    for (int which = 0; which < 2; ++which) {
        mouse_polled_[which] = mouse_pressed_[which];
        mouse_pressed_[which] = false;
    }
}

bool HeadlessWindow::IsKeyDown(int virtual_key) const {
    return keys_.count(virtual_key) != 0 || keys_polled_.count(virtual_key) != 0;
}

bool HeadlessWindow::IsMouseButtonDown(int which) const {
    return which >= 0 && which < 2 && (mouse_[which] || mouse_polled_[which]);
}

void HeadlessWindow::HoldKey(int virtual_key, bool held) {
    if (held) {
        // insert reports true only for a key not already held, so repeated holds of a held key are
        // not new presses.
        if (keys_.insert(virtual_key).second) keys_pressed_.insert(virtual_key);
    } else {
        keys_.erase(virtual_key);
    }
}

void HeadlessWindow::HoldMouseButton(int which, bool held) {
    if (which < 0 || which >= 2) return;
    if (held && !mouse_[which]) mouse_pressed_[which] = true;
    mouse_[which] = held;
}

unsigned ManualTimers::SetEvent(unsigned period_ms, std::function<void()> callback) {
    // With -1 nothing fails; with 2, two calls succeed and the third returns 0, leaving the
    // countdown at -1. The countdown runs before the argument checks, so invalid calls use up a
    // turn too.
    if (fail_countdown_ >= 0 && fail_countdown_-- == 0) return 0;
    if (period_ms == 0 || !callback) return 0;
    const unsigned id = next_id_++;
    timers_[id] = Timer{period_ms, now_ + period_ms, std::move(callback)};
    return id;
}

void ManualTimers::KillEvent(unsigned id) { timers_.erase(id); }

void ManualClock::Advance(std::uint32_t ms) {
    const std::uint64_t end = now_ + ms;
    for (;;) {
        // The earliest due tick; at equal deadlines the faster timer fires first (a frame tick
        // due at the same moment as a rate tick lands in the period it closes), then the older.
        unsigned due_id = 0;
        // Starting past `end` admits only ticks due by `end`; ids start at 1, so due_id 0 means
        // none is due.
        std::uint64_t due = end + 1;
        unsigned due_period = 0;
        for (const auto& [id, timer] : timers_.timers_) {
            // Timers are visited in ascending id order, so at equal deadline and period the lower
            // id, the older timer, is kept.
            if (timer.next < due || (timer.next == due && timer.period < due_period)) {
                due = timer.next;
                due_id = id;
                due_period = timer.period;
            }
        }
        if (due_id == 0) break;
        now_ = due;
        timers_.now_ = due;
        auto& timer = timers_.timers_.at(due_id);
        // A timer fires once per period passed: advancing 50 ms fires a 20 ms timer at 20 and at
        // 40.
        timer.next += timer.period;
        auto callback = timer.callback;  // the callback may kill its own timer
        callback();
    }
    // The clock lands on `end` even when no tick fell there.
    now_ = end;
    timers_.now_ = end;
}

bool PulledAudioDevice::Open(const AudioFormat& wanted, RenderCallback render) {
    if (fail_next_) {
        fail_next_ = false;
        return false;
    }
    format_ = wanted;
    render_ = std::move(render);
    open_ = true;
    return true;
}

void PulledAudioDevice::Close() {
    open_ = false;
    render_ = nullptr;
}

std::vector<float> PulledAudioDevice::Pull(int frames) {
    // frames x channels zeroed samples; zero or negative frames give an empty buffer and no
    // render.
    std::vector<float> out(static_cast<std::size_t>(std::max(0, frames)) * format_.channels, 0.0f);
    if (open_ && render_ && frames > 0) render_(out.data(), frames);
    return out;
}

bool ScriptedFileFaults::NextCall(char kind) {
    trace.push_back(kind);
    const int call = calls++;
    if (call == kill_call_) killed = true;
    // Only the scripted failing call, while the program still lives, reports the chosen errno;
    // every other refusal reports EIO.
    refusal_error_ = call == fail_call_ && !killed ? fail_call_error_ : EIO;
    return !killed && call != fail_call_;
}

std::size_t ScriptedFileFaults::AllowWrite(std::size_t bytes) {
    // Read before NextCall raises `calls`, so it compares the number this write is about to take.
    const bool dies_here = !killed && calls == kill_call_;
    if (!NextCall('w')) return dies_here ? bytes / 2 : 0;
    std::size_t allowed = bytes;
    // With a budget of 100 and a 150-byte write, 100 pass, ENOSPC is reported, and later writes
    // get 0.
    if (write_budget_ >= 0) {
        allowed = static_cast<std::size_t>(
            std::min<std::int64_t>(write_budget_, static_cast<std::int64_t>(bytes)));
        write_budget_ -= static_cast<std::int64_t>(allowed);
        if (allowed < bytes) refusal_error_ = ENOSPC;
    }
    bytes_written += allowed;
    return allowed;
}

bool ScriptedFileFaults::Allow(int& countdown, int& counter) {
    ++counter;
    if (countdown < 0) return true;
    // A countdown of n lets n calls pass and fails the next; the counter counts every call.
    if (countdown-- > 0) return true;
    return false;  // countdown is now -1: only this one fails
}

HeadlessBackend::HeadlessBackend() {
    services_.window = &window;
    services_.timers = &timers;
    services_.clock = &clock;
    services_.settings = &settings;
    services_.dialogs = &dialogs;
    services_.shell = &shell;
    services_.debug = &debug;
    services_.audio = &audio;
    services_.joystick = &joystick;
    services_.file_faults = &file_faults;
    services_.folders = {".", "./user-data", "./user-config", {}};
}

HeadlessBackend::~HeadlessBackend() {
    if (installed_) platform::Install(previous_);
}

void HeadlessBackend::Install() {
    // Taken only on the first Install, so installing twice never records this backend as its own
    // predecessor.
    if (!installed_) previous_ = platform::IsInstalled() ? &platform::Current() : nullptr;
    platform::Install(&services_);
    installed_ = true;
}

}  // namespace platform::headless
