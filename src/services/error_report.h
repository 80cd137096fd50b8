#pragma once
/// What the server is told about an unhandled error.

#include <string_view>

#include "base/json.h"

namespace brambek {

struct Services;

/// Adds the state of the display, the memory and the requests to the diagnostic record, and wraps that in a report.
Json makeErrorReport(Services& services, std::string_view errorMessage);

}  // namespace brambek
