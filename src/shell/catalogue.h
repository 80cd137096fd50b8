#pragma once
/// The card faces, backs and table boards that exist, that the player owns, and that the player has not seen yet.

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

namespace brambek {

class Settings;

/// The numbers are stored and sent.
enum class VisualType { face = 1, back = 2, board = 3 };

/// A row of `cards_dict`.
struct Visual {
    int id = 0;
    std::string pic;
    int stars = 1;
    bool old = false;  ///< Drawn in the old style.
    VisualType type = VisualType::back;
    std::string ver;
};

/// The id of the visual of that type which every player owns.
int defaultVisual(VisualType type);

/// Two tables make the catalogue: the one shipped in the dictionary, and the stored one that the server adds to.
class Catalogue {
public:
    Catalogue(SQLite::Database& documents, SQLite::Database& dictionary, Settings& settings);

    /// The stored row, else the shipped one.
    std::optional<Visual> find(int id) const;
    std::optional<Visual> findShipped(int id) const;
    /// Both tables merged by id, in id order; a stored row takes the place of a shipped one.
    std::vector<Visual> all() const;
    /// Whether the pictures of that visual are in the resource folder.
    bool isPreloaded(int id) const;
    /// Stores the row unless one with its id is stored already.
    void add(const Visual& visual);

    bool owns(int id) const;
    std::vector<int> owned() const;
    void addOwned(int id);
    /// In one transaction: the player owns exactly these and the three defaults, and their rows are added.
    void replaceOwned(std::span<const Visual> visuals);

    void addNewCardToCollection(int cardID);
    void cleanNewCardsInCollection();
    std::vector<int> newCardsInCollection() const;

    /// Stores the built-in visuals, once in the life of a home.
    void checkAndGenerateDeck();
    /// Puts the default in the place of a selected face, back or board that the player does not own.
    void checkDeckIDs();

private:
    SQLite::Database& documents_;
    SQLite::Database& dictionary_;
    Settings& settings_;
};

}  // namespace brambek
