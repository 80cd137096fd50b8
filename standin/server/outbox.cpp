/*
 * Builds a mail sender that appends each letter to a text file, opening and closing the file every
 * time.
 */
#include "standin/server/outbox.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

namespace brambek::standin {

MailSender outboxIn(const std::filesystem::path& folder) {
    return [path = folder / outboxFile](const std::string& address, const std::string& text) {
        const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (file < 0) return false;
        const std::string letter = fmt::format("To: {}\n{}\n\n", address, text);
        // A short write counts as a failure, as does an error that only `close` reports.
        const bool isWritten = ::write(file, letter.data(), letter.size()) == std::ssize(letter);
        return ::close(file) == 0 && isWritten;
    };
}

}  // namespace brambek::standin
