/*
 * Turns the game's CP932 file names into native UTF-8 paths and sends each file operation through
 * that one resolution. Normalize swaps backslashes for slashes a whole character at a time, and
 * Resolve converts the result to UTF-8 and puts the game folder or the data folder in front of it.
 * Open, CreateAtomic, ReadAll, Exists, Rename, Remove and ModificationTime each pass the resolved
 * path to the platform layer. The folder helpers take the folder part of a resolved path, so the
 * neighbours of a save file are listed, synced and cleaned in the data folder.
 */
#include "engine/common/game_path.h"

#include "engine/common/sjis.h"
#include "platform/platform.h"

namespace gamepath {

std::string Normalize(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        // CharLength takes a lead byte and its trail byte together, so a trail byte equal to '\\'
        // is copied unchanged; only a one-byte backslash (n == 1) becomes '/'.
        const std::size_t n = sjis::CharLength(name, i);
        if (n == 1 && name[i] == '\\')
            out.push_back('/');
        else
            out.append(name.substr(i, n));
        i += n;
    }
    return out;
}

bool IsSaveFile(std::string_view normalized) {
    // The name must be longer than the four suffix bytes: "a.sav" counts and ".sav" alone does
    // not. The comparison is case-sensitive, so "A.SAV" resolves into the game folder.
    return normalized.size() > 4 && normalized.substr(normalized.size() - 4) == ".sav";
}

std::string Resolve(std::string_view cp932_name) {
    const std::string normalized = Normalize(cp932_name);
    // The name is converted only after normalization, so the backslash test runs on CP932
    // characters, where a trail byte can equal '\\'.
    const std::string utf8 = sjis::ToUtf8(normalized);
    // A name that starts with a slash once normalized, e.g. "\\tmp\\x" -> "/tmp/x", is returned
    // without any base folder.
    if (!utf8.empty() && utf8[0] == '/') return utf8;
    const platform::Folders& folders = platform::Current().folders;
    const std::string& base = IsSaveFile(normalized) ? folders.data : folders.game;
    // With no folder configured, the relative UTF-8 name is returned unchanged.
    return base.empty() ? utf8 : base + "/" + utf8;
}

std::string ResolveForMessage(std::string_view cp932_name) {
    return sjis::FromUtf8(Resolve(cp932_name));
}

std::unique_ptr<platform::File> Open(std::string_view cp932_name, platform::File::Mode mode) {
    const std::string path = Resolve(cp932_name);
    if (mode == platform::File::Mode::Write) {
        const auto slash = path.rfind('/');
        // Only writes create the parent folder. slash > 0 skips names without a folder part and
        // names directly under the root such as "/x".
        if (slash != std::string::npos && slash > 0)
            platform::MakeDirectories(path.substr(0, slash));
    }
    return platform::File::Open(path, mode);
}

std::unique_ptr<platform::AtomicFile> CreateAtomic(std::string_view cp932_name) {
    const std::string path = Resolve(cp932_name);
    const auto slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0) platform::MakeDirectories(path.substr(0, slash));
    return platform::AtomicFile::Create(path);
}

bool ReadAll(std::string_view cp932_name, std::vector<std::uint8_t>& out, std::size_t max_bytes) {
    return platform::ReadWholeFile(Resolve(cp932_name), out, max_bytes);
}

bool Exists(std::string_view cp932_name) { return platform::FileExists(Resolve(cp932_name)); }

bool Rename(std::string_view cp932_from, std::string_view cp932_to) {
    return platform::RenameFile(Resolve(cp932_from), Resolve(cp932_to));
}

bool Remove(std::string_view cp932_name) { return platform::RemoveFile(Resolve(cp932_name)); }

namespace {

std::string FolderOf(std::string_view cp932_name) {
    const std::string path = Resolve(cp932_name);
    const auto slash = path.rfind('/');
    // A resolved path with no slash lies in "."; one whose only slash comes first, such as "/x",
    // lies in "/".
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool SyncFolderOf(std::string_view cp932_name) {
    return platform::SyncFolder(FolderOf(cp932_name));
}

std::vector<std::string> NamesBeside(std::string_view cp932_name) {
    return platform::FolderEntries(FolderOf(cp932_name));
}

bool RemoveAbandonedBeside(std::string_view cp932_name, const std::string& entry) {
    // The entry must be a bare name in that folder: an empty name or one containing '/' is refused
    // before the disk is touched.
    if (entry.empty() || entry.find('/') != std::string::npos) return false;
    return platform::RemoveAbandonedTemporary(FolderOf(cp932_name) + "/" + entry);
}

std::optional<std::int64_t> ModificationTime(std::string_view cp932_name) {
    return platform::ModificationTime(Resolve(cp932_name));
}

}  // namespace gamepath
