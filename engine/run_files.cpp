#include "run_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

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

// The number of links the system follows on the way to a file before it gives up.
constexpr int MaxLinksOnTheWay = 40;

// Adds the parts of a path to the parts still to be taken, so that its first part is taken next
// (the next part is the last of the list).
void addParts(const std::string& path, std::vector<std::string>& pending)
{
    std::size_t end = path.size();
    while (end > 0) {
        const std::size_t slash = path.rfind('/', end - 1);
        const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (end > begin)
            pending.push_back(path.substr(begin, end - begin));
        if (slash == std::string::npos)
            return;
        end = slash;
    }
}

// Every name the system passes on its way from path to the file: each folder, each link (one that
// stands for a folder too) and then the parts of its target in its place, up to the file itself,
// which need not exist. Each name is written from the root through folders that are no links, so
// that it names the entry itself. The walk ends where the system would give up: at a part that
// does not exist, or in a loop of links.
std::vector<std::string> namesOnTheWay(const std::string& path)
{
    std::string start = path;
    if (start.empty() || start.front() != '/') {
        char folder[PATH_MAX];
        if (::getcwd(folder, sizeof folder) == nullptr)
            return {path};
        start = std::string(folder) + '/' + path;
    }
    std::vector<std::string> pending;
    addParts(start, pending);
    std::vector<std::string> names;
    std::string reached;  // a folder without a link on the way to it; empty for the root
    int links = 0;
    while (!pending.empty()) {
        const std::string part = std::move(pending.back());
        pending.pop_back();
        if (part == ".")
            continue;
        if (part == "..") {
            const std::size_t slash = reached.rfind('/');
            reached.erase(slash == std::string::npos ? 0 : slash);
            continue;
        }
        const std::string name = reached + '/' + part;
        names.push_back(name);
        struct stat status {};
        if (::lstat(name.c_str(), &status) != 0)
            break;
        if (!S_ISLNK(status.st_mode)) {
            reached = name;
            continue;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(name.c_str(), target, sizeof target);
        if (++links > MaxLinksOnTheWay || length <= 0 || static_cast<std::size_t>(length) == sizeof target)
            break;
        if (target[0] == '/')
            reached.clear();
        addParts(std::string(target, static_cast<std::size_t>(length)), pending);
    }
    return names;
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
    for (const std::string& name : namesOnTheWay(project)) {
        struct stat nameStatus {};
        if (::lstat(name.c_str(), &nameStatus) == 0 && nameStatus.st_dev == runFileStatus.st_dev
            && nameStatus.st_ino == runFileStatus.st_ino)
            return true;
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
