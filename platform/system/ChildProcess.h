#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace plat {

// Runs a program as a child process and collects what it writes, so that a program that may
// crash, hang or flood (a converter fed a damaged file) can end only itself. The child gets
// /dev/null as standard input and its own process group, which is killed as a whole on a
// time-out or an output beyond the cap.
//
// Cost: the call blocks until the child ends or is killed, at most about Timeout. Errors: none
// raised; a program that cannot be started answers EEnd::NotStarted with the reason.

struct TChildLimits {
    std::chrono::milliseconds Timeout{10'000};
    // Standard output beyond this kills the child (EEnd::TooMuchOutput).
    std::size_t MaxOutputBytes = std::size_t{64} << 20;
    // Standard error beyond this is dropped; it is the child's message, not its result.
    std::size_t MaxErrorBytes = std::size_t{64} << 10;
};

struct TChildResult {
    enum class EEnd { Exited, Crashed, TimedOut, TooMuchOutput, NotStarted };
    EEnd End = EEnd::NotStarted;
    // Exited: the exit code; Crashed: the signal that ended the child.
    int Code = 0;
    std::string Output;
    std::string Errors;
    // NotStarted: why.
    std::string Reason;

    bool Succeeded() const { return End == EEnd::Exited && Code == 0; }
};

// Program is looked up in PATH when it holds no "/"; Arguments follow the program's name.
TChildResult RunChildProcess(const std::string& Program,
                             const std::vector<std::string>& Arguments,
                             const TChildLimits& Limits = {});

// "exited with code 3", "crashed (signal 11)", "took longer than 10 s", ...: what ended the run.
std::string DescribeChildEnd(const TChildResult& Result, const TChildLimits& Limits = {});

}  // namespace plat
