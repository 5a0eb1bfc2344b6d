#include "platform/common/ini_settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/files.h"

namespace platform {

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Section and key names match whatever their case, as the profile functions match them.
bool SameName(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

// Editors on other systems begin a UTF-8 file with one; it is no part of the first line.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A line of the text by the offsets of its parts, trimmed of blanks, so that a write changes
// only the value's own bytes.
struct TextLine {
    enum Kind { kBlank, kComment, kHeader, kEntry, kOther } kind = kBlank;
    std::size_t next = 0;                        // where the next line starts
    std::size_t name_begin = 0, name_end = 0;    // the header's section or the entry's key
    std::size_t value_begin = 0, value_end = 0;  // the entry's value

    std::string Name(const std::string& text) const {
        return text.substr(name_begin, name_end - name_begin);
    }
    std::string Value(const std::string& text) const {
        return text.substr(value_begin, value_end - value_begin);
    }
};

void TrimRange(const std::string& text, std::size_t& begin, std::size_t& end) {
    while (begin < end && Blank(text[begin])) ++begin;
    while (end > begin && Blank(text[end - 1])) --end;
}

TextLine ReadLine(const std::string& text, std::size_t at) {
    TextLine line;
    std::size_t end = text.find('\n', at);
    line.next = end == std::string::npos ? text.size() : end + 1;
    if (end == std::string::npos) end = text.size();
    std::size_t begin = at;
    TrimRange(text, begin, end);
    if (begin == end) return line;
    if (text[begin] == ';' || text[begin] == '#') {
        line.kind = TextLine::kComment;
    } else if (text[begin] == '[' && text[end - 1] == ']') {
        line.kind = TextLine::kHeader;
        line.name_begin = begin + 1;
        line.name_end = end - 1;
        TrimRange(text, line.name_begin, line.name_end);
    } else if (const std::size_t eq = text.find('=', begin); eq < end) {
        line.kind = TextLine::kEntry;
        line.name_begin = begin;
        line.name_end = eq;
        TrimRange(text, line.name_begin, line.name_end);
        line.value_begin = eq + 1;
        line.value_end = end;
        TrimRange(text, line.value_begin, line.value_end);
    } else {
        line.kind = TextLine::kOther;
    }
    return line;
}

// The key's first line in any section of that name (lines before the first header are in the
// section "").
std::optional<TextLine> FindEntry(const std::string& text, const std::string& section,
                                  const std::string& key) {
    std::string current;
    for (std::size_t at = 0; at < text.size();) {
        const TextLine line = ReadLine(text, at);
        if (line.kind == TextLine::kHeader)
            current = line.Name(text);
        else if (line.kind == TextLine::kEntry && SameName(current, section) &&
                 SameName(line.Name(text), key))
            return line;
        at = line.next;
    }
    return std::nullopt;
}

// Where a new key of the section goes: after the last entry of the section's first run (a
// comment or blank lines after it more likely belong to what follows).
std::optional<std::size_t> SectionEnd(const std::string& text, const std::string& section) {
    std::optional<std::size_t> end;
    bool inside = false;
    for (std::size_t at = 0; at < text.size();) {
        const TextLine line = ReadLine(text, at);
        if (line.kind == TextLine::kHeader) {
            if (inside) return end;
            if (SameName(line.Name(text), section)) {
                inside = true;
                end = line.next;
            }
        } else if (inside && line.kind == TextLine::kEntry) {
            end = line.next;
        }
        at = line.next;
    }
    return end;
}

// Lines the game adds end the way the file's own lines do.
std::string NewlineOf(const std::string& text) {
    const std::size_t end = text.find('\n');
    return end != std::string::npos && end > 0 && text[end - 1] == '\r' ? "\r\n" : "\n";
}

bool EndsWithBlankLine(const std::string& text) {
    if (text.empty() || text.back() != '\n') return false;
    const std::size_t before = text.rfind('\n', text.size() - 2);
    const std::size_t begin = before == std::string::npos ? 0 : before + 1;
    for (std::size_t i = begin; i + 1 < text.size(); ++i)
        if (!Blank(text[i])) return false;
    return true;
}

void Say(const std::string& line) {
    if (IsInstalled() && Current().debug)
        Current().debug->Write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

// Why a settings file that is there could not be read, in the words of the line that says what
// became of it; empty when the file is not there at all.
std::string ReadFailure(int error, bool zero_byte) {
    if (zero_byte) return "it holds NUL bytes, which no text does";
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return {};
        case EFBIG:
            return "it is larger than the " + std::to_string(IniSettings::kMaxFileBytes) +
                   " bytes a settings file may hold";
        case EISDIR:
            return "it is a folder";
        case EINVAL:
            return "it is not a plain file";
        default:
            return std::strerror(error != 0 ? error : EIO);
    }
}

std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// What is at the file's name, as a start and a write alike take it: its text, or why it cannot
// be read (empty reason and no text: nothing is there).
struct Found {
    bool read = false;
    std::string text;
    std::string unreadable;
};

Found Look(const std::string& path) {
    Found found;
    std::vector<std::uint8_t> bytes;
    ClearFileError();
    const bool read = ReadWholeFile(path, bytes, IniSettings::kMaxFileBytes);
    // The game writes text; a zero byte is no part of any text a player would type either.
    const bool zero_byte = read && std::find(bytes.begin(), bytes.end(), 0) != bytes.end();
    if (read && !zero_byte) {
        found.read = true;
        found.text.assign(bytes.begin(), bytes.end());
    } else {
        found.unreadable = ReadFailure(read ? 0 : FirstFileError(), zero_byte);
    }
    ClearFileError();
    return found;
}

}  // namespace

IniSettings::IniSettings(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    // A file that cannot be read is left as it is here: the write decides what becomes of it,
    // by what is there then.
    const Found found = Look(path_);
    if (found.read) Parse(found.text);
}

void IniSettings::Parse(const std::string& text) {
    bom_ = text.starts_with(kByteOrderMark);
    text_ = bom_ ? text.substr(kByteOrderMark.size()) : text;
}

std::string IniSettings::Serialize() const {
    return bom_ ? std::string(kByteOrderMark) + text_ : text_;
}

bool IniSettings::Has(const std::string& section, const std::string& key) const {
    return FindEntry(text_, section, key).has_value();
}

int IniSettings::GetInt(const std::string& section, const std::string& key, int fallback) const {
    const auto entry = FindEntry(text_, section, key);
    if (!entry) return fallback;
    // Like the profile functions: leading digits count, anything unreadable is 0.
    const std::string value = entry->Value(text_);
    long long number = 0;
    const char* first = value.data();
    const char* last = first + value.size();
    auto [ptr, ec] = std::from_chars(first, last, number);
    if (ec != std::errc() || ptr == first) return 0;
    return static_cast<int>(number);
}

std::string IniSettings::GetString(const std::string& section, const std::string& key,
                                   const std::string& fallback) const {
    const auto entry = FindEntry(text_, section, key);
    return entry ? entry->Value(text_) : fallback;
}

bool IniSettings::WriteInt(const std::string& section, const std::string& key, int value) {
    return WriteInts(section, {{key, value}});
}

bool IniSettings::WriteInts(const std::string& section, const std::vector<IntValue>& values) {
    for (const IntValue& v : values) {
        Set(section, v.key, std::to_string(v.value));
        std::erase_if(unsaved_, [&](const Unsaved& u) {
            return SameName(u.section, section) && SameName(u.value.key, v.key);
        });
        unsaved_.push_back({section, v});
    }
    if (!Store(values)) return false;
    unsaved_.clear();
    return true;
}

void IniSettings::Set(const std::string& section, const std::string& key,
                      const std::string& value) {
    if (const auto entry = FindEntry(text_, section, key)) {
        text_.replace(entry->value_begin, entry->value_end - entry->value_begin, value);
        return;
    }
    const std::string newline = NewlineOf(text_);
    std::string lines = key + "=" + value + newline;
    std::size_t at = text_.size();
    if (const auto end = SectionEnd(text_, section)) {
        at = *end;
    } else {
        lines = "[" + section + "]" + newline + lines;
        // A new section stands a blank line apart from what comes before it.
        if (!text_.empty() && !EndsWithBlankLine(text_)) lines = newline + lines;
    }
    // The line before may be the file's last, without its line end.
    if (at == text_.size() && !text_.empty() && text_.back() != '\n') lines = newline + lines;
    text_.insert(at, lines);
}

std::string IniSettings::Named(const std::string& target) const {
    return target == path_ ? path_ : target + " (through the link " + path_ + ")";
}

// The damaged file keeps its place among the player's files under a name of its own: an earlier
// one set aside is never overwritten.
bool IniSettings::MoveAside(const std::string& target, std::string& aside) {
    constexpr int kNames = 1000;
    int error = 0;
    for (int n = 0; n < kNames; ++n) {
        aside = target + ".bad" + (n == 0 ? "" : "." + std::to_string(n));
        ClearFileError();
        if (RenameWithoutReplacing(target, aside)) return true;
        error = FirstFileError();
        if (error != EEXIST) break;
    }
    // Gone since it was looked at: there is nothing left to keep.
    if (error == ENOENT) {
        aside.clear();
        return true;
    }
    Say("settings: could not move the unreadable " + Named(target) + " aside to " + aside + " (" +
        Reason(error) + "); it is kept and the settings are not saved");
    return false;
}

int IniSettings::PrepareTarget(std::string& target) {
    auto failed = [] { return FirstFileError() != 0 ? FirstFileError() : EIO; };
    const auto slash = path_.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(path_.substr(0, slash)))
        return failed();
    // A link is written through: its target is replaced in its own folder, the link stays.
    const std::string followed = FollowLinks(path_);
    if (followed.empty()) return failed();
    target = followed;
    // The player made it read-only: it is left as it is, as the profile functions leave it.
    if (const int refusal = WriteRefusal(target)) return refusal;
    return 0;
}

