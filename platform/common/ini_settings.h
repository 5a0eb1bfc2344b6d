// Settings kept in an INI file: "[Section]" headers and "key=value" lines.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace platform {

// The file is the player's as much as the game's (the README sends players to it for the
// buttons), so it is kept as text and a write changes only the value of the key it writes, or
// adds that key's line at the end of its section, or the section at the end of the file, as the
// desktop's profile functions do: comments, blank lines, lines without "=", unknown keys and
// other sections stay byte for byte as they were. As there, section and key names match
// whatever their ASCII case, and a value is written into the line the player spelt. Where a key
// stands twice, the first one counts, for reading and writing alike.
class IniSettings : public Settings {
public:
    // Far more than every key the game keeps; a larger file is not one the game wrote, and is
    // not read (the settings then start from their defaults). Nor is one written that would
    // grow past it, so that the next start still reads what the player wrote.
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    // An empty path keeps the settings in memory only. A file that is there but cannot be read
    // as settings (too large, holding zero bytes, a folder, a named pipe, unreadable) is left as
    // it is, and the settings start from their defaults.
    explicit IniSettings(std::string path = {});

    // Takes `text` as the file's contents, to read and to write into; a UTF-8 byte-order mark
    // at its start is kept but is no part of the first line.
    void Parse(const std::string& text);
    // The contents as they would be written now.
    std::string Serialize() const;

    int GetInt(const std::string& section, const std::string& key, int fallback) const override;
    bool WriteInt(const std::string& section, const std::string& key, int value) override;
    // The file is written as the desktop's tools write a file of the player's, by what is there
    // when it is written, whatever the start found: a file that can be read is read again and
    // the values go into it; a symbolic link is written through (its target replaced in its own
    // folder), its permissions and owner are kept (never a set-id bit, and always reading and
    // writing for its owner), and a file the player made read-only is left as it is. What a
    // link reaches that is no plain file (a folder, a device, a named pipe) is never moved or
    // replaced. Anything else that cannot be read is moved aside to "<file>.bad" (or
    // "<file>.bad.1" and on, when an earlier one is still there), which the debug output
    // (stderr) says with the reason, and the new file takes its permissions and owner in the
    // same way; the player may want back what it held. A file that cannot be
    // written says so once on the debug output, naming the file, the reason of the first call
    // that failed and the values that are not kept; the values still read back from here, and
    // the next write that succeeds keeps them too.
    bool WriteInts(const std::string& section, const std::vector<IntValue>& values) override;
    std::string GetString(const std::string& section, const std::string& key,
                          const std::string& fallback) const override;
    bool Has(const std::string& section, const std::string& key) const;

private:
    void Set(const std::string& section, const std::string& key, const std::string& value);
    bool Store(const std::vector<IntValue>& values);
    // Makes the folder and finds the file a write replaces; the errno of what failed, else 0.
    int PrepareTarget(std::string& target);
    // Renames the unreadable file to a free "<target>.bad" name, given in `aside` (empty when it
    // was gone); false, said, when it could not be.
    bool MoveAside(const std::string& target, std::string& aside);
    // Writes the text in the target's place, in the mode of `mode_of` when given; why it could
    // not be, else empty.
    std::string Replace(const std::string& target, const std::string& mode_of);
    // The file as a message names it: with the link it was reached through.
    std::string Named(const std::string& target) const;
    std::string path_;
    // Values written that no write has kept yet: a write goes into the file as it is then, and
    // these go with it.
    struct Unsaved {
        std::string section;
        IntValue value;
    };
    std::vector<Unsaved> unsaved_;
    bool bom_ = false;
    std::string text_;  // without the byte-order mark
};

}  // namespace platform
