// SPDX-License-Identifier: MIT
#pragma once
// Starting a built program from a test or a benchmark, with its standard input and
// output on descriptors the caller chooses, and waiting for its exit status, peak
// memory and CPU time.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace tavrisk::testing {

struct ChildOutcome {
    int exitStatus = -1;  // -1 when a signal ended it
    long maxRssKb = 0;
    double cpuSeconds = 0;  // user + system
};

inline pid_t StartChild(const std::vector<std::string>& arguments, int standardInput,
                        int standardOutput, int standardError = STDERR_FILENO)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, standardInput, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, standardOutput, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, standardError, STDERR_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), arguments[0]);
    return pid;
}

inline ChildOutcome WaitForChild(pid_t pid)
{
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0)
        throw std::system_error(errno, std::generic_category(), "wait4");
    const double cpuSeconds = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                              double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, usage.ru_maxrss, cpuSeconds};
}

}  // namespace tavrisk::testing
