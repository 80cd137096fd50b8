#pragma once
/// The built programs and other tools, run as a user would run them.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

namespace brambek {

struct Finished {
    int status = 0;
    std::string output;
    std::string errors;
};

/// Runs a shell command to its end, with `input` as its standard input.
Finished runProgram(const std::string& command, const std::string& input = {});

/// A shell command that runs beside the test, and is ended with it.
class Process {
public:
    explicit Process(const std::string& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Nothing while it runs.
    std::optional<int> exitStatus();

private:
    pid_t id_;
    std::optional<int> status_;
};

/// Polls on the wall clock, for what other processes do. Gives up after a minute.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

}  // namespace brambek
