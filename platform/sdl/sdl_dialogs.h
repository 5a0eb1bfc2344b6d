// Message boxes over the SDL window, each also a line on stderr: the log of a player who
// started the game from a console, and the only place it can be read when no window can show it.
#pragma once

#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_window.h"

namespace platform::sdl {

class SdlDialogs : public Dialogs {
public:
    explicit SdlDialogs(SdlWindow& window) : window_(window) {}
    void ShowMessageBox(const std::string& text, const std::string& caption,
                        const std::string& detail) override;
    void Beep() override {}

private:
    SdlWindow& window_;
};

// A box's line on stderr: "vemu: <caption>: <text>", then ": <detail>" when there is one. The
// line starts with the program's name, so a caption that is that name is not said again.
std::string MessageLogLine(const std::string& text, const std::string& caption,
                           const std::string& detail);

}  // namespace platform::sdl
