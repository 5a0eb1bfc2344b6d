// A player's files as the tests make and read them: by their mode, owner and account, and by
// what stands at a name itself, links not followed.
#pragma once

#include <sys/types.h>

#include <string>

namespace testing_support {

// Modes are read in octal ("4755").
std::string Octal(mode_t mode);

struct Account {
    uid_t user;
    gid_t group;
};

// Run by the superuser, the player's files are another account's.
Account Players();
Account Mine();

// A plain file of `owner`'s in `mode`: the owner first, since giving a file away clears its
// set-id bits. Written plainly, not flushed, so that a test may make thousands.
void MakeFile(const std::string& path, const std::string& text, mode_t mode, Account owner);

// What stands at a name itself, links not followed: a plain file's text too.
struct Standing {
    bool plain = false;
    mode_t mode = 0;  // the permission, set-id and sticky bits
    uid_t owner = 0;
    gid_t group = 0;
    std::string text;
};
Standing StandingAt(const std::string& path);

}  // namespace testing_support
