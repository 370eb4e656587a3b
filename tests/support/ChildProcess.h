#pragma once
// Runs a test step in a child process that a timer ends, so a step that blocks for ever fails
// the test instead of stalling it.
#include <functional>

#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

// The child's exit code (body's result), or 100 + the signal that ended it (SIGALRM: it blocked).
inline int RunInChild(const std::function<int()>& body, unsigned seconds = 5)
{
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

} // namespace testsupport
