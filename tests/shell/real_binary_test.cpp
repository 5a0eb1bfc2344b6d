// The real program started as a player starts it, on a machine that lacks a display or the
// Japanese fonts: it must end at once with a failure status and say why on stderr, where a
// player started from a console reads it. Only a separate process shows what SDL does then.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "tests/support/engine_world.h"

extern char** environ;

namespace {

using testing_support::TempFolder;
using testing_support::Utf8;

struct Outcome {
    bool ended = false;  // within the time allowed
    int status = -1;
    double seconds = 0;
    std::string err;
};

// How many threads the process runs: the game starts its frame timers' threads only once its
// settings are read and its window is open.
int ThreadsOf(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("Threads:")) return std::atoi(line.c_str() + 8);
    return 0;
}

// Runs the game with the test's environment changed by `changes` (an empty value unsets) and
// its stderr captured; a game still running after `limit_seconds` is killed. With
// `close_after_seconds`, the game is asked to close then, as the desktop asks a window, and
// `meanwhile` runs just before, while the game still runs and once it has started its timers.
Outcome RunGame(const std::map<std::string, std::string>& changes, double limit_seconds,
                double close_after_seconds = -1, const std::function<void()>& meanwhile = {}) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::size_t eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value.empty())
            env.erase(name);
        else
            env[name] = value;
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : entries) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipe_fds[2];
    if (pipe2(pipe_fds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string program = VEMU_BINARY;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe_fds[1]);
    Outcome outcome;
    if (spawned != 0) {
        close(pipe_fds[0]);
        return outcome;
    }
    auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
    };
    const double start = now();
    auto elapsed = [&] { return now() - start; };
    bool open = true;
    bool asked_to_close = false;
    while (open && elapsed() < limit_seconds) {
        if (close_after_seconds >= 0 && !asked_to_close && elapsed() >= close_after_seconds) {
            if (meanwhile) {
                while (ThreadsOf(pid) < 2 && elapsed() < limit_seconds) usleep(10000);
                meanwhile();
            }
            kill(pid, SIGTERM);
            asked_to_close = true;
        }
        pollfd p{pipe_fds[0], POLLIN, 0};
        if (poll(&p, 1, 50) > 0) {
            char buffer[4096];
            const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
            if (n > 0)
                outcome.err.append(buffer, static_cast<std::size_t>(n));
            else
                open = false;
        }
    }
    int status = 0;
    pid_t reaped = waitpid(pid, &status, WNOHANG);
    while (reaped == 0 && elapsed() < limit_seconds) {
        usleep(10000);
        reaped = waitpid(pid, &status, WNOHANG);
    }
    if (reaped == pid) {
        outcome.ended = true;
        outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    outcome.seconds = elapsed();
    close(pipe_fds[0]);
    return outcome;
}

