// The settings file as the tests of the play folder make and read it: as text, by its mode and
// its links, and as the game's headless backend is given it.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"
#include "tests/support/play_harness.h"

namespace settings_files {

// The whole file as text; "(unreadable)" when it cannot be read.
std::string ReadText(const std::string& path);
// Writes the file whole and gives it `mode`.
void WriteText(const std::string& path, const std::string& text, mode_t mode = 0644);
mode_t ModeOf(const std::string& path);
// What the symbolic link at `path` says, "" when no link is there.
std::string LinkAt(const std::string& path);
// The settings file as a link, `link_text`, into the player's dotfiles folder beside the config
// folder; with `text`, the file "vemu.ini" there holds it in `mode`.
void LinkIntoDotfiles(const std::string& config, const std::string& link_text,
                      const std::string* text = nullptr, mode_t mode = 0644);
// The names in `folder` that begin with `prefix`, sorted.
std::vector<std::string> NamesStarting(const std::string& folder, const std::string& prefix);
int Count(const std::string& text, const std::string& part);
// Quits with Esc, as a player does, and gives the lines the quit said of the settings.
std::vector<std::string> QuitAndHearTheSettings(play_test::PlayHarness& play);
// The game reading its settings from `path`, as the desktop backend does.
std::function<void(platform::headless::HeadlessBackend&)> SettingsAt(const std::string& path);

}  // namespace settings_files
