#pragma once

#include <chrono>
#include <csignal>
#include <functional>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

// What Call answers when it runs in a child process of its own, given TimeoutMs: a call that
// would wait for ever (an opening that waits for a pipe's other end) cannot hang the test. A
// child that takes longer is ended, and the answer is then "(no answer in time)"; a child that
// raises answers "(an exception: <what>)".
inline std::string CallInChild(const std::function<std::string()>& Call, int TimeoutMs = 5000)
{
    int Pipe[2];
    if (::pipe(Pipe) != 0)
        return "(no pipe)";
    const pid_t Child = ::fork();
    if (Child == 0) {
        ::close(Pipe[0]);
        std::string Answer;
        try {
            Answer = Call();
        } catch (const std::exception& E) {
            Answer = std::string("(an exception: ") + E.what() + ")";
        }
        for (std::size_t Done = 0; Done < Answer.size();) {
            const ssize_t Step = ::write(Pipe[1], Answer.data() + Done, Answer.size() - Done);
            if (Step <= 0)
                break;
            Done += static_cast<std::size_t>(Step);
        }
        ::_exit(0);
    }
    ::close(Pipe[1]);
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeoutMs);
    int Status = 0;
    while (::waitpid(Child, &Status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > Deadline) {
            ::kill(Child, SIGKILL);
            ::waitpid(Child, &Status, 0);
            ::close(Pipe[0]);
            return "(no answer in time)";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::string Answer;
    char Block[4096];
    for (ssize_t Step; (Step = ::read(Pipe[0], Block, sizeof Block)) > 0;)
        Answer.append(Block, static_cast<std::size_t>(Step));
    ::close(Pipe[0]);
    return Answer;
}
