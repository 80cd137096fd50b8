/*
 * Turns the typed options into a checked `Launch`. `addTo` binds the fields of `LaunchArguments`
 * to the parser, which fills them, and `resolve` then validates them and stops at the first fault.
 * Options that were not given leave the defaults of `Launch` in place.
 */
#include "app/launch.h"

#include <random>

#include "app/command_line.h"
#include "base/numbers.h"
#include "base/strings.h"

namespace brambek {
namespace {

constexpr int shortestSide = 100;

std::optional<PixelSize> parseSize(std::string_view text) {
    const auto sides = split(text, "x");
    if (sides.size() != 2) return std::nullopt;
    // A side that is not a number becomes 0, which the minimum below then refuses.
    const PixelSize size{parseInt(sides[0]).value_or(0), parseInt(sides[1]).value_or(0)};
    // Height is held between 100 and the width, and the width to `Bitmap::maxSide`, so both sides
    // are bounded. "1366x768" passes, while "768x1366" fails as portrait.
    if (size.height < shortestSide || size.width < size.height || size.width > Bitmap::maxSide) return std::nullopt;
    return size;
}

}  // namespace

void LaunchArguments::addTo(CommandLine& commandLine) {
    commandLine.option("--home", "DIR", home, "Keep everything that the game stores here (default: the XDG folders)");
    commandLine.option("--config", "FILE", config, "The JSON configuration (default: suits the local stand-in)");
    commandLine.option("--lang", "ru|en", lang, "The language (default: the locale's)");
    commandLine.option("--size", "WxH", size, "The screen in pixels (default: 1366x768)");
}

Result<Launch> LaunchArguments::resolve() const {
    // An empty value is refused here, since it still counts as given and would be used as the root
    // folder.
    if (home && home->empty()) return Failure{"--home needs a folder"};
    if (lang && lang != "ru" && lang != "en") return Failure{"--lang must be ru or en"};

    Launch launch{.lang = lang};
    const std::string resources = installedResourceFolder();
    launch.folders = home ? FolderPaths::under(*home, resources) : FolderPaths::ofUser(resources);
    if (size) {
        const auto pixels = parseSize(*size);
        if (!pixels) {
            return Failure{fmt::format("--size must be a landscape WxH with sides from {} to {}, such as 1366x768",
                                       shortestSide, Bitmap::maxSide)};
        }
        launch.size = *pixels;
    }
    if (config) {
        const auto loaded = Config::load(*config);
        if (!loaded) return Failure{loaded.error()};
        launch.config = *loaded;
    }
    return launch;
}

std::uint64_t freshSeed() {
    std::random_device entropy;
    // Two 32-bit draws fill the upper and lower halves. The first is widened before the shift, as
    // shifting a 32-bit value by 32 is undefined.
    return std::uint64_t{entropy()} << 32 | entropy();
}

}  // namespace brambek
