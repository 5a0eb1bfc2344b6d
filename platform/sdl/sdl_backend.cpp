/*
 * Starts SDL, builds the desktop services in one owned block, and lends their addresses to
 * services_ for platform::Install. Open must succeed before Install is called, since services_
 * holds nothing until then. Teardown runs in the reverse order: uninstall, then destroy the parts,
 * then quit SDL, so every part is gone before SDL shuts down.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <cstdio>

#include "platform/common/desktop.h"
#include "platform/common/font_face.h"
#include "platform/common/ini_settings.h"
#include "platform/common/thread_timers.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_dialogs.h"
#include "platform/sdl/sdl_joystick.h"
#include "platform/sdl/sdl_window.h"

namespace platform::sdl {

// Members are built in declaration order, so folders must come before settings, which reads
// folders.config, and window before dialogs, which keeps a reference to it.
struct SdlBackend::Parts {
    Folders folders = DiscoverFolders();
    SdlWindow window;
    ThreadTimers timers;
    SystemClock clock;
    IniSettings settings{folders.config + "/vemu.ini"};
    SdlDialogs dialogs{window};
    XdgShell shell;
    StderrDebugSink debug;
    SdlAudioDevice audio;
    SdlJoystick joystick;
};

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    // Uninstalls before the parts are freed, so the installed services never point at destroyed
    // objects.
    if (installed_) platform::Install(nullptr);
    parts_.reset();
    if (SDL_WasInit(0)) SDL_Quit();
}

bool SdlBackend::Open(int client_width, int client_height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "vemu: cannot start SDL: %s\n", SDL_GetError());
        return false;
    }
    parts_ = std::make_unique<Parts>();
    // On failure, parts_ stays allocated and services_ stays empty; the destructor still frees the
    // parts and quits SDL.
    if (!parts_->window.Create(client_width, client_height)) return false;
    services_.window = &parts_->window;
    services_.timers = &parts_->timers;
    services_.clock = &parts_->clock;
    services_.settings = &parts_->settings;
    services_.dialogs = &parts_->dialogs;
    services_.shell = &parts_->shell;
    services_.debug = &parts_->debug;
    services_.audio = &parts_->audio;
    services_.joystick = &parts_->joystick;
    services_.folders = parts_->folders;
    services_.fonts = FindJapaneseFonts();
    // Found fonts are marked as required rather than optional.
    services_.fonts.required = true;
    return true;
}

void SdlBackend::Install() {
    platform::Install(&services_);
    installed_ = true;
}

}  // namespace platform::sdl
