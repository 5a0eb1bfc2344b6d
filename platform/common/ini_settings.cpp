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
        else if (line.kind == TextLine::kEntry && current == section && line.Name(text) == key)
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
            if (line.Name(text) == section) {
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

// Anything at all under that name, a dangling link included.
bool SomethingAt(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

void Say(const std::string& line) {
    if (IsInstalled() && Current().debug)
        Current().debug->Write(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

IniSettings::IniSettings(std::string path) : path_(std::move(path)) {
    if (path_.empty()) return;
    std::vector<std::uint8_t> bytes;
    // The game writes text; a zero byte is no part of any text a player would type either.
    if (ReadWholeFile(path_, bytes, kMaxFileBytes) &&
        std::find(bytes.begin(), bytes.end(), 0) == bytes.end())
        Parse(std::string(bytes.begin(), bytes.end()));
    else
        unreadable_ = SomethingAt(path_);
}

void IniSettings::Parse(const std::string& text) { text_ = text; }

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
    for (const IntValue& v : values) Set(section, v.key, std::to_string(v.value));
    return Store(values);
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

bool IniSettings::MoveAside() {
    const std::string aside = path_ + ".bad";
    if (!RenameFile(path_, aside)) {
        const int error = FirstFileError();
        Say("settings: could not move the unreadable " + path_ + " aside to " + aside + " (" +
            std::strerror(error != 0 ? error : EIO) +
            "); it is kept and the settings are not saved");
        return false;
    }
    unreadable_ = false;
    Say("settings: " + path_ + " could not be read; it is kept as " + aside +
        " and a new one is written");
    return true;
}

bool IniSettings::Store(const std::vector<IntValue>& values) {
    if (path_.empty()) return true;
    ClearFileError();
    // Moving an unreadable file aside says for itself what became of it.
    if (unreadable_ && !MoveAside()) return false;
    const auto slash = path_.rfind('/');
    if (slash != std::string::npos && slash > 0) MakeDirectories(path_.substr(0, slash));
    // The reason is the write's: a folder that could not be made fails it too, more plainly.
    ClearFileError();
    int error = 0;
    if (text_.size() > kMaxFileBytes)
        error = EFBIG;
    else if (!WriteWholeFile(path_, text_.data(), text_.size()))
        error = FirstFileError() != 0 ? FirstFileError() : EIO;
    if (error == 0) return true;
    std::string lost;
    for (const IntValue& v : values) lost += " " + v.key + "=" + std::to_string(v.value);
    Say("settings: cannot write " + path_ + ": " + std::strerror(error) + "; not kept:" + lost);
    return false;
}

}  // namespace platform
