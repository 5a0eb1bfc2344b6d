// Files on disk. Paths are UTF-8 native paths; the engine resolves the game's own names
// ("dat\\bg.bmp") into these before it calls here.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// A backend's way to make the disk fail on purpose, so tests can reach the failure paths of
// code that writes files (running as root, a test cannot rely on file modes for that). Every
// call that changes the disk (creating, writing, flushing, renaming or removing a file, making a
// folder, syncing a folder) asks the installed one first, when there is one; a refused call
// changes nothing and fails.
class FileFaults {
public:
    virtual ~FileFaults() = default;
    // How many of the `bytes` about to be written may reach the file; fewer fails the write.
    virtual std::size_t AllowWrite(std::size_t bytes) = 0;
    virtual bool AllowFlush() = 0;
    virtual bool AllowRename() = 0;
    virtual bool AllowFolderSync() { return AllowFlush(); }
    // False: flushes and folder syncs that are allowed succeed without waiting for the disk,
    // which only a power cut could tell apart.
    virtual bool SyncsReachTheDisk() { return true; }
    // Creating a file or a folder.
    virtual bool AllowCreate() { return true; }
    virtual bool AllowRemove() { return true; }
    // The errno a refused call reports (see FirstFileError).
    virtual int RefusalError() { return EIO; }
};

class File {
public:
    enum class Mode { Read, Write };  // Write creates or truncates
    enum class Whence { Begin, Current, End };

    // Opens plain files only; a named pipe, device or folder gives null at once.
    static std::unique_ptr<File> Open(const std::string& path, Mode mode);
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Short counts mean end of file or an error.
    std::size_t Read(void* buffer, std::size_t bytes);
    std::size_t Write(const void* buffer, std::size_t bytes);
    bool Seek(std::int64_t offset, Whence whence);
    std::int64_t Tell() const;
    std::int64_t Size() const;
    // Waits until what was written is on the disk itself (fsync); false when it could not be.
    bool Flush();
    // Closes; false when anything written could not reach the disk.
    bool Close();

private:
    friend class AtomicFile;
    explicit File(int fd) : fd_(fd) {}
    int fd_ = -1;
    bool failed_ = false;
};

// Writes a file under a temporary name beside its target, and only a successful Commit (which
// flushes it to the disk first) puts it in the target's place, so a failed save never destroys
// the previous file. The new file keeps the permissions (and, where the system lets it, the
// owner) of the plain file it replaces, or of the plain file `mode_of` names when given (the
// file it follows, which has already been moved away); only a file with none to follow gets the
// default. A link at the name gives nothing. The set-id and sticky bits never pass on, and the
// new file is always readable and writable by its owner, so that what was written loads again
// whatever the mode before (one that kept the program from reading it, say). While it is
// written, the temporary file is locked, so that RemoveAbandonedTemporary leaves it alone.
class AtomicFile {
public:
    static std::unique_ptr<AtomicFile> Create(const std::string& target,
                                              const std::string& mode_of = {});
    ~AtomicFile();  // abandons the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    std::size_t Write(const void* buffer, std::size_t bytes);
    bool Commit();
    void Abandon();

private:
    AtomicFile(std::unique_ptr<File> file, int lock, std::string temporary, std::string target);
    void Unlock();
    std::unique_ptr<File> file_;
    int lock_ = -1;  // holds the temporary file's lock
    std::string temporary_, target_;
    bool failed_ = false;
};

// Why a file call failed: the errno of the first call on this thread that failed since the last
// ClearFileError, 0 when none did. A call refused by the installed FileFaults reports the error
// they chose; a file that is not a plain one, EISDIR for a folder and EINVAL for the rest; a file
// larger than a reader takes, EFBIG.
int FirstFileError();
void ClearFileError();

// False, with `out` untouched, for a file larger than max_bytes.
bool ReadWholeFile(const std::string& path, std::vector<std::uint8_t>& out,
                   std::size_t max_bytes = SIZE_MAX);
// Through an AtomicFile (`mode_of` as there).
bool WriteWholeFile(const std::string& path, const void* data, std::size_t bytes,
                    const std::string& mode_of = {});
bool FileExists(const std::string& path);
bool IsDirectory(const std::string& path);
bool MakeDirectories(const std::string& path);
bool RemoveFile(const std::string& path);
// Replaces `to` with `from` in one step (both in one folder). A plain file `from` with no other
// name (not a link or a pipe, which are renamed as they are) first takes the permissions and,
// where the system lets it, the owner of the plain file at `to` itself, as an AtomicFile does,
// and keeps them should the rename fail; they go to the file through a descriptor, so a link
// put at `from` meanwhile changes nothing of what it reaches. The step is on the disk itself
// only once the folder is synced.
bool RenameFile(const std::string& from, const std::string& to);
// Renames `from` to `to` only while nothing is at `to`; false, with EEXIST, when something is.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);
// Removes an AtomicFile's temporary file that nobody writes any more (its program was killed,
// or its write failed and could not remove it); one still being written, by this program or
// another, stays. A link or a named pipe under such a name is no write's, and goes. False when
// nothing was removed.
bool RemoveAbandonedTemporary(const std::string& path);
// Every such file of `target` ("<target>.tmp..." beside it).
void RemoveAbandonedTemporaries(const std::string& target);
// The path a write to `path` reaches once its symbolic links are followed: each link's target,
// taken from the link's folder when it is relative, up to a name that is no link (which need
// not exist). Empty, with the reason recorded, for links that go round or cannot be read.
std::string FollowLinks(const std::string& path);
// Why the file at `path` may not be written, as the desktop's editors see it: EACCES for a
// file that nobody may write (no write permission bit, which holds back even the superuser),
// else what the system says of writing it (EACCES, EROFS); 0 when it may be, or when nothing
// is there.
int WriteRefusal(const std::string& path);
// Waits until the folder's list of names (files created, renamed or removed in it) is on the
// disk itself; false when it could not be.
bool SyncFolder(const std::string& path);
// The names in a folder ("." and ".." left out), in no particular order; empty when it cannot
// be read.
std::vector<std::string> FolderEntries(const std::string& path);
// Seconds since the Unix epoch of the last modification.
std::optional<std::int64_t> ModificationTime(const std::string& path);
// The folder of the running executable.
std::string ExecutableFolder();

}  // namespace platform
