#include "toolkit/FileUtilsUn.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
template <typename Transfer, typename Byte>
std::int64_t MoveAll(Transfer transfer, int handle, Byte* buffer, std::int64_t count)
{
    std::int64_t done = 0;
    while (done < count) {
        ssize_t n = transfer(handle, buffer + done, static_cast<std::size_t>(count - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    return done;
}
} // namespace

std::int64_t ReadAll(int handle, void* buffer, std::int64_t count)
{
    return MoveAll(::read, handle, static_cast<char*>(buffer), count);
}

std::int64_t WriteAll(int handle, const void* buffer, std::int64_t count)
{
    return MoveAll(::write, handle, static_cast<const char*>(buffer), count);
}

int OpenRegularFile(const std::string& path, int flags)
{
    // Opening a pipe for reading would wait for a writer; without blocking it returns at once.
    int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    const int status = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0
        || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

TReplacementFile::TReplacementFile(const std::string& target) : FTarget(target)
{
    const std::string dir = FolderOf(target);
    // Hidden, unique, and short enough for any file name the target itself may have.
    const std::string base = target.substr(dir.size()).substr(0, 100);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
        FPath = dir + "." + base + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        FHandle = ::open(FPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FHandle < 0 && errno != EEXIST)
            break;
    }
    if (FHandle < 0) {
        FPath.clear();
        return;
    }
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ::fchmod(FHandle, old.st_mode & 07777);
}

TReplacementFile::~TReplacementFile()
{
    if (FHandle >= 0)
        ::close(FHandle);
    if (!FPath.empty())
        ::unlink(FPath.c_str());
}

bool TReplacementFile::Flush()
{
    if (FHandle < 0)
        return false;
    bool ok = ::fsync(FHandle) == 0;
    ok = ::close(FHandle) == 0 && ok;
    FHandle = -1;
    return ok;
}

bool TReplacementFile::Commit()
{
    if (FPath.empty() || FHandle >= 0 || ::rename(FPath.c_str(), FTarget.c_str()) != 0)
        return false;
    FPath.clear();
    // The new name lasts a power cut only once the folder itself is on disk; best effort.
    const std::string folder = FolderOf(FTarget);
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
