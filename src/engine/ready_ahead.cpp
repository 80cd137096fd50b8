/*
 * Gathers ways of drawing and picture paths, and puts off loading: a path turns into a held
 * texture when `pictures` is called.
 */
#include "engine/ready_ahead.h"

#include "base/strings.h"
#include "engine/pictures.h"

namespace brambek {

void ReadyAhead::add(std::vector<Way> ways, std::vector<std::string> picturePaths) {
    ways_.insert(ways_.end(), ways.begin(), ways.end());
    paths_.insert(paths_.end(), picturePaths.begin(), picturePaths.end());
}

const std::vector<std::shared_ptr<Texture>>& ReadyAhead::pictures() {
    for (const std::string& path : paths_) held_.push_back(pictures_.load(path));
    // Emptied so that a second call does not load and hold the same picture twice.
    paths_.clear();
    return held_;
}

void ReadyAhead::releasePictures() {
    paths_.clear();
    held_.clear();
}

std::vector<Way> parseWays(std::string_view text, std::vector<std::string>& faults) {
    std::vector<Way> ways;
    for (const std::string& line : split(text, "\n")) {
        // Without a `#`, `find` gives npos and `substr` keeps the whole line; a line that is all
        // comment ends up empty.
        const std::string_view content = trim(std::string_view(line).substr(0, line.find('#')));
        if (content.empty()) continue;
        if (const auto way = Way::parse(content)) {
            ways.push_back(*way);
        } else {
            faults.push_back(std::string(content));
        }
    }
    return ways;
}

}  // namespace brambek
