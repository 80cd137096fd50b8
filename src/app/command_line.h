#pragma once
/// A program's options. This thin layer keeps the parser, which is slow to compile, in one file.

#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace brambek {

class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    ~CommandLine();

    /// `valueName` stands for the value in the help.
    void option(const std::string& name, const std::string& valueName, std::optional<std::string>& into,
                const std::string& help);
    void flag(const std::string& name, bool& into, const std::string& help);

    /// The exit status, when the program has to end here: after printing the help, or one line on a bad option.
    std::optional<int> parse(int argc, const char* const* argv);
    /// Prints why the program cannot go on, in one line, and returns the exit status for that.
    int fail(std::string reason) const;

private:
    std::unique_ptr<CLI::App> parser_;
};

}  // namespace brambek
