#pragma once
// Counts the whole rewrites of a file in a folder: each one creates a fresh hidden copy beside it
// (".name." and a unique end) that then replaces it. The copies' names differ, so the system
// never folds two of these events into one (as it may fold repeated renames onto one name).
#include <string>

#include <climits>
#include <sys/inotify.h>
#include <unistd.h>

namespace testsupport {

class TRewriteCounter {
public:
    explicit TRewriteCounter(const std::string& folder) : FHandle(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        ::inotify_add_watch(FHandle, folder.c_str(), IN_CREATE);
    }
    ~TRewriteCounter() { ::close(FHandle); }
    TRewriteCounter(const TRewriteCounter&) = delete;
    TRewriteCounter& operator=(const TRewriteCounter&) = delete;

    // Rewrites of name since the last call.
    int Count(const std::string& name)
    {
        const std::string copy = "." + name + ".";
        alignas(inotify_event) char buffer[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
        int count = 0;
        for (ssize_t n; (n = ::read(FHandle, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                count += event->len > 0 && std::string(event->name).rfind(copy, 0) == 0;
                at += sizeof(inotify_event) + event->len;
            }
        return count;
    }

private:
    int FHandle;
};

} // namespace testsupport
