/*
 * Routes the engine's message boxes, beeps, debug text, clocks, random numbers and shell opens to
 * the installed platform backend, and converts CP932 text to UTF-8 where it leaves. Message boxes
 * share g_gathering_depth and g_held with GatheredMessages: while any gatherer is alive,
 * ShowMessageBox only queues. When the outermost gatherer is destroyed, it shows the queue by
 * calling ShowMessageBox again, once the depth is back at zero.
 */
#include "engine/common/system.h"

#include <vector>

#include "engine/common/game_path.h"
#include "engine/common/sjis.h"
#include "platform/crt_random.h"
#include "platform/platform.h"

namespace {

// One queued box. Its log_detail grows as further boxes with the same text arrive.
struct HeldMessage {
    std::string text, caption, log_detail;
};

// The number of live GatheredMessages. Nested gatherers only raise it, so only the outermost
// destructor shows anything.
int g_gathering_depth = 0;
std::vector<HeldMessage> g_held;

}  // namespace

void ShowMessageBox(const char* text, const char* caption, const std::string& log_detail) {
    HeldMessage message{text ? text : "", caption ? caption : "", log_detail};
    if (g_gathering_depth > 0) {
        // The same words are said once; what each says only to the log is kept.
        for (HeldMessage& held : g_held) {
            // Boxes are matched on text alone, so a repeat with a different caption keeps the
            // first caption.
            if (held.text != message.text) continue;
            // A detail is added only if it is not already contained: held "a.bmp" plus new "b.bmp"
            // gives "a.bmp; b.bmp", and a second "a.bmp" changes nothing.
            if (!message.log_detail.empty() &&
                held.log_detail.find(message.log_detail) == std::string::npos)
                held.log_detail += (held.log_detail.empty() ? "" : "; ") + message.log_detail;
            return;
        }
        g_held.push_back(std::move(message));
        return;
    }
    platform::Current().dialogs->ShowMessageBox(sjis::ToUtf8(message.text),
                                                sjis::ToUtf8(message.caption), message.log_detail);
}

GatheredMessages::GatheredMessages() { ++g_gathering_depth; }

GatheredMessages::~GatheredMessages() {
    // The depth drops first. An inner gatherer returns here, and so does an outermost one with
    // nothing held.
    if (--g_gathering_depth > 0 || g_held.empty()) return;
    // The queue is moved out before anything is shown, so the ShowMessageBox calls below run at
    // depth 0 and reach the dialog instead of queueing again.
    std::vector<HeldMessage> held = std::move(g_held);
    g_held.clear();
    if (held.size() == 1) {
        ShowMessageBox(held[0].text.c_str(), held[0].caption.c_str(), held[0].log_detail);
        return;
    }
    std::string text, log_detail;
    for (const HeldMessage& message : held) {
        // Texts go one per line, and details are joined with "; ", skipping empty ones. For
        // example, texts A and B with details "x" and "" give "A\nB" and "x".
        if (!text.empty()) text += '\n';
        text += message.text;
        if (message.log_detail.empty()) continue;
        if (!log_detail.empty()) log_detail += "; ";
        log_detail += message.log_detail;
    }
    ShowMessageBox(text.c_str(), "Error", log_detail);
}

void Beep() { platform::Current().dialogs->Beep(); }

void DebugOutput(const char* text) {
    platform::Current().debug->Write(sjis::ToUtf8(text ? text : ""));
}

void DebugOutput(const std::string& text) { DebugOutput(text.c_str()); }

std::uint32_t TimeGetTime() { return platform::Current().clock->Milliseconds(); }

std::int64_t WallClockSeconds() { return platform::Current().clock->WallSeconds(); }

void Srand(std::uint32_t seed) { platform::Srand(seed); }

int Rand() { return platform::Rand(); }

ShellOpenResult ShellOpen(const char* target) {
    const std::string name = target ? target : "";
    // Anything containing "://" is handed over unchanged as an address; everything else is
    // resolved as a game file name.
    const bool is_address = name.find("://") != std::string::npos;
    const std::string document = is_address ? name : gamepath::Resolve(name);
    const platform::Shell::Result result = platform::Current().shell->Open(document);
    if (result.opened) return {true, {}};
    return {false, document + ": " + result.reason};
}