bool IniSettings::Store(const std::vector<IntValue>& values) {
    if (path_.empty()) return true;
    ClearFileError();
    std::string target = path_;
    // The reason said is that of the first call that failed: a folder that could not be made
    // fails the write too, but the making is what went wrong.
    std::string reason;
    // The unreadable file set aside, and why it could not be read.
    std::string aside, unreadable;
    if (const int error = PrepareTarget(target)) {
        reason = Reason(error);
    } else if (const Found found = Look(target); found.read) {
        // The file as it is now, which the player may have changed since the start: the values
        // not yet kept go into it, and whatever else it holds stays.
        Parse(found.text);
        for (const Unsaved& u : unsaved_)
            Set(u.section, u.value.key, std::to_string(u.value.value));
        reason = Replace(target, {});
    } else if (found.unreadable.empty()) {
        reason = Replace(target, {});
    } else if (target != path_ && !FileExists(target)) {
        // What a link points to is the player's own elsewhere (a folder, /dev/null): it is
        // neither moved nor replaced.
        reason = found.unreadable;
    } else {
        // The new file follows the one set aside as the player's, in its mode.
        if (!MoveAside(target, aside)) return false;
        unreadable = found.unreadable;
        reason = Replace(target, FileExists(aside) ? aside : std::string());
    }
    // One line says all that became of the file.
    std::string line;
    if (!aside.empty())
        line =
            "settings: " + Named(target) + " could not be read (" + unreadable +
            "); it is kept as " + aside +
            (reason.empty() ? " and a new one is written" : ", but a new one cannot be written: ");
    else if (!reason.empty())
        line = "settings: cannot write " + Named(target) + ": ";
    if (!reason.empty()) {
        line += reason + "; not kept:";
        for (const IntValue& v : values) line += " " + v.key + "=" + std::to_string(v.value);
    }
    if (!line.empty()) Say(line);
    return reason.empty();
}

std::string IniSettings::Replace(const std::string& target, const std::string& mode_of) {
    // Left by a write that was killed; what they could not be is no reason to fail this one.
    RemoveAbandonedTemporaries(target);
    ClearFileError();
    const std::string text = Serialize();
    if (text.size() > kMaxFileBytes) return Reason(EFBIG);
    if (!WriteWholeFile(target, text.data(), text.size(), mode_of)) return Reason(FirstFileError());
    return {};
}

}  // namespace platform
