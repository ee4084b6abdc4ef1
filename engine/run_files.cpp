#include "run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

namespace {
void closeFile(std::FILE*& file)
{
    if (file)
        std::fclose(file);
    file = nullptr;
}
std::FILE* openStream(int fd, const char* mode)
{
    if (fd < 0)
        return nullptr;
    std::FILE* file = ::fdopen(fd, mode);
    if (!file) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

// The file at path when it is a plain file of that one name, emptied; -1 otherwise.
int emptySinglePlainFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1
        && ::ftruncate(fd, 0) == 0)
        return fd;
    if (fd >= 0) {
        ::close(fd);
        errno = EACCES;
    }
    return -1;
}

}  // namespace

std::FILE* createResultFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        if (errno != EACCES && errno != EPERM)
            return nullptr;
        return openStream(emptySinglePlainFile(path), "wb");
    }
    return openStream(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666), "wb");
}

std::FILE* openRunNotesFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0 && errno != ELOOP && errno != ENXIO)
        return nullptr;
    struct stat status {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        return openStream(fd, "ab");
    if (fd >= 0)
        ::close(fd);
    return createResultFile(path);
}

bool isProjectFile(const std::string& runFile, const std::string& project)
{
    struct stat runFileStatus {};
    if (runFile.empty() || ::lstat(runFile.c_str(), &runFileStatus) != 0)
        return false;
    // Each name on the way from the project's name to its file: the name, every link it leads
    // through, and the file it finally reaches. A link in a loop ends the walk where the system
    // would refuse to open the project anyway.
    std::string name = project;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat nameStatus {};
        if (::lstat(name.c_str(), &nameStatus) != 0)
            return false;
        if (nameStatus.st_dev == runFileStatus.st_dev && nameStatus.st_ino == runFileStatus.st_ino)
            return true;
        if (!S_ISLNK(nameStatus.st_mode))
            return false;
        char target[4096];
        const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<std::size_t>(length) == sizeof target)
            return false;
        const std::string targetName(target, static_cast<std::size_t>(length));
        const std::string::size_type folderEnd = name.rfind('/');
        name = targetName.front() == '/' || folderEnd == std::string::npos ? targetName
                                                                           : name.substr(0, folderEnd + 1) + targetName;
    }
    return false;
}

int flushResultFile(std::FILE* file)
{
    if (!file)
        return 0;
    errno = 0;
    if (std::fflush(file) != 0 || std::ferror(file))
        return errno != 0 ? errno : EIO;
    return 0;
}

void UseLargeBuffers(RunFiles& files)
{
    // Static, like the rest of the engine's storage: nothing is allocated while a run goes on.
    static char reportBuffer[1 << 20];
    static char plotBuffer[1 << 18];
    if (files.report)
        std::setvbuf(files.report, reportBuffer, _IOFBF, sizeof reportBuffer);
    if (files.plot)
        std::setvbuf(files.plot, plotBuffer, _IOFBF, sizeof plotBuffer);
}

RunFiles::~RunFiles()
{
    closeFile(project);
    closeFile(report);
    closeFile(notes);
    closeFile(plot);
}

}  // namespace engine
