/*
 * Helpers shared by the settings play tests: they lay out a config folder with given text, modes
 * and links, read back what stands there afterwards, and quit the game while collecting only its
 * settings lines. The setup helpers fail through gtest assertions inside void functions, so
 * callers wrap them in ASSERT_NO_FATAL_FAILURE to stop a case whose folder could not be made.
 * SettingsAt is handed to the harness so that its backend keeps its settings at the given path.
 */
#include "tests/play/settings_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "game/shell/main_frame.h"
#include "platform/common/ini_settings.h"
#include "platform/files.h"
#include "platform/virtual_keys.h"

namespace settings_files {

std::string ReadText(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    // On a failed read the text "(unreadable)" is returned instead, so failure messages show that
    // the file could not be read.
    if (!platform::ReadWholeFile(path, bytes)) return "(unreadable)";
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text, mode_t mode) {
    ASSERT_TRUE(platform::WriteWholeFile(path, text.data(), text.size()));
    // chmod runs after the write so the file gets exactly the mode asked for; unlike the mode a
    // file is created with, chmod is not reduced by the umask.
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    // The mask 07777 keeps the permission bits and the set-id and sticky bits and drops the file
    // type. stat follows links, so a link reports its target's mode, and a path that cannot be
    // stat'ed gives 0.
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

std::string LinkAt(const std::string& path) {
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
    // readlink does not NUL-terminate, so only the first n bytes are used; a path that is not a
    // link gives "".
    return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : "";
}

void LinkIntoDotfiles(const std::string& config, const std::string& link_text,
                      const std::string* text, mode_t mode) {
    ASSERT_TRUE(platform::MakeDirectories(config + "/dotfiles"));
    // With a null text only the link is made, leaving its target missing.
    if (text) WriteText(config + "/dotfiles/vemu.ini", *text, mode);
    ASSERT_EQ(::symlink(link_text.c_str(), (config + "/vemu/vemu.ini").c_str()), 0);
}

std::vector<std::string> NamesStarting(const std::string& folder, const std::string& prefix) {
    std::vector<std::string> names;
    for (const std::string& name : platform::FolderEntries(folder))
        if (name.starts_with(prefix)) names.push_back(name);
    // Sorted, so the comparisons do not depend on the order in which the folder lists its entries.
    std::sort(names.begin(), names.end());
    return names;
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // Searching again from at + 1 counts overlapping matches too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

std::vector<std::string> QuitAndHearTheSettings(play_test::PlayHarness& play) {
    const std::size_t lines_before = play.DebugLines().size();
    play.PressKey(platform::vk::kEscape);
    EXPECT_EQ(play.app().frame()->exit_code(), 0);
    std::vector<std::string> said;
    for (std::size_t i = lines_before; i < play.DebugLines().size(); ++i)
        if (play.DebugLines()[i].starts_with("settings")) said.push_back(play.DebugLines()[i]);
    return said;
}

std::function<void(platform::headless::HeadlessBackend&)> SettingsAt(const std::string& path) {
    return [path](platform::headless::HeadlessBackend& backend) {
        backend.settings = platform::IniSettings(path);
    };
}

}  // namespace settings_files
