/*
 * Runs shell commands in two ways: runProgram waits for the end and collects the output through
 * files, while Process starts one beside the test and polls it. Both turn what the system reports
 * into a status through statusOf.
 */
#include "tests/support/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

#include "platform/files.h"
#include "tests/support/temporary_folder.h"

namespace brambek {
namespace {

/// As a shell reports it.
int statusOf(int waited) {
    // An end by signal 15 gives 143, as 128 + 15.
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 128 + WTERMSIG(waited);
}

}  // namespace

Finished runProgram(const std::string& command, const std::string& input) {
    const TemporaryFolder folder;
    writeFileAtomically(folder.path() + "/in", input);
    // The parentheses make the redirections cover the whole command, even one such as a; b.
    const int waited = std::system(fmt::format("({0}) <{1}/in >{1}/out 2>{1}/err", command, folder.path()).c_str());
    return {statusOf(waited), readWholeFile(folder.path() + "/out").value_or(""),
            readWholeFile(folder.path() + "/err").value_or("")};
}

Process::Process(const std::string& command) {
    // exec puts the command in the shell's place, so id_ is the command's own and signals reach
    // it.
    std::string words[] = {"sh", "-c", "exec " + command};
    char* arguments[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    if (posix_spawnp(&id_, "sh", nullptr, nullptr, arguments, environ) != 0) {
        throw std::runtime_error("cannot start " + command);
    }
}

Process::~Process() {
    if (exitStatus()) return;
    kill(id_, SIGTERM);
    // SIGTERM gets up to a minute before SIGKILL.
    if (eventually([this] { return exitStatus().has_value(); })) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

std::optional<int> Process::exitStatus() {
    int waited = 0;
    // An ended child can be waited for just once, so its status is kept for later calls.
    if (!status_ && waitpid(id_, &waited, WNOHANG) == id_) status_ = statusOf(waited);
    return status_;
}

bool eventually(const std::function<bool()>& condition) {
    using namespace std::chrono;
    for (const auto deadline = steady_clock::now() + minutes(1); steady_clock::now() < deadline;) {
        if (condition()) return true;
        std::this_thread::sleep_for(milliseconds(20));
    }
    return false;
}

}  // namespace brambek
