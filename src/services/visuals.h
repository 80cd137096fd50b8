#pragma once
/// Card faces, backs and boards that come from the server: the owned ones, missing catalogue rows, and their pictures.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "platform/files.h"
#include "services/gateway.h"
#include "shell/catalogue.h"

namespace brambek {

struct Services;

/// One picture of a visual.
struct CardImageID {
    int visual = 0;
    /// For a face, the card's name, such as "1-q".
    std::string card{};
    /// For a board, the full-size picture in place of the preview.
    bool isBig = false;

    /// Reads "<id>" or "<id>|<card>".
    static CardImageID parse(std::string_view id, bool isBig = false);

    auto operator<=>(const CardImageID&) const = default;
};

struct ImageFile {
    std::string path;
    Folder directory = Folder::resource;
};

/// A picture that was waited for has been stored.
struct UpdateImage {
    static constexpr std::string_view name = "update_image";
    CardImageID cardID;
    std::string path;
    Folder directory = Folder::documents;
};

/// The catalogue row of a visual that was unknown has come from the server.
struct VisualDescribed {
    static constexpr std::string_view name = "visualDescribed";
    int id = 0;
};

struct CardData {
    /// The default visual's row while `need_to_update` is set.
    Visual visual;
    Visual defaultCard;
    /// No catalogue holds the id, and the server has been asked for it.
    bool need_to_update = false;
};

/// What to show now.
struct CardImage {
    CardData cardData;
    /// Nothing when even the default visual's picture is missing.
    std::optional<ImageFile> file;
    /// `file` stands in for the real picture, which an `UpdateImage` with the same id may bring.
    bool isWaiting = false;
};

/// A visual that the server has given the player, to be revealed.
struct NewVisual {
    int id = 0;
    VisualType type = VisualType::back;
    int stars = 1;

    /// The translation key of the reveal's title.
    std::string_view titleKey() const;
};

std::optional<VisualType> readVisualType(const Json& json);
int readStars(const Json& json);

class Visuals : public Owner {
public:
    explicit Visuals(Services& services);

    /// Replaces the owned visuals by the server's list. `onEnd` runs whatever the outcome; at once without a user id.
    void getUserCards(const Owner& owner, Callback onEnd);
    void getUserCards() { getUserCards(*this, {}); }
    /// The listener gets nothing when there is no news, and is not called when the request fails.
    Request getUserNewCard(const Owner& owner, std::function<void(const std::optional<NewVisual>&)> listener);

    /// The visual's own picture if the device has it; otherwise the default's, and the real one is fetched.
    CardImage findCardImage(const CardImageID& id, VisualType cardType);

    /// The visual's row. For an unknown id it is the default's, and the row and then the picture are fetched.
    CardData checkAndGetCardData(const CardImageID& id, VisualType cardType = VisualType::back);
    std::optional<ImageFile> checkIfDeckFilesLocalAvailable(const Visual& visual, const CardImageID& id) const;
    /// Waits for the one download slot, fetches the picture, and dispatches `UpdateImage` if that worked.
    void downloadAndUpdateCardImage(const CardImageID& id);

private:
    void getCardData(const CardImageID& id);
    void downloadDeckImage(const Visual& visual, const CardImageID& id);

    Services& services_;
    Random random_;
    /// By visual id, the pictures that wait for its row. A row that did not come is not asked for again.
    std::map<int, std::set<CardImageID>> rowsAskedFor_;
    /// The pictures that are being downloaded, or wait for the slot, each with the owner of its wait.
    std::map<CardImageID, Scope> cardsToDownload_;
    /// The slot.
    bool cardImageDownload_ = false;
};

}  // namespace brambek
