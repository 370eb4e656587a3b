#pragma once
// Whole reads and writes on file handles, and a file that replaces another only when complete.
#include <cstdint>
#include <string>

// Moves up to count bytes, retrying after signals; the number moved (short only on failure or,
// for a read, at the end of the file).
std::int64_t ReadAll(int handle, void* buffer, std::int64_t count);
std::int64_t WriteAll(int handle, const void* buffer, std::int64_t count);

// Opens a regular file (open flags as for open(2)) without blocking on the way: a named pipe,
// a device or a folder is refused with -1 (errno EINVAL) before anything is read from it.
// The handle returned blocks as usual.
int OpenRegularFile(const std::string& path, int flags);

// The file a symbolic link finally points to, or path itself when it is no link or the link
// leads nowhere.
std::string ResolveLinks(const std::string& path);

// The folder part of a path with its closing '/', or "" for a bare name.
std::string FolderOf(const std::string& path);

// A new file beside Target, written through Handle() and put in Target's place only by Commit,
// so a failed or short write leaves the old file whole. Unless committed, it is removed again.
// A Target that is a symbolic link is followed: the file it points to is the one replaced.
// Copies that earlier rewrites of Target left behind when their process died are removed.
class TReplacementFile {
public:
    // Handle() is -1 when the folder refuses a new file. The copy takes Target's permissions.
    explicit TReplacementFile(const std::string& target);
    ~TReplacementFile();
    TReplacementFile(const TReplacementFile&) = delete;
    TReplacementFile& operator=(const TReplacementFile&) = delete;

    int Handle() const { return FHandle; }
    // Every byte on disk and the handle closed; false when the system says otherwise.
    bool Flush();
    // Flushed copy renamed over Target; false when the rename is refused.
    bool Commit();

private:
    std::string FTarget;
    std::string FPath;
    int FHandle = -1;
};
