/// The advertisement rotation, the news, and the list of the publisher's games.

#include "protocol/actions/outreach.h"

#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

constexpr int gamesWithoutAds = 3;

Json readContent(Core& core, const std::string& name) {
    return Json::decode(core.readResource("content/standin/" + name).value_or(""));
}

Response announcement(Core& core, const Call& call) {
    const Json versions = readContent(core, "announcement.json");
    // The common fields go in first, so a field of the same name in the chosen language overrides
    // them. Any language but "ru" gets the English texts.
    Json reply = versions["common"];
    for (const auto& [field, text] : versions[call.text("lang") == "ru" ? "ru" : "en"].members())
        reply.set(field, text);
    return jsonReply(reply);
}

}  // namespace

void addOutreach(Core& core) {
    // The period travels with the player info and has no request of its own.
    core.playerInfoReply.connect(
        core, [](const Account&, Json& reply) { reply.set("brambek_no_ads_period", gamesWithoutAds); });
    core.router.on(actions::getAdSequence, [](const Call&) {
        return jsonReply(Json::array({"240", "appodeal", "appodeal_random"}));
    });
    core.router.on(actions::getAnnouncement, core.bind(announcement));

    // The action is registered under another name, so a copy is changed and the shared definition
    // keeps its own.
    protocol::Action getGameList = actions::getGameList;
    getGameList.name = actions::getGameListName;
    core.router.on(getGameList, [&core](const Call&) { return jsonReply(readContent(core, "games.json")); });
    // Clicks are acknowledged but not recorded.
    core.router.on(actions::saveGameClick, [](const Call&) { return done(); });
}

}  // namespace brambek::standin
