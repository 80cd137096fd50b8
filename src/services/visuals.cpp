/*
 * Finds a picture to show at once and fetches what is missing behind it. findCardImage() falls
 * back on the default visual; for an unknown id, getCardData() first fetches the catalogue row,
 * whose arrival queues the pictures that waited for it. Downloads run one at a time: each picture
 * polls for the slot with its own timer, and `UpdateImage` goes out once its file is there. The
 * owned and the newly given visuals come by requests of their own.
 */
#include "services/visuals.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "engine/stage.h"
#include "protocol/actions/visuals.h"
#include "services/downloads.h"
#include "services/reply_reading.h"
#include "services/services.h"
#include "shell/event_dispatcher.h"
#include "shell/player.h"

namespace brambek {
namespace {

namespace actions = protocol::actions;

constexpr std::string_view shippedFolder = "images/cards/";
constexpr int mostStars = 5;
constexpr int shortestSlotWaitMs = 20;
constexpr int longestSlotWaitMs = 50;

struct ImageName {
    std::string_view localFolder;
    std::string_view serverFolder;
    std::string name;

    std::string local() const { return fmt::format("{}/{}", localFolder, name); }
    std::string onServer() const { return fmt::format("{}{}/{}", protocol::visualsFolder, serverFolder, name); }
};

ImageName imageName(const Visual& visual, const CardImageID& id) {
    if (visual.type == VisualType::face) return {"cards", "faces", visual.pic + "/" + id.card + ".png"};
    if (visual.type == VisualType::back) return {"covers", "cards", visual.pic + ".png"};
    return {"boards", "boards", id.isBig ? visual.pic + "@2x.jpg" : "p" + visual.pic + ".jpg"};
}

std::optional<Visual> readVisual(const Json& row) {
    const auto id = readID(row["i"]);
    const auto type = readVisualType(row["t"]);
    const std::string pic = safeFileName(textOrEmpty(row["p"]));
    if (!id || !type || pic.empty()) return std::nullopt;
    return Visual{*id, pic, readStars(row["s"]), isOne(row["o"]), *type, textOrEmpty(row["v"])};
}

/// A list with something in it that is no row at all must not take away what the player owns.
std::optional<std::vector<Visual>> readOwnedVisuals(const Json& json) {
    const bool allRows = std::ranges::all_of(json, [](const Json& row) { return readID(row["i"]).has_value(); });
    return allRows ? readList(json, readVisual) : std::nullopt;
}

}  // namespace

CardImageID CardImageID::parse(std::string_view id, bool isBig) {
    const std::size_t bar = id.find('|');
    // "12|1-q" gives 12 and "1-q". Without a bar, substr() takes the whole text as the number and
    // the card stays empty; a text that is no number gives 0.
    return {parseInt(id.substr(0, bar)).value_or(0), std::string(bar == id.npos ? "" : id.substr(bar + 1)), isBig};
}

std::string_view NewVisual::titleKey() const {
    if (type == VisualType::face) return "new_deck_in_collection";
    return type == VisualType::board ? "new_table_in_collection" : "new_cover_in_collection";
}

std::optional<VisualType> readVisualType(const Json& json) {
    // The range is right only while face and board stay the lowest and the highest enumerator.
    const auto type = json.asInt(static_cast<int>(VisualType::face), static_cast<int>(VisualType::board));
    return type ? std::optional(static_cast<VisualType>(*type)) : std::nullopt;
}

int readStars(const Json& json) {
    // A missing number counts as 1; 0 becomes 1 and 9 becomes 5.
    return std::clamp(json.asInt().value_or(1), 1, mostStars);
}

Visuals::Visuals(Services& services) : services_(services), random_(services.random.fork()) {}

void Visuals::getUserCards(const Owner& owner, Callback onEnd) {
    if (!onEnd) onEnd = [] {};
    if (services_.player.userID == 0) return onEnd();
    const auto store = [this](const Reply& reply) {
        const auto owned = readOwnedVisuals(reply.json());
        if (!owned) return;
        services_.catalogue.replaceOwned(*owned);
        services_.catalogue.checkDeckIDs();
    };
    // Storing is tied to this object and `onEnd` to `owner`, so the two can have different
    // lifetimes.
    services_.gateway.call(actions::getUserCardsWDict)
        .effect(*this, whileSameAccount(services_.player, store))
        .listen(owner, [onEnd = std::move(onEnd)](const Reply&) { onEnd(); });
}

Request Visuals::getUserNewCard(const Owner& owner, std::function<void(const std::optional<NewVisual>&)> listener) {
    return services_.gateway.call(actions::getUserNewCard)
        .listen(owner, [listener = std::move(listener)](const Reply& reply) {
            const Json json = reply.json();
            if (!json.isObject()) return;
            const auto id = readID(json["id"]);
            if (!id) return listener(std::nullopt);
            listener(NewVisual{*id, readVisualType(json["t"]).value_or(VisualType::back), readStars(json["s"])});
        });
}

CardImage Visuals::findCardImage(const CardImageID& id, VisualType cardType) {
    CardImage image{.cardData = checkAndGetCardData(id, cardType)};
    image.file = checkIfDeckFilesLocalAvailable(image.cardData.visual, id);
    image.isWaiting = image.cardData.need_to_update || !image.file;
    // For an unknown id, `visual` is already the default's row, and the download call returns at
    // once because the catalogue has no row yet; getCardData() makes it again later. For a known
    // id, the default's picture fills in while the real one is queued.
    if (!image.file) {
        image.file = checkIfDeckFilesLocalAvailable(image.cardData.defaultCard, id);
        downloadAndUpdateCardImage(id);
    }
    return image;
}

CardData Visuals::checkAndGetCardData(const CardImageID& id, VisualType cardType) {
    const Catalogue& catalogue = services_.catalogue;
    const auto visual = catalogue.find(id.visual);
    if (!visual) getCardData(id);
    const Visual standard = catalogue.findShipped(defaultVisual(cardType)).value_or(Visual{.type = cardType});
    return {visual.value_or(standard), standard, !visual};
}

std::optional<ImageFile> Visuals::checkIfDeckFilesLocalAvailable(const Visual& visual, const CardImageID& id) const {
    const std::string name = imageName(visual, id).local();
    if (services_.catalogue.isPreloaded(visual.id)) return ImageFile{std::string(shippedFolder) + name};
    if (services_.platform.files.exists(name, Folder::documents)) return ImageFile{name, Folder::documents};
    return std::nullopt;
}

void Visuals::getCardData(const CardImageID& id) {
    const int visualID = id.visual;
    // Has to be read before the next line, because operator[] creates the entry. Ten pictures of
    // one unknown visual thus make one request and ten members of its set.
    const bool asked = rowsAskedFor_.contains(visualID);
    rowsAskedFor_[visualID].insert(id);
    if (asked) return;

    services_.gateway.call(actions::getCardData, {{"id", visualID}})
        .onAbort(*this, [this, visualID] { rowsAskedFor_.erase(visualID); })
        .listen(*this, [this, visualID](const Reply& reply) {
            const auto visual = readVisual(reply.json());
            if (!visual || visual->id != visualID) return;
            // The row goes in first, because downloadAndUpdateCardImage() looks it up there.
            // extract() then takes the set out of the map, so that the loop does not depend on
            // what happens to the map.
            services_.catalogue.add(*visual);
            const auto waiting = rowsAskedFor_.extract(visualID);
            for (const CardImageID& picture : waiting.mapped()) downloadAndUpdateCardImage(picture);
            services_.eventDispatcher.dispatch(VisualDescribed{visualID});
        });
}

void Visuals::downloadAndUpdateCardImage(const CardImageID& id) {
    const auto visual = services_.catalogue.find(id.visual);
    if (!visual || cardsToDownload_.contains(id)) return;

    // The timer's callback keeps this reference, which works because a std::map does not move its
    // elements when others are added or erased.
    Scope& wait = cardsToDownload_[id];
    const int period = random_.between(shortestSlotWaitMs, longestSlotWaitMs);
    services_.stage.timers.every(wait, period, [this, &wait, visual = *visual, id] {
        if (cardImageDownload_) return;
        wait.reset();
        downloadDeckImage(visual, id);
    });
}

void Visuals::downloadDeckImage(const Visual& visual, const CardImageID& id) {
    const auto release = [this, id] {
        cardImageDownload_ = false;
        cardsToDownload_.erase(id);
    };
    const auto finish = [this, release, visual, id](bool) {
        // Comes before the event, so that a listener may ask for the same picture again. The
        // download's own result is ignored: the file on disk decides. Without one no event goes
        // out, and the picture can be asked for later.
        release();
        if (const auto file = checkIfDeckFilesLocalAvailable(visual, id)) {
            services_.eventDispatcher.dispatch(UpdateImage{id, file->path, file->directory});
        }
    };
    // The file may already be there when the picture's turn comes; then the event goes out without
    // a download.
    if (checkIfDeckFilesLocalAvailable(visual, id)) return finish(true);

    cardImageDownload_ = true;
    const ImageName name = imageName(visual, id);
    services_.downloads.replace({services_.gateway.url(name.onServer()), name.local()}, *this, finish)
        .onAbort(*this, release);
}

}  // namespace brambek
