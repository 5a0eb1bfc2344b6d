#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <string>

#include "platform/files.h"
#include "platform/platform.h"

namespace platform {

namespace {

FileFaults* Faults() { return IsInstalled() ? Current().file_faults : nullptr; }

thread_local int first_error = 0;

// Keeps the first error only: what follows a failure (removing a temporary file, closing) may
// fail for the same cause, or because of it, and would hide it.
void Record(int error) {
    if (first_error == 0) first_error = error != 0 ? error : EIO;
}

// A call as the installed faults see it: false, with their error recorded, when refused.
bool Allowed(FileFaults* faults, bool (FileFaults::*allow)()) {
    if (!faults || (faults->*allow)()) return true;
    Record(faults->RefusalError());
    return false;
}

bool RenameAllowed() { return Allowed(Faults(), &FileFaults::AllowRename); }

bool CreateAllowed() { return Allowed(Faults(), &FileFaults::AllowCreate); }

// The call's own result, with errno recorded when it failed.
bool Succeeded(bool ok) {
    if (!ok) Record(errno);
    return ok;
}

bool Unlink(const std::string& path) {
    if (!Allowed(Faults(), &FileFaults::AllowRemove)) return false;
    return Succeeded(::unlink(path.c_str()) == 0);
}

// Whether `path` is still the name of the open file `fd`.
bool NamesFile(const std::string& path, int fd) {
    struct stat named, open;
    return ::lstat(path.c_str(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

// The plain file at `path` itself, whose mode and owner a file that replaces it takes; none when
// nothing, or no plain file, is there. A link gives nothing: what it reaches is another file,
// perhaps not the player's at all.
std::optional<struct stat> PlainFileAt(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return st;
}

// The mode a file passes on to the one that replaces it: its permissions alone, for the set-id
// and sticky bits would make a program of a file the game wrote; and always reading and writing
// for its owner, so that a file the game says it saved loads again.
mode_t PassedOnMode(mode_t before) { return (before & 0777) | S_IRUSR | S_IWUSR; }

// Gives the file open at `fd` (for writing, or only by its path) the owner of `before` where the
// system lets the program give it (the superuser writing a player's file), then its mode. Only
// a plain file with no other name takes them: through a descriptor, nobody can put another file
// in its place meanwhile, and a file linked in under the game's name is somebody else's too. A
// failure leaves the file as made, which the player can read.
void GiveModeAndOwner(int fd, const struct stat& before) {
    struct stat made;
    if (::fstat(fd, &made) != 0 || !S_ISREG(made.st_mode) || made.st_nlink != 1) return;
    if (made.st_uid != before.st_uid || made.st_gid != before.st_gid) [[maybe_unused]]
        const int ignored = ::fchownat(fd, "", before.st_uid, before.st_gid, AT_EMPTY_PATH);
    // Changed after the owner, which may clear bits. A descriptor opened only by its path takes
    // no fchmod; its entry under /proc names that very file, whatever its name now holds.
    const mode_t mode = PassedOnMode(before.st_mode);
    if (::fchmod(fd, mode) != 0 && errno == EBADF)
        ::chmod(("/proc/self/fd/" + std::to_string(fd)).c_str(), mode);
}

// A file that replaces another is the player's as much as the one before: it takes the mode and
// owner of the plain file at `model`. Nothing there, or no plain file, leaves it as made.
void TakeModeOf(const std::string& model, int fd) {
    if (const std::optional<struct stat> before = PlainFileAt(model)) GiveModeAndOwner(fd, *before);
}

// The same for a file already written, by its name: only a plain file there, never what a
// link reaches, and without opening it for reading or writing, so that no reader or writer of a
// pipe ever sees it opened and a file its mode bars the program from opening still takes the
// mode.
void TakeModeOf(const std::string& model, const std::string& path) {
    const std::optional<struct stat> before = PlainFileAt(model);
    if (!before) return;
    const int fd = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    GiveModeAndOwner(fd, *before);
    ::close(fd);
}

// How long a temporary file is left alone where the file system takes no locks: a write of the
// game's takes milliseconds, so one untouched this long has no writer.
constexpr std::int64_t kUnlockableTemporarySeconds = 60;

}  // namespace

int FirstFileError() { return first_error; }

void ClearFileError() { first_error = 0; }

std::unique_ptr<File> File::Open(const std::string& path, Mode mode) {
    const int flags = mode == Mode::Read ? O_RDONLY : (O_WRONLY | O_CREAT | O_TRUNC);
    if (mode == Mode::Write && !CreateAllowed()) return nullptr;
    // A reader is not even opened on anything but a plain file: opening a named pipe, however
    // briefly, counts as its other end to whoever waits there.
    if (mode == Mode::Read) {
        struct stat before;
        if (::stat(path.c_str(), &before) != 0) {
            Record(errno);
            return nullptr;
        }
        if (!S_ISREG(before.st_mode)) {
            Record(S_ISDIR(before.st_mode) ? EISDIR : EINVAL);
            return nullptr;
        }
    }
    // Opening a named pipe waits for its other end, possibly for ever: opened without waiting,
    // anything but a plain file (one put in place since the look above too) is refused before a
    // byte is read or written.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        Record(errno);
        return nullptr;
    }
    struct stat st;
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 ||
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        Record(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<File>(new File(fd));
}

File::~File() { Close(); }

std::size_t File::Read(void* buffer, std::size_t bytes) {
    if (fd_ < 0) return 0;
    std::size_t done = 0;
    auto* out = static_cast<unsigned char*>(buffer);
    while (done < bytes) {
        const ssize_t n = ::read(fd_, out + done, bytes - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Record(errno);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::size_t File::Write(const void* buffer, std::size_t bytes) {
    if (fd_ < 0) return 0;
    std::size_t allowed = bytes;
    if (FileFaults* faults = Faults()) allowed = std::min(bytes, faults->AllowWrite(bytes));
    std::size_t done = 0;
    const auto* in = static_cast<const unsigned char*>(buffer);
    while (done < bytes) {
        if (done == allowed) {
            Record(Faults()->RefusalError());
            failed_ = true;
            break;
        }
        const ssize_t n = ::write(fd_, in + done, allowed - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Record(n < 0 ? errno : ENOSPC);
            failed_ = true;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    return done;
}

bool File::Seek(std::int64_t offset, Whence whence) {
    if (fd_ < 0) return false;
    const int w = whence == Whence::Begin     ? SEEK_SET
                  : whence == Whence::Current ? SEEK_CUR
                                              : SEEK_END;
    return ::lseek(fd_, static_cast<off_t>(offset), w) >= 0;
}

std::int64_t File::Tell() const {
    if (fd_ < 0) return -1;
    return ::lseek(fd_, 0, SEEK_CUR);
}

std::int64_t File::Size() const {
    struct stat st;
    if (fd_ < 0 || ::fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

bool File::Flush() {
    if (fd_ < 0) return false;
    FileFaults* faults = Faults();
    if (!Allowed(faults, &FileFaults::AllowFlush)) {
        failed_ = true;
        return false;
    }
    if ((!faults || faults->SyncsReachTheDisk()) && !Succeeded(::fsync(fd_) == 0)) failed_ = true;
    return !failed_;
}

bool File::Close() {
    if (fd_ < 0) return !failed_;
    const bool ok = Succeeded(::close(fd_) == 0) && !failed_;
    fd_ = -1;
    failed_ = !ok;
    return ok;
}

AtomicFile::AtomicFile(std::unique_ptr<File> file, int lock, std::string temporary,
                       std::string target)
    : file_(std::move(file)),
      lock_(lock),
      temporary_(std::move(temporary)),
      target_(std::move(target)) {}

void AtomicFile::Unlock() {
    if (lock_ >= 0) ::close(lock_);
    lock_ = -1;
}

std::unique_ptr<AtomicFile> AtomicFile::Create(const std::string& target,
                                               const std::string& mode_of) {
    // The suffix only has to differ from a leftover's; opening the system's entropy for each
    // file cost more than writing a small one.
    thread_local std::mt19937 suffixes{std::random_device{}()};
    for (int attempt = 0; attempt < 8; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".tmp%08x", static_cast<unsigned>(suffixes()));
        std::string temporary = target + suffix;
        if (!CreateAllowed()) return nullptr;
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            Record(errno);
            return nullptr;
        }
        // A file just made is locked by nobody but another program's clean-up, which then
        // removes it; so is one whose name that clean-up took away before the lock. Either way
        // another name is made. Where the file system takes no locks, the file goes unlocked.
        if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) ||
            !NamesFile(temporary, fd)) {
            ::close(fd);
            continue;
        }
        TakeModeOf(mode_of.empty() ? target : mode_of, fd);
        // The lock stays with a second descriptor until the file has its name or is gone: the
        // file itself is closed before its rename, to learn that it reached the disk. Without
        // one, the file is unlocked for the moment between the two.
        const int lock = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        auto file = std::unique_ptr<File>(new File(fd));
        return std::unique_ptr<AtomicFile>(
            new AtomicFile(std::move(file), lock, std::move(temporary), target));
    }
    Record(EEXIST);  // every name tried was taken
    return nullptr;
}

AtomicFile::~AtomicFile() { Abandon(); }

std::size_t AtomicFile::Write(const void* buffer, std::size_t bytes) {
    if (!file_) return 0;
    const std::size_t n = file_->Write(buffer, bytes);
    if (n != bytes) failed_ = true;
    return n;
}

bool AtomicFile::Commit() {
    if (!file_) return false;
    // Flushed before the rename: otherwise a crash soon after could leave the target renamed
    // but empty.
    const bool flushed = !failed_ && file_->Flush();
    const bool closed = file_->Close();
    file_.reset();
    if (!flushed || !closed || failed_ || !RenameAllowed() ||
        !Succeeded(::rename(temporary_.c_str(), target_.c_str()) == 0)) {
        Unlink(temporary_);
        temporary_.clear();
        Unlock();
        return false;
    }
    temporary_.clear();
    Unlock();
    return true;
}

void AtomicFile::Abandon() {
    if (file_) {
        file_->Close();
        file_.reset();
    }
    if (!temporary_.empty()) {
        Unlink(temporary_);
        temporary_.clear();
    }
    Unlock();
}

bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out, std::size_t max_bytes) {
    auto file = File::Open(path, File::Mode::Read);
    if (!file) return false;
    const std::int64_t size = file->Size();
    if (size < 0) return Succeeded(false);
    if (static_cast<std::uint64_t>(size) > max_bytes) {
        Record(EFBIG);
        return false;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (file->Read(bytes.data(), bytes.size()) != bytes.size()) {
        Record(EIO);  // the file shrank under the reader, when the read itself did not fail
        return false;
    }
    out = std::move(bytes);
    return true;
}

bool WriteWholeFile(const std::string& path, const void* data, std::size_t bytes,
                    const std::string& mode_of) {
    auto file = AtomicFile::Create(path, mode_of);
    if (!file) return false;
    if (file->Write(data, bytes) != bytes) return false;
    return file->Commit();
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool IsDirectory(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::string partial;
    std::size_t pos = 0;
    while (pos != std::string::npos) {
        pos = path.find('/', pos + 1);
        partial = path.substr(0, pos);
        if (partial.empty() || IsDirectory(partial)) continue;
        if (!CreateAllowed()) return false;
        if (::mkdir(partial.c_str(), 0755) != 0 && errno != EEXIST) return Succeeded(false);
    }
    if (IsDirectory(path)) return true;
    // Something stands where the folder should: a file, or a link to nothing.
    struct stat st;
    Record(::stat(path.c_str(), &st) != 0 ? errno : ENOTDIR);
    return false;
}

bool RemoveFile(const std::string& path) { return Unlink(path); }

bool RenameFile(const std::string& from, const std::string& to) {
    if (!RenameAllowed()) return false;
    // Taken as the rename is made, from what is there then: the file put in place may have been
    // written long before (a save finished at the next start).
    TakeModeOf(to, from);
    return Succeeded(::rename(from.c_str(), to.c_str()) == 0);
}

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (!RenameAllowed()) return false;
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) return Succeeded(false);
    // A file system that cannot rename without replacing: a look first, which a program
    // renaming into the same name at the same moment could still beat.
    struct stat st;
    if (::lstat(to.c_str(), &st) == 0) {
        Record(EEXIST);
        return false;
    }
    return Succeeded(::rename(from.c_str(), to.c_str()) == 0);
}

bool RemoveAbandonedTemporary(const std::string& path) {
    // Nothing writes into a link or a named pipe under such a name, and removing the name
    // touches neither what the link points to nor the pipe's other end (which is never opened).
    struct stat named;
    if (::lstat(path.c_str(), &named) != 0) return false;
    if (!S_ISREG(named.st_mode)) return Unlink(path);
    // Read and write where it may be had: where locks go over the network, an exclusive lock
    // needs a descriptor open for writing.
    int fd = -1;
    for (const int access : {O_RDWR, O_WRONLY, O_RDONLY}) {
        fd = ::open(path.c_str(), access | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0 || errno != EACCES) break;
    }
    // A file this program may not open at all has only its age to tell.
    if (fd < 0)
        return errno == EACCES && ::time(nullptr) - named.st_mtime > kUnlockableTemporarySeconds &&
               Unlink(path);
    struct stat open;
    bool abandoned = ::fstat(fd, &open) == 0 && S_ISREG(open.st_mode);
    if (abandoned && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Held: a write is under way. Where no lock can be taken at all, only its age tells.
        abandoned =
            errno != EWOULDBLOCK && static_cast<std::int64_t>(::time(nullptr)) - open.st_mtime >
                                        kUnlockableTemporarySeconds;
    }
    // Held by this lock now, the file is removed only while it still has that name. (Where
    // locks are record locks over the network, closing this descriptor would also drop a lock
    // of this program's own on the file; no write of this program's runs while it cleans up.)
    const bool removed = abandoned && NamesFile(path, fd) && Unlink(path);
    ::close(fd);
    return removed;
}

void RemoveAbandonedTemporaries(const std::string& target) {
    const auto slash = target.rfind('/');
    const std::string folder =
        slash == std::string::npos ? "." : (slash == 0 ? "/" : target.substr(0, slash));
    const std::string prefix =
        (slash == std::string::npos ? target : target.substr(slash + 1)) + ".tmp";
    // Only the names AtomicFile gives: a file the player named so is not the game's.
    auto made_here = [&](const std::string& name) {
        return name.size() == prefix.size() + 8 && name.starts_with(prefix) &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                           [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    };
    for (const std::string& name : FolderEntries(folder))
        if (made_here(name)) RemoveAbandonedTemporary(folder + "/" + name);
}

namespace {

// The path with its folder as the system names it ("a/b/../c/f" is "/.../a/c/f"), for a path
// reached through a relative link; as it is when the folder is not there.
std::string WithRealFolder(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos || slash == 0) return path;
    char real[PATH_MAX];
    if (!::realpath(path.substr(0, slash).c_str(), real)) return path;
    return std::string(real) + path.substr(slash);
}

}  // namespace

std::string FollowLinks(const std::string& path) {
    std::string at = path;
    // As many links as the system itself follows in one path.
    for (int hops = 0; hops < 40; ++hops) {
        char buffer[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), buffer, sizeof buffer);
        if (n < 0) {
            // No link (EINVAL), or nothing there yet: the name itself is written.
            if (errno == EINVAL || errno == ENOENT || errno == ENOTDIR)
                return hops == 0 ? at : WithRealFolder(at);
            Record(errno);
            return {};
        }
        if (n == 0 || static_cast<std::size_t>(n) == sizeof buffer) {
            Record(n == 0 ? ENOENT : ENAMETOOLONG);
            return {};
        }
        std::string target(buffer, static_cast<std::size_t>(n));
        const auto slash = at.rfind('/');
        if (target.front() != '/' && slash != std::string::npos)
            target = at.substr(0, slash + 1) + target;
        at = std::move(target);
    }
    Record(ELOOP);
    return {};
}

int WriteRefusal(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    if ((st.st_mode & 0222) == 0) return EACCES;
    // The program runs as who started it, so the real ids are its own.
    if (::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS)) return errno;
    return 0;
}

bool SyncFolder(const std::string& path) {
    FileFaults* faults = Faults();
    if (!Allowed(faults, &FileFaults::AllowFolderSync)) return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Succeeded(false);
    const bool synced = (faults && !faults->SyncsReachTheDisk()) || Succeeded(::fsync(fd) == 0);
    ::close(fd);
    return synced;
}

std::vector<std::string> FolderEntries(const std::string& path) {
    std::vector<std::string> names;
    DIR* folder = ::opendir(path.c_str());
    if (!folder) return names;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

std::optional<std::int64_t> ModificationTime(const std::string& path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return static_cast<std::int64_t>(st.st_mtime);
}

std::string ExecutableFolder() {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return ".";
    std::string path(buffer, static_cast<std::size_t>(n));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

}  // namespace platform
