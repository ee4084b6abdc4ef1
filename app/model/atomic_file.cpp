#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "in_out_error.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FailWithSystemText(int error, const std::string& addition = {})
{
    throw EInOutError(std::generic_category().message(error) + addition);
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fFd(fd) {}
    ~FileDescriptor()
    {
        if (fFd >= 0)
            ::close(fFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fFd; }
    bool Valid() const { return fFd >= 0; }
    // Closes now; false (with errno set) when the close reports a failed write.
    bool Close()
    {
        const int fd = fFd;
        fFd = -1;
        return ::close(fd) == 0;
    }

private:
    int fFd;
};

// The file a name stands for: symbolic links are followed to the file they lead to, also to one
// that does not exist yet, so that saving writes the target and keeps the link.
std::string ResolvedTarget(const std::string& fileName)
{
    fs::path path = fileName;
    for (int depth = 0; depth < 40; ++depth) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            break;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            break;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path.string();
}

// A new file beside fileName with the given suffix that did not exist before; its name is stored
// in newName.
int CreateBeside(const std::string& fileName, const std::string& suffix, mode_t mode, std::string& newName)
{
    for (int attempt = 0;; ++attempt) {
        newName = fileName + suffix + (attempt == 0 ? std::string() : std::to_string(attempt));
        const int fd = ::open(newName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST || attempt == 99)
            return fd;
    }
}

bool WriteAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

std::optional<std::string> ReadAll(const std::string& fileName)
{
    FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid())
        return std::nullopt;
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t read = ::read(fd.Get(), buffer, sizeof buffer);
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            return std::nullopt;
        if (read == 0)
            return content;
        content.append(buffer, static_cast<std::size_t>(read));
    }
}

// The rename of a new file into the folder reaches the disk only with the folder.
void SyncFolderOf(const std::string& fileName)
{
    fs::path folder = fs::path(fileName).parent_path();
    if (folder.empty())
        folder = ".";
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Valid())
        ::fsync(fd.Get());
}

// Writes a copy of the old content beside the file or, where its folder allows no new file, in
// the temporary folder. Returns the copy's name, empty when no copy could be made.
std::string WriteBackupCopy(const std::string& fileName, std::string_view oldContent)
{
    // Readable by the user alone, since the temporary folder is everyone's.
    std::string backupName;
    int fd = CreateBeside(fileName, ".backup", 0600, backupName);
    if (fd < 0) {
        std::error_code error;
        const fs::path temporaryFolder = fs::temp_directory_path(error);
        if (error)
            return {};
        fd = CreateBeside((temporaryFolder / fs::path(fileName).filename()).string(), ".backup", 0600, backupName);
        if (fd < 0)
            return {};
    }
    FileDescriptor backup(fd);
    if (WriteAll(backup.Get(), oldContent) && ::fsync(backup.Get()) == 0 && backup.Close())
        return backupName;
    ::unlink(backupName.c_str());
    return {};
}

// Writes the whole content over the file from its start and cuts it there.
bool Overwrite(int fd, std::string_view content)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, content)
           && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0 && ::fsync(fd) == 0;
}

void OverwriteInPlace(const std::string& fileName, std::string_view content)
{
    FileDescriptor fd(::open(fileName.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.Valid())
        FailWithSystemText(errno);
    const std::optional<std::string> oldContent = ReadAll(fileName);
    const std::string backupName = oldContent ? WriteBackupCopy(fileName, *oldContent) : std::string();
    if (Overwrite(fd.Get(), content) && fd.Close()) {
        if (!backupName.empty())
            ::unlink(backupName.c_str());
        return;
    }
    const int error = errno;
    // The old content goes back where it was; only when that fails too is the copy kept.
    if (oldContent && fd.Valid() && Overwrite(fd.Get(), *oldContent)) {
        if (!backupName.empty())
            ::unlink(backupName.c_str());
        FailWithSystemText(error);
    }
    FailWithSystemText(error, backupName.empty() ? std::string()
                                                 : ". The previous content is kept in " + backupName + ".");
}

void KeepOwnerWhereAllowed(int fd, const struct stat& previous)
{
    if (::fchown(fd, previous.st_uid, previous.st_gid) == 0)
        return;
    // A user who may not give the file to its owner keeps at least its group where allowed;
    // otherwise the file becomes the user's own, as any file the user makes.
    [[maybe_unused]] const bool groupKept = ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid) == 0;
}

// Writes the content to a new file beside the old one and renames it over the old one. Returns 0,
// or the system's error when no new file can be made beside it; everything is then as it was.
int ReplaceByRename(const std::string& fileName, const struct stat* previous, std::string_view content)
{
    std::string tempName;
    FileDescriptor fd(CreateBeside(fileName, ".saving", 0666, tempName));
    if (!fd.Valid())
        return errno;
    bool written = WriteAll(fd.Get(), content);
    if (written && previous != nullptr) {
        // Ownership first, since a change of owner may clear the set-id bits of the permissions.
        KeepOwnerWhereAllowed(fd.Get(), *previous);
        written = ::fchmod(fd.Get(), previous->st_mode & 07777) == 0;
    }
    written = written && ::fsync(fd.Get()) == 0;
    int error = errno;
    if (!fd.Close() && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(tempName.c_str(), fileName.c_str()) == 0) {
        SyncFolderOf(fileName);
        return 0;
    }
    if (written)
        error = errno;
    ::unlink(tempName.c_str());
    FailWithSystemText(error);
}

}  // namespace

void WriteFileAtomically(const std::string& fileName, std::string_view content)
{
    const std::string target = ResolvedTarget(fileName);
    // A file the user keeps read-only stays protected, although renaming could replace it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        FailWithSystemText(errno);
    struct stat previous {};
    const bool exists = ::stat(target.c_str(), &previous) == 0;
    // Renaming would give the other names of the file the old content to keep.
    if (exists && S_ISREG(previous.st_mode) && previous.st_nlink > 1) {
        OverwriteInPlace(target, content);
        return;
    }
    const int error = ReplaceByRename(target, exists ? &previous : nullptr, content);
    if (error == 0)
        return;
    if (!exists || !S_ISREG(previous.st_mode))
        FailWithSystemText(error);
    OverwriteInPlace(target, content);
}

void CreateFileIfMissing(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST)
        FailWithSystemText(errno);
}
