/// What went wrong without stopping the game: missing pictures, sounds and texts, and caught errors.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/signal.h"

namespace brambek {

class Problems {
public:
    /// Notes a problem, once however often it comes up.
    void report(std::string problem) {
        if (list_.size() >= limit || std::ranges::find(list_, problem) != list_.end()) return;
        list_.push_back(problem);
        reported.emit(problem);
    }

    const std::vector<std::string>& list() const { return list_; }

    Signal<const std::string&> reported;

private:
    static constexpr std::size_t limit = 1000;
    std::vector<std::string> list_;
};

}  // namespace brambek
