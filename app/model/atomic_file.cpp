#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "in_out_error.h"
#include "link_chain.h"

namespace fs = std::filesystem;

namespace {

SaveStepHook& InstalledHook()
{
    static SaveStepHook hook;
    return hook;
}

// True when the step may run; otherwise errno holds the failure the hook chose.
bool Allowed(SaveStep step)
{
    const int error = InstalledHook() ? InstalledHook()(step) : 0;
    if (error == 0)
        return true;
    errno = error;
    return false;
}

std::string SystemText(int error)
{
    return std::generic_category().message(error);
}

// The user sees which file could not be saved, not only the system's reason.
[[noreturn]] void FailToSave(const std::string& fileName, int error, const std::string& addition = {})
{
    throw EInOutError("The file " + fileName + " cannot be saved: " + SystemText(error) + "." + addition);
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

// A file made for one save, removed again unless it is kept.
class MadeFile {
public:
    MadeFile() = default;
    ~MadeFile()
    {
        if (!fName.empty())
            ::unlink(fName.c_str());
    }
    MadeFile(const MadeFile&) = delete;
    MadeFile& operator=(const MadeFile&) = delete;

    // Creates a new file named like fileName followed by a point, six random characters and the
    // suffix, readable and writable by the user alone. Each name is tried only when no file has
    // it, so no leftover of an earlier save ever blocks it. Returns the descriptor, or -1 with
    // errno set. The step is the one of the save that makes the file.
    int Create(const std::string& fileName, const std::string& suffix, SaveStep step)
    {
        if (!Allowed(step))
            return -1;
        std::string name = WithinNameLimit(fileName, suffix) + ".XXXXXX" + suffix;
        const int fd = ::mkostemps(name.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
        if (fd >= 0)
            fName = std::move(name);
        return fd;
    }
    const std::string& Name() const { return fName; }
    // The file stays; its name is returned.
    std::string Keep() { return std::exchange(fName, std::string()); }

private:
    // The file name shortened so that the made file's name stays within the system's limit.
    static std::string WithinNameLimit(const std::string& fileName, const std::string& suffix)
    {
        const fs::path path = fileName;
        std::string name = path.filename().string();
        const std::size_t room = NAME_MAX - 7 - suffix.size();
        if (name.size() > room)
            name.resize(room);
        return (path.parent_path() / name).string();
    }

    std::string fName;
};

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

// A new or renamed file reaches the disk only with its folder.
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
// the temporary folder (readable by the user alone, since that folder is everyone's), and puts it
// on the disk. False, with errno set, when no copy could be made.
bool WriteBackupCopy(const std::string& fileName, std::string_view oldContent, MadeFile& backup)
{
    int fd = backup.Create(fileName, ".backup", SaveStep::CreateBackup);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        std::error_code error;
        const fs::path temporaryFolder = fs::temp_directory_path(error);
        if (!error)
            fd = backup.Create((temporaryFolder / fs::path(fileName).filename()).string(), ".backup",
                               SaveStep::CreateBackup);
    }
    FileDescriptor file(fd);
    if (!file.Valid() || !Allowed(SaveStep::WriteBackup) || !WriteAll(file.Get(), oldContent)
        || !Allowed(SaveStep::FlushBackup) || ::fsync(file.Get()) != 0 || !file.Close())
        return false;
    SyncFolderOf(backup.Name());
    return true;
}

// Writes the whole content over the file from its start and cuts it there.
bool Overwrite(int fd, std::string_view content)
{
    return ::lseek(fd, 0, SEEK_SET) == 0 && WriteAll(fd, content)
           && ::ftruncate(fd, static_cast<off_t>(content.size())) == 0;
}

// Overwrites the file where it is. A crash in the middle would leave it torn, so nothing is
// written before a copy of the old content is on the disk; the copy goes once the file is saved.
void OverwriteInPlace(const std::string& shownName, const std::string& fileName, std::string_view content)
{
    FileDescriptor fd(::open(fileName.c_str(), O_WRONLY | O_CLOEXEC));
    if (!fd.Valid())
        FailToSave(shownName, errno);
    const std::optional<std::string> oldContent =
        Allowed(SaveStep::ReadPrevious) ? ReadAll(fileName) : std::nullopt;
    MadeFile backup;
    if (!oldContent || !WriteBackupCopy(fileName, *oldContent, backup))
        FailToSave(shownName, errno, " No backup copy of its previous content could be made, so it was left as it was.");
    if (Allowed(SaveStep::Overwrite) && Overwrite(fd.Get(), content) && Allowed(SaveStep::FlushOverwrite)
        && ::fsync(fd.Get()) == 0 && fd.Close())
        return;
    const int error = errno;
    if (fd.Valid() && Allowed(SaveStep::Restore) && Overwrite(fd.Get(), *oldContent) && ::fsync(fd.Get()) == 0)
        FailToSave(shownName, error, " Its previous content is unchanged.");
    FailToSave(shownName, error, " Its previous content is kept in " + backup.Keep() + ".");
}

void KeepOwnerWhereAllowed(int fd, const struct stat& previous)
{
    if (::fchown(fd, previous.st_uid, previous.st_gid) == 0)
        return;
    // A user who may not give the file to its owner keeps at least its group where allowed;
    // otherwise the file becomes the user's own, as any file the user makes.
    [[maybe_unused]] const bool groupKept = ::fchown(fd, static_cast<uid_t>(-1), previous.st_gid) == 0;
}

// The permissions a file the user makes gets: all that the user's mask lets through.
mode_t NewFilePermissions()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes the content to a new file beside the old one and renames it over the old one. Returns 0,
// or the system's error when no new file can be made beside it; everything is then as it was.
int ReplaceByRename(const std::string& shownName, const std::string& fileName, const struct stat* previous,
                    std::string_view content)
{
    MadeFile temporary;
    FileDescriptor fd(temporary.Create(fileName, ".saving", SaveStep::CreateTemporary));
    if (!fd.Valid())
        return errno;
    bool written = Allowed(SaveStep::WriteTemporary) && WriteAll(fd.Get(), content);
    if (written && previous != nullptr)
        // Ownership first, since a change of owner may clear the set-id bits of the permissions.
        KeepOwnerWhereAllowed(fd.Get(), *previous);
    const mode_t permissions = previous != nullptr ? previous->st_mode & 07777 : NewFilePermissions();
    written = written && Allowed(SaveStep::SetPermissions) && ::fchmod(fd.Get(), permissions) == 0;
    written = written && Allowed(SaveStep::FlushTemporary) && ::fsync(fd.Get()) == 0;
    written = written && Allowed(SaveStep::CloseTemporary) && fd.Close();
    if (!written || !Allowed(SaveStep::Rename) || std::rename(temporary.Name().c_str(), fileName.c_str()) != 0)
        FailToSave(shownName, errno);
    temporary.Keep();
    SyncFolderOf(fileName);
    return 0;
}

}  // namespace

void WriteFileAtomically(const std::string& fileName, std::string_view content)
{
    // Symbolic links are followed to the file they lead to, also to one that does not exist yet, so
    // that saving writes the target and keeps the link.
    const std::string target = LinkChain(fileName).back();
    // A file the user keeps read-only stays protected, although renaming could replace it.
    if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0)
        FailToSave(fileName, errno);
    struct stat previous {};
    const bool exists = ::stat(target.c_str(), &previous) == 0;
    // Renaming would give the other names of the file the old content to keep.
    if (exists && S_ISREG(previous.st_mode) && previous.st_nlink > 1) {
        OverwriteInPlace(fileName, target, content);
        return;
    }
    const int error = ReplaceByRename(fileName, target, exists ? &previous : nullptr, content);
    if (error == 0)
        return;
    // Only a folder that lets no new file be made leaves the overwrite in place.
    if (!exists || !S_ISREG(previous.st_mode) || (error != EACCES && error != EPERM))
        FailToSave(fileName, error);
    OverwriteInPlace(fileName, target, content);
}

void CreateFileIfMissing(const std::string& fileName)
{
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        ::close(fd);
        return;
    }
    if (errno != EEXIST)
        FailToSave(fileName, errno);
}

SaveStepHook SetSaveStepHook(SaveStepHook hook)
{
    return std::exchange(InstalledHook(), std::move(hook));
}
