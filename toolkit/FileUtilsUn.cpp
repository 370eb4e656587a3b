#include "toolkit/FileUtilsUn.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

#include <dirent.h>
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
bool AllDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process that wrote a temporary file of ours ("." base "." pid "-" n ".tmp"), or 0 when
// the name is not one.
pid_t OwnerOfTemporary(std::string_view name, std::string_view prefix)
{
    constexpr std::string_view suffix = ".tmp";
    if (name.size() <= prefix.size() + suffix.size() || name.substr(0, prefix.size()) != prefix
        || name.substr(name.size() - suffix.size()) != suffix)
        return 0;
    name = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || !AllDigits(name.substr(0, dash)) || !AllDigits(name.substr(dash + 1))
        || dash > 9)
        return 0;
    return static_cast<pid_t>(std::atol(std::string(name.substr(0, dash)).c_str()));
}

// Temporary files of earlier rewrites of the same target whose process is gone: a crash or a
// kill during a rewrite left them. A live owner may still be writing its own.
void RemoveStaleTemporaries(const std::string& dir, const std::string& prefix)
{
    DIR* folder = ::opendir(dir.empty() ? "." : dir.c_str());
    if (folder == nullptr)
        return;
    while (const dirent* entry = ::readdir(folder)) {
        const pid_t owner = OwnerOfTemporary(entry->d_name, prefix);
        if (owner > 0 && owner != ::getpid() && ::kill(owner, 0) != 0 && errno == ESRCH)
            ::unlink((dir + entry->d_name).c_str());
    }
    ::closedir(folder);
}

} // namespace

std::string ResolveLinks(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr)
        return path;
    std::string result(real);
    std::free(real);
    return result;
}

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

TReplacementFile::TReplacementFile(const std::string& target) : FTarget(ResolveLinks(target))
{
    const std::string dir = FolderOf(FTarget);
    // Hidden, unique, and short enough for any file name the target itself may have.
    // Appended piece by piece: GCC 12 at -O2 warns (-Wrestrict, wrongly) on the operator+ chain.
    std::string prefix(1, '.');
    prefix.append(FTarget, dir.size(), 100);
    prefix += '.';
    RemoveStaleTemporaries(dir, prefix);
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100 && FHandle < 0; ++attempt) {
        FPath = dir + prefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        FHandle = ::open(FPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (FHandle < 0 && errno != EEXIST)
            break;
    }
    if (FHandle < 0) {
        FPath.clear();
        return;
    }
    struct stat old {};
    if (::stat(FTarget.c_str(), &old) == 0 && S_ISREG(old.st_mode))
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
