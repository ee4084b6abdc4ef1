#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "in_out_error.h"

namespace {

[[noreturn]] void FailWithSystemText(int error)
{
    throw EInOutError(std::generic_category().message(error));
}

// A new file beside fileName that did not exist before; its name is stored in tempName.
int CreateTemporaryBeside(const std::string& fileName, std::string& tempName)
{
    for (int attempt = 0;; ++attempt) {
        tempName = fileName + ".saving" + (attempt == 0 ? std::string() : std::to_string(attempt));
        const int fd = ::open(tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

}  // namespace

void WriteFileAtomically(const std::string& fileName, std::string_view content)
{
    // A file the user keeps read-only stays protected, although renaming could replace it.
    if (::access(fileName.c_str(), F_OK) == 0 && ::access(fileName.c_str(), W_OK) != 0)
        FailWithSystemText(errno);
    std::string tempName;
    const int fd = CreateTemporaryBeside(fileName, tempName);
    if (fd < 0)
        FailWithSystemText(errno);
    struct stat previous {};
    bool written = WriteAll(fd, content);
    if (written && ::stat(fileName.c_str(), &previous) == 0)
        written = ::fchmod(fd, previous.st_mode & 07777) == 0;
    written = written && ::fsync(fd) == 0;
    int error = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(tempName.c_str(), fileName.c_str()) == 0)
        return;
    if (written)
        error = errno;
    ::unlink(tempName.c_str());
    FailWithSystemText(error);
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
