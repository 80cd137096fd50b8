/// The designs that a player owns, and single rows of the catalogue.

#include "protocol/actions/visuals.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

namespace actions = protocol::actions;

/// The designs that ship with the game, and those that only the server has.
constexpr const char* catalogueFiles[] = {"content/dictionary/designs.json", "content/standin/designs.json"};

Response getCardData(Core& core, const Call& call) {
    const Json design = core.designs.find(call.number("id").value_or(0));
    return design.isNull() ? notFound() : jsonReply(design);
}

Response getUserNewCard(Core& core, const Call& call) {
    const Json design = core.designs.takeNews(call.user.id);
    if (design.isNull()) return jsonReply(Json::object({{"id", 0}}));
    return jsonReply(Json::object({{"id", design["i"]}, {"t", design["t"]}, {"s", design["s"]}}));
}

}  // namespace

void addCatalogue(Core& core) {
    for (const char* file : catalogueFiles) core.designs.load(Json::decode(core.readResource(file).value_or("")));

    core.router.on(actions::getCardData, core.bind(getCardData));
    core.router.on(actions::getUserNewCard, core.bind(getUserNewCard));
    core.router.on(actions::getUserCardsWDict,
                   [&](const Call& call) { return jsonReply(core.designs.ownedBy(call.user.id)); });
}

}  // namespace brambek::standin
