/// As much of a web page as the desktop's popup can show: a heading, paragraphs, links and a refresh.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brambek::shop {

struct WebPage {
    struct Link {
        std::string text;
        std::string url;
    };

    std::string title;
    std::string heading;
    std::vector<std::string> paragraphs;
    std::vector<Link> links;
    /// Where the page goes on to by itself.
    std::optional<std::string> refresh;
};

/// Addresses come out whole, resolved against `url`; one that is neither http nor https is dropped.
WebPage readWebPage(std::string_view html, std::string_view url);

}  // namespace brambek::shop
