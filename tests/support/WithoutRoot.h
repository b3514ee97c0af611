#pragma once

#include <sys/wait.h>
#include <unistd.h>

namespace pandolin::test {

// Root may read and write whatever the rights say, so a check of what rights
// refuse runs, as root, in a child process that has given root up; it must
// then make its own files (in a folder anyone may write to). The check returns
// whether it held and says why not on the error stream.
template <typename Check> bool holdsWithoutRoot(Check check)
{
    if (geteuid() != 0)
        return check();
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        try {
            _exit(check() ? 0 : 1);
        } catch (...) {
            _exit(3);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace pandolin::test
