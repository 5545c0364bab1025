/*
 * Starts the program with posix_spawnp in a new process group of its own, with standard input from
 * /dev/null and standard output and error into two pipes. Both pipes are polled until they close,
 * a limit is hit or the deadline passes. The child is then polled with waitpid until the deadline.
 * A time-out, an output overflow or a wait failure kills the whole group and reaps the child.
 * DescribeChildEnd turns the End and Code of a result into text.
 */
#include "platform/system/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <thread>

// The process environment, passed to the child unchanged.
extern char** environ;

namespace plat {

namespace {

using TClock = std::chrono::steady_clock;

// Owns both ends of a close-on-exec pipe and closes whichever are still open on destruction. A
// failed pipe2 leaves both ends at -1, and Valid is then false.
class TPipe {
public:
    TPipe()
    {
        if (pipe2(FEnds, O_CLOEXEC) != 0)
            FEnds[0] = FEnds[1] = -1;
    }
    ~TPipe()
    {
        CloseRead();
        CloseWrite();
    }
    bool Valid() const { return FEnds[0] >= 0; }
    int Read() const { return FEnds[0]; }
    int Write() const { return FEnds[1]; }
    void CloseRead() { CloseEnd(0); }
    void CloseWrite() { CloseEnd(1); }

private:
    void CloseEnd(int Index)
    {
        // Setting -1 after closing makes a second close of the same end do nothing.
        if (FEnds[Index] >= 0)
            close(FEnds[Index]);
        FEnds[Index] = -1;
    }
    int FEnds[2];
};

// The time left for poll, clamped to 0..1000 ms so the loop looks at the clock at least once a
// second; for example, 2500 ms left gives 1000.
int MillisecondsLeft(TClock::time_point Deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - TClock::now()).count();
    return left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 1000));
}

void KillGroup(pid_t Child)
{
    // The negative pid signals the whole group the child leads, and the second kill signals the
    // child itself.
    kill(-Child, SIGKILL);
    kill(Child, SIGKILL);
}

}  // namespace

TChildResult RunChildProcess(const std::string& Program,
                             const std::vector<std::string>& Arguments,
                             const TChildLimits& Limits)
{
    TChildResult result;
    TPipe out;
    TPipe err;
    if (!out.Valid() || !err.Valid()) {
        result.Reason = std::strerror(errno);
        return result;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the dup2 copies of the write ends reach the child, because the pipe ends themselves are
    // close-on-exec.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out.Write(), 1);
    posix_spawn_file_actions_adddup2(&actions, err.Write(), 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // Group 0 makes the child the leader of a new group, which is what KillGroup signals.
    posix_spawnattr_setpgroup(&attributes, 0);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    // The mask was already copied into the attributes, so SIGPIPE is added only to the set
    // restored to its default action.
    sigaddset(&signals, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &signals);

    // argv points into texts, which must outlive the spawn call; argv[0] is the program name as
    // given.
    std::vector<std::string> texts;
    texts.push_back(Program);
    texts.insert(texts.end(), Arguments.begin(), Arguments.end());
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned = posix_spawnp(&child, Program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    // With the parent's write ends closed, a read returns 0 once every holder of the child's ends
    // has closed them.
    out.CloseWrite();
    err.CloseWrite();
    if (spawned != 0) {
        result.Reason = std::strerror(spawned);
        return result;
    }

    const TClock::time_point deadline = TClock::now() + Limits.Timeout;
    bool outOpen = true;
    bool errOpen = true;
    char buffer[65536];
    while ((outOpen || errOpen) && result.End == TChildResult::EEnd::NotStarted) {
        if (TClock::now() >= deadline) {
            result.End = TChildResult::EEnd::TimedOut;
            break;
        }
        // A pipe already closed is polled as fd -1, which poll ignores.
        pollfd fds[2] = {{outOpen ? out.Read() : -1, POLLIN, 0}, {errOpen ? err.Read() : -1, POLLIN, 0}};
        const int ready = poll(fds, 2, MillisecondsLeft(deadline));
        // A failure other than an interruption leaves reading with End still NotStarted, and the
        // wait below decides the end.
        if (ready < 0 && errno != EINTR)
            break;
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            // End of file or a read error marks that pipe closed.
            if (got <= 0) {
                (i == 0 ? outOpen : errOpen) = false;
                continue;
            }
            if (i == 0) {
                // A chunk that would pass the cap is not kept and stops reading. For example, with
                // a 64 MiB cap, 64 MiB - 1 byte held and any further chunk sets TooMuchOutput.
                if (result.Output.size() + static_cast<std::size_t>(got) > Limits.MaxOutputBytes)
                    result.End = TChildResult::EEnd::TooMuchOutput;
                else
                    result.Output.append(buffer, static_cast<std::size_t>(got));
            } else if (result.Errors.size() < Limits.MaxErrorBytes) {
                // Standard error is cut off at its cap while reading goes on.
                result.Errors.append(
                    buffer, std::min(static_cast<std::size_t>(got), Limits.MaxErrorBytes - result.Errors.size()));
            }
        }
    }

    // The pipes closed (or a limit was met); the child still has until the deadline to end.
    int status = 0;
    for (;;) {
        // With no limit hit, the child is checked every 5 ms until it ends or the deadline passes.
        if (result.End == TChildResult::EEnd::NotStarted) {
            const pid_t ended = waitpid(child, &status, WNOHANG);
            if (ended == child)
                break;
            // A waitpid failure other than EINTR is reported as Crashed and still leads to the
            // kill below.
            if (ended < 0 && errno != EINTR) {
                result.End = TChildResult::EEnd::Crashed;
                break;
            }
            if (TClock::now() < deadline) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                continue;
            }
            result.End = TChildResult::EEnd::TimedOut;
        }
        // Every limit end reaches this point: the group is killed and the child reaped, retrying
        // on EINTR.
        KillGroup(child);
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        // A kill for a limit is not the child's own end; what it wrote so far is no result.
        result.Output.clear();
        return result;
    }
    if (WIFEXITED(status)) {
        result.End = TChildResult::EEnd::Exited;
        result.Code = WEXITSTATUS(status);
    } else {
        result.End = TChildResult::EEnd::Crashed;
        result.Code = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
        result.Output.clear();
    }
    return result;
}

std::string DescribeChildEnd(const TChildResult& Result, const TChildLimits& Limits)
{
    switch (Result.End) {
        case TChildResult::EEnd::Exited:
            return "exited with code " + std::to_string(Result.Code);
        case TChildResult::EEnd::Crashed:
            return "crashed (signal " + std::to_string(Result.Code) + ")";
        case TChildResult::EEnd::TimedOut: {
            // Whole seconds print as seconds and other values in milliseconds; for example, 10000
            // gives "10 s" and 1500 gives "1500 ms".
            const long long ms = Limits.Timeout.count();
            return "took longer than " +
                   (ms % 1000 == 0 ? std::to_string(ms / 1000) + " s" : std::to_string(ms) + " ms") +
                   " and was stopped";
        }
        case TChildResult::EEnd::TooMuchOutput:
            return "wrote more than " + std::to_string(Limits.MaxOutputBytes) + " bytes and was stopped";
        case TChildResult::EEnd::NotStarted:
            break;
    }
    // NotStarted reports the reason that was saved.
    return "could not be started (" + Result.Reason + ")";
}

}  // namespace plat
