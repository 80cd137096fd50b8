#include "services/error_report.h"

#include <dlfcn.h>
#include <execinfo.h>

#include "base/error_log_vars.h"
#include "engine/stage.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "services/gateway.h"
#include "services/services.h"
#include "shell/constants.h"
#include "shell/player.h"
#include "shell/translation.h"

namespace brambek {
namespace {

constexpr std::size_t nodesListed = 30;
constexpr std::size_t bodiesListed = 15;

/// The stack has unwound by the time an error is caught, so this shows from where the engine called the game.
/// `addr2line -e SOURCE OFFSET` turns a frame into a line.
Json callStack() {
    std::array<void*, 64> addresses{};
    const int depth = backtrace(addresses.data(), addresses.size());
    Json frames = Json::array();
    for (void* address : std::span(addresses.data(), static_cast<std::size_t>(depth))) {
        Dl_info place{};
        if (dladdr(address, &place) == 0 || !place.dli_fname) continue;
        const auto offset = static_cast<char*>(address) - static_cast<char*>(place.dli_fbase);
        frames.push(Json::object({{"source", std::filesystem::path(place.dli_fname).filename().string()},
                                  {"offset", fmt::format("{:#x}", offset)},
                                  {"name", place.dli_sname ? place.dli_sname : "?"}}));
    }
    return frames;
}

std::string asLines(const Json& frames) {
    std::string lines;
    for (const Json& frame : frames)
        lines += fmt::format("{}+{}\n", *frame["source"].asText(), *frame["offset"].asText());
    return lines;
}

Json describe(const Node& node, std::size_t position) {
    const Group* group = node.asGroup();
    const auto whole = [](float value) { return std::isfinite(value) ? std::floor(double{value}) : 0.0; };
    return Json::object({{"i", position},
                         {"kind", group ? fmt::format("group:{}", group->numChildren()) : "object"},
                         {"alpha", double{node.alpha}},
                         {"visible", node.isVisible ? "true" : "false"},
                         {"hitTestable", node.isHitTestable ? "true" : "false"},
                         {"w", whole(node.size().x)},
                         {"h", whole(node.size().y)},
                         {"x", whole(node.x)},
                         {"y", whole(node.y)}});
}

Json stageSnapshot(const Group& root) {
    Json list = Json::array();
    for (std::size_t i = 0; i < std::min(root.numChildren(), nodesListed); ++i)
        list.push(describe(root.child(i), i + 1));
    return Json::object({{"children", root.numChildren()}, {"list", list}});
}

Json sceneState(const Scenes& scenes) {
    const auto known = [](const std::string& name) { return name.empty() ? "?" : name; };
    // Scenes change inside one call, so there is never an overlay that blocks touches meanwhile.
    return Json::object({{"current", known(scenes.currentName())},
                         {"previous", known(scenes.previousName())},
                         {"touchOverlay", "нет"}});
}

/// The gateway has masked the passwords in every body that it keeps.
void addRequests(ErrorLogVars& vars, const GatewayClient& gateway) {
    const auto active = gateway.networkRequestsActivePostBody();
    vars.set("networkRequestsActive", active.size());
    vars.set("networkRequestsActivePostBody", Json::arrayOf(active));

    const auto& history = gateway.networkRequestsHistory();
    if (history.empty()) return;
    vars.set("networkRequestsHistory",
             history.size() <= bodiesListed
                 ? Json::arrayOf(history)
                 : Json::arrayOf(std::vector<std::string>(history.rbegin(), history.rbegin() + bodiesListed)));
}

}  // namespace

Json makeErrorReport(Services& services, std::string_view errorMessage) {
    const Stage& stage = services.stage;
    ErrorLogVars& vars = services.errorLogVars;
    vars.set("timeFromAppStart", std::floor(services.platform.clock.monotonicMs()));
    vars.set("stageSnapshot", stageSnapshot(stage.root()));
    vars.set("sceneState", sceneState(stage.scenes));
    vars.set("heapKb", services.platform.device.heapBytes() / 1024);
    vars.set("textureMemoryMb", static_cast<double>(stage.pictures.memoryUsed() * 10 / (1 << 20)) / 10);
    addRequests(vars, services.gateway);

    const Json frames = callStack();
    return Json::object({{"errorMessage", errorMessage},
                         {"debugMessage", asLines(frames)},
                         {"fullTraceback", frames},
                         {"environmentVars", vars.toJson()},
                         {"lang", services.translation.lang},
                         {"device_id", services.player.device_id},
                         {"device_name", services.platform.device.facts().model},
                         {"app_name", appName},
                         {"app_version", appVersion}});
}

}  // namespace brambek
