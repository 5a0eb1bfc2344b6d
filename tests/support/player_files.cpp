/*
 * Makes and inspects files for tests. MakeFile writes the text, hands the file to an owner and
 * then sets its mode. StandingAt reads back what lies at a path without following links. Players
 * gives a fixed other account only when the effective user is the superuser.
 */
#include "tests/support/player_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/files.h"

namespace testing_support {

std::string Octal(mode_t mode) {
    char text[16];
    // %04o pads to at least four octal digits, so 0755 reads "0755" and 04755 reads "4755".
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
    return text;
}

Account Players() { return ::geteuid() == 0 ? Account{4321, 4321} : Mine(); }

Account Mine() { return {::geteuid(), ::getegid()}; }

void MakeFile(const std::string& path, const std::string& text, mode_t mode, Account owner) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
    ASSERT_EQ(::chown(path.c_str(), owner.user, owner.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

Standing StandingAt(const std::string& path) {
    Standing at;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return at;
    // Only the low twelve mode bits are kept, so the file-type bits drop out; a path that cannot
    // be lstat'ed returns every field at its default, plain false.
    at = {S_ISREG(st.st_mode), static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid, {}};
    std::vector<std::uint8_t> bytes;
    if (at.plain && platform::ReadWholeFile(path, bytes))
        at.text.assign(bytes.begin(), bytes.end());
    return at;
}

}  // namespace testing_support
