#pragma once
/// The stand-in sends no mail: its letters go into a file.

#include <filesystem>

#include "standin/core.h"

namespace brambek::standin {

inline constexpr const char* outboxFile = "outbox.txt";

/// Appends each letter to `outboxFile` in `folder`, which only its owner may read.
MailSender outboxIn(const std::filesystem::path& folder);

}  // namespace brambek::standin