// The player's own folders stay out of it: the settings written at the end go to a test folder.
std::map<std::string, std::string> Sandbox(const TempFolder& folder) {
    return {{"HOME", folder.path()},
            {"XDG_CONFIG_HOME", folder.path() + "/config"},
            {"XDG_DATA_HOME", folder.path() + "/data"}};
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

TEST(RealBinary, WithoutADisplayTheStartFailsAtOnceAndSaysSoOnStderr) {
    TempFolder folder;
    auto env = Sandbox(folder);
    env["DISPLAY"] = "";
    env["WAYLAND_DISPLAY"] = "";
    env["SDL_VIDEODRIVER"] = "";
    const Outcome run = RunGame(env, 10);
    ASSERT_TRUE(run.ended) << "still running after " << run.seconds << " s\n" << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_LT(run.seconds, 5.0);
    EXPECT_EQ(Count(run.err, Utf8(u8"DirectGraphicsの初期化に失敗")), 1) << run.err;
}

TEST(RealBinary, WithTheFontsHiddenTheStartFailsWithOneMessageNamingThePackage) {
    TempFolder folder;
    std::ofstream(folder.path() + "/fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig>\n<dir>" << folder.path()
        << "/no-fonts</dir>\n<cachedir>" << folder.path() << "/cache</cachedir>\n</fontconfig>\n";
    auto env = Sandbox(folder);
    env["FONTCONFIG_FILE"] = folder.path() + "/fonts.conf";
    // The player asked for the driver that shows nothing: the game runs on it.
    env["SDL_VIDEODRIVER"] = "dummy";
    const Outcome run = RunGame(env, 10);
    ASSERT_TRUE(run.ended) << "still running after " << run.seconds << " s\n" << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(Count(run.err, "fonts-ipafont-gothic"), 1) << run.err;
    EXPECT_EQ(Count(run.err, Utf8(u8"DirectGraphicsの初期化に失敗")), 0) << run.err;
}

// Settings the game cannot keep are lost, but said once, and the game still ends as a quit does.
TEST(RealBinary, SettingsThatCannotBeWrittenAreSaidOnceAndTheQuitEndsWell) {
    TempFolder folder;
    auto env = Sandbox(folder);
    // A file where the settings' folder should be.
    std::ofstream(folder.path() + "/config") << "not a folder\n";
    env["SDL_VIDEODRIVER"] = "dummy";
    env["SDL_AUDIODRIVER"] = "dummy";
    const Outcome run = RunGame(env, 60, 4);
    ASSERT_TRUE(run.ended) << "still running after " << run.seconds << " s\n" << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.err, "settings: cannot write " + folder.path() + "/config/vemu/vemu.ini: " +
                                 std::strerror(ENOTDIR) + "; not kept: x="),
              1)
        << run.err;
    EXPECT_EQ(Count(run.err, "settings"), 1) << run.err;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The settings file as a player keeps it: a link into the dotfiles to a file only the player
// may read, written by an editor of another system (a byte-order mark, names in other cases),
// beside what a killed write left. The quit writes through the link and keeps the rest; once
// the player has made the file read-only, the quit leaves it as it is and says so once.
TEST(RealBinary, TheQuitWritesThroughTheSettingsLinkAndLeavesAReadOnlyFile) {
    TempFolder folder;
    auto env = Sandbox(folder);
    env["SDL_VIDEODRIVER"] = "dummy";
    env["SDL_AUDIODRIVER"] = "dummy";
    const std::string dotfiles = folder.path() + "/dotfiles";
    const std::string target = dotfiles + "/vemu.ini";
    const std::string link = folder.path() + "/config/vemu/vemu.ini";
    std::filesystem::create_directories(dotfiles);
    std::filesystem::create_directories(folder.path() + "/config/vemu");
    const std::string mine = "\xEF\xBB\xBF; mine\r\n[vemu]\r\nBGM_VOL=60\r\n";
    std::ofstream(target, std::ios::binary) << mine;
    std::ofstream(target + ".tmp0badf00d") << "[Vemu]\nbgm";
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(::symlink("../../dotfiles/vemu.ini", link.c_str()), 0);

    const Outcome run = RunGame(env, 60, 4);
    ASSERT_TRUE(run.ended) << "still running after " << run.seconds << " s\n" << run.err;
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.err, "settings"), 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(std::filesystem::read_symlink(link), "../../dotfiles/vemu.ini");
    EXPECT_EQ(std::filesystem::status(target).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::string written = FileText(target);
    EXPECT_TRUE(written.starts_with(mine)) << written;
    EXPECT_EQ(Count(written, "["), 1) << written;
    EXPECT_EQ(Count(written, "\r\nWindow=1\r\n"), 1) << written;
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp0badf00d"));

    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const Outcome again = RunGame(env, 60, 4);
    ASSERT_TRUE(again.ended) << "still running after " << again.seconds << " s\n" << again.err;
    EXPECT_EQ(again.status, 0) << again.err;
    // The file as the system names it, whatever links the test's folder stands behind.
    const std::string real_target = std::filesystem::canonical(target).string();
    EXPECT_EQ(Count(again.err, "settings: cannot write " + real_target + " (through the link " +
                                   link + "): " + std::strerror(EACCES) + "; not kept: x="),
              1)
        << again.err;
    EXPECT_EQ(Count(again.err, "settings"), 1) << again.err;
    EXPECT_EQ(FileText(target), written);
}

// What a player puts in the settings file's place while the game runs, as many switch a
// program's settings off: a link to /dev/null (a device of the test's own stands in for it, where
// the test may make one) or to a named pipe. The quit never replaces what the link reaches: it
// says so once and ends as a quit does.
TEST(RealBinary, ASettingsLinkToADeviceOrPipeMadeWhileTheGameRunsIsLeftAlone) {
    struct Case {
        const char* what;
        mode_t kind;
        std::filesystem::file_type type;
    };
    const Case cases[] = {
        {"a device", S_IFCHR, std::filesystem::file_type::character},
        {"a named pipe", S_IFIFO, std::filesystem::file_type::fifo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        auto env = Sandbox(folder);
        env["SDL_VIDEODRIVER"] = "dummy";
        env["SDL_AUDIODRIVER"] = "dummy";
        const std::string off = folder.path() + "/off";
        if (::mknod(off.c_str(), c.kind | 0666, c.kind == S_IFCHR ? makedev(1, 3) : 0) != 0) {
            EXPECT_EQ(c.kind, S_IFCHR) << std::strerror(errno);
            continue;  // only the superuser makes devices
        }
        const std::string link = folder.path() + "/config/vemu/vemu.ini";
        const Outcome run = RunGame(env, 60, 4, [&] {
            std::filesystem::create_directories(folder.path() + "/config/vemu");
            EXPECT_EQ(::symlink(off.c_str(), link.c_str()), 0) << std::strerror(errno);
        });
        ASSERT_TRUE(run.ended) << "still running after " << run.seconds << " s\n" << run.err;
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(std::filesystem::symlink_status(off).type(), c.type);
        EXPECT_EQ(std::filesystem::read_symlink(link), off);
        EXPECT_EQ(Count(run.err, "settings: cannot write " + off + " (through the link " + link +
                                     "): it is not a plain file; not kept: x="),
                  1)
            << run.err;
        EXPECT_EQ(Count(run.err, "settings"), 1) << run.err;
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"config", "off"}));
    }
}

}  // namespace
