/*
 * Checks RunChildProcess, here running /bin/sh -c, and how it reports the way a child ended: exit
 * code, crash signal, timeout, output cap and failure to start. DescribeChildEnd turns each ending
 * into text. After a crash, a timeout or too much output, the captured standard output is dropped.
 * After a normal exit, the output and error bytes come back unchanged, zero bytes included. Output
 * beyond MaxOutputBytes stops the child, while standard error beyond MaxErrorBytes is only cut
 * off.
 */
#include "platform/system/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

namespace plat {
namespace {

using EEnd = TChildResult::EEnd;

TChildResult Shell(const std::string& Script, const TChildLimits& Limits = {})
{
    return RunChildProcess("/bin/sh", {"-c", Script}, Limits);
}

TEST(ChildProcess, HandsOverOutputErrorsAndExitCode)
{
    // printf writes a zero byte, so the expected Output needs an explicit length of 3.
    const TChildResult ok = Shell("printf 'a\\0b'; printf 'warn' >&2");
    EXPECT_TRUE(ok.Succeeded());
    EXPECT_EQ(ok.Output, std::string("a\0b", 3));
    EXPECT_EQ(ok.Errors, "warn");

    const TChildResult failed = Shell("echo partial; echo 'No such table' >&2; exit 3");
    EXPECT_EQ(failed.End, EEnd::Exited);
    EXPECT_EQ(failed.Code, 3);
    EXPECT_FALSE(failed.Succeeded());
    EXPECT_EQ(failed.Errors, "No such table\n");
    EXPECT_EQ(DescribeChildEnd(failed), "exited with code 3");
}

TEST(ChildProcess, ReportsACrashAndKeepsNoOutput)
{
    // $$ is the shell itself, so the child writes first and then dies by the signal; Code then
    // holds the signal number.
    const TChildResult crashed = Shell("echo half; kill -SEGV $$");
    EXPECT_EQ(crashed.End, EEnd::Crashed);
    EXPECT_EQ(crashed.Code, SIGSEGV);
    EXPECT_TRUE(crashed.Output.empty());
    EXPECT_EQ(DescribeChildEnd(crashed), "crashed (signal 11)");
}

TEST(ChildProcess, StopsAChildThatRunsPastItsTime)
{
    TChildLimits limits;
    limits.Timeout = std::chrono::milliseconds(300);
    const auto started = std::chrono::steady_clock::now();
    // The grandchild keeps the pipes open; killing the group ends it too.
    const TChildResult slow = Shell("echo early; sleep 30", limits);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    EXPECT_EQ(slow.End, EEnd::TimedOut);
    EXPECT_TRUE(slow.Output.empty());
    EXPECT_EQ(DescribeChildEnd(slow, limits), "took longer than 300 ms and was stopped");

    // This child closes its pipes at once, so only the deadline can end the wait.
    const TChildResult silent = Shell("exec >/dev/null 2>&1; sleep 30", limits);
    EXPECT_EQ(silent.End, EEnd::TimedOut)
        << "a child that closed its pipes is still waited for only until the deadline";
}

TEST(ChildProcess, StopsAChildThatWritesTooMuch)
{
    TChildLimits limits;
    limits.MaxOutputBytes = 100'000;
    limits.MaxErrorBytes = 10;
    const TChildResult flood = Shell("head -c 1000000 /dev/zero", limits);
    EXPECT_EQ(flood.End, EEnd::TooMuchOutput);
    EXPECT_TRUE(flood.Output.empty());

    // Error output is cut to 10 bytes while standard output is still captured.
    const TChildResult noisy = Shell("head -c 100000 /dev/zero >&2; echo done", limits);
    EXPECT_TRUE(noisy.Succeeded()) << "messages beyond their cap are dropped, not fatal";
    EXPECT_EQ(noisy.Errors.size(), 10u);
    EXPECT_EQ(noisy.Output, "done\n");

    // Output of exactly MaxOutputBytes is still within the cap.
    const TChildResult exact = Shell("head -c 100000 /dev/zero", limits);
    EXPECT_TRUE(exact.Succeeded());
    EXPECT_EQ(exact.Output.size(), 100'000u);
}

TEST(ChildProcess, SaysWhyAProgramDidNotStart)
{
    const TChildResult missing = RunChildProcess("/nonexistent/program", {});
    EXPECT_EQ(missing.End, EEnd::NotStarted);
    EXPECT_NE(DescribeChildEnd(missing).find("could not be started"), std::string::npos);
}

}  // namespace
}  // namespace plat
