/*
 * Wraps the CLI11 parser so that options write straight into the caller's variables and bad input
 * ends in one line on stderr and status 2.
 */
#include "app/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace brambek {

// The parser takes the description first and the name second, the reverse of this constructor.
CommandLine::CommandLine(std::string program, std::string description)
    : parser_(std::make_unique<CLI::App>(std::move(description), std::move(program))) {}

CommandLine::~CommandLine() = default;

// `into` is written during `parse`, so it must live until then. It stays empty if the option is
// not given, and a repeated option keeps its last value.
void CommandLine::option(const std::string& name, const std::string& valueName, std::optional<std::string>& into,
                         const std::string& help) {
    parser_
        ->add_option_function<std::string>(
            name, [&into](const std::string& value) { into = value; }, help)
        ->type_name(valueName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void CommandLine::flag(const std::string& name, bool& into, const std::string& help) {
    parser_->add_flag(name, into, help);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    try {
        parser_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", parser_->help());
        return 0;
    } catch (const CLI::ParseError& error) {
        return fail(error.what());
    }
}

int CommandLine::fail(std::string reason) const {
    // Newlines become spaces, which keeps the report to one line.
    std::ranges::replace(reason, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", parser_->get_name(), reason);
    return 2;
}

}  // namespace brambek
