/*
 * Starts a program through two forks and learns over a pipe whether its exec worked. The game
 * forks a middle child, which forks the helper and exits at once; the helper then turns into the
 * program. The game reaps the middle child and reads the pipe: end of file means the exec went
 * through, an errno value means it failed.
 */
#include "app/services/ProcessLauncher.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace app {

bool ProcessLauncher::Launch(const std::string& program, const std::string& argument,
                             std::string& error) {
    // Everything the children need is made before fork: after it, only calls that are safe in
    // a forked child (exec, write, _exit) are made.
    std::vector<char> programCopy(program.begin(), program.end());
    programCopy.push_back('\0');
    std::vector<char> argumentCopy(argument.begin(), argument.end());
    argumentCopy.push_back('\0');
    char* argv[] = {programCopy.data(), argumentCopy.data(), nullptr};

    // The helper writes its exec failure into this pipe; a successful exec closes it.
    int report[2];
    // Without O_CLOEXEC the started program would hold the write end open, and the read below
    // would block until it exits.
    if (::pipe2(report, O_CLOEXEC) != 0) {
        error = std::string("could not start ") + program + ": " + std::strerror(errno);
        return false;
    }
    const pid_t middle = ::fork();
    if (middle < 0) {
        // Saved first, because the close calls may overwrite errno.
        const int e = errno;
        ::close(report[0]);
        ::close(report[1]);
        error = std::string("could not start ") + program + ": " + std::strerror(e);
        return false;
    }
    if (middle == 0) {
        ::close(report[0]);
        const pid_t helper = ::fork();
        if (helper == 0) {
            ::setsid();
            ::execvp(argv[0], argv);
            const int e = errno;
            [[maybe_unused]] const ssize_t written = ::write(report[1], &e, sizeof e);
            ::_exit(127);
        }
        ::_exit(helper < 0 ? 1 : 0);
    }
    ::close(report[1]);
    // The game's own write end has to be closed by now, or the read would never see end of file.
    int status = 0;
    while (::waitpid(middle, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = 0;
    ssize_t got = 0;
    do {
        got = ::read(report[0], &execError, sizeof execError);
    } while (got < 0 && errno == EINTR);
    ::close(report[0]);
    // Tested before the pipe's result: when the second fork fails nobody writes, and the empty
    // read alone would look like success.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = "could not start " + program + ": no process could be made for it";
        return false;
    }
    if (got == static_cast<ssize_t>(sizeof execError)) {
        error = "could not start " + program + ": " + std::strerror(execError) +
                (execError == ENOENT ? " (is it installed?)" : "");
        return false;
    }
    return true;
}

}  // namespace app
