#include "platform/sdl/sdl_dialogs.h"

#include <SDL.h>

#include <cstdio>

namespace platform::sdl {

namespace {
constexpr const char* kProgramName = "vemu";
}  // namespace

std::string MessageLogLine(const std::string& text, const std::string& caption,
                           const std::string& detail) {
    std::string line = kProgramName;
    // A box captioned with the program's name, or with nothing, adds no word to the line.
    if (!caption.empty() && caption != kProgramName) line += ": " + caption;
    line += ": " + text;
    if (!detail.empty()) line += ": " + detail;
    return line;
}

void SdlDialogs::ShowMessageBox(const std::string& text, const std::string& caption,
                                const std::string& detail) {
    std::fprintf(stderr, "%s\n", MessageLogLine(text, caption, detail).c_str());
    if (window_.HasDisplay())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                                 window_.handle());
}

}  // namespace platform::sdl
