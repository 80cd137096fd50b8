#pragma once
/// Suits and cards: what a card is, what it is worth and how strong it is.

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <vector>

namespace brambek::rules {

/// The trump line (jacks, queens and the kocherga) is a suit of its own. `none` is also a legal trump suit: the
/// line alone is trump then.
enum class Suit : std::uint8_t { none, diamonds, hearts, clubs, spades, trumpLine };

inline constexpr Suit TRUMP_LINE = Suit::trumpLine;
inline constexpr std::array plainSuits{Suit::diamonds, Suit::hearts, Suit::clubs, Suit::spades};

constexpr int number(Suit suit) {
    return static_cast<int>(suit);
}

/// The plain suit with the number 1 to 4; `none` for any other number.
constexpr Suit plainSuit(std::int64_t number) {
    return number >= 1 && number <= 4 ? static_cast<Suit>(number) : Suit::none;
}

/// The values of a plain suit. The ten ranks above the king.
namespace rank {
inline constexpr int six = 1, seven = 2, eight = 3, nine = 4, king = 5, ten = 6, ace = 7;
}

/// A card, known everywhere by its id: suit x 10 + value.
class Card {
public:
    /// One more than the highest id, for tables indexed by id.
    static constexpr int idLimit = 60;

    /// The lowest card; only so that cards can stand in arrays.
    constexpr Card() = default;
    constexpr Card(Suit suite, int value) : id_(static_cast<std::uint8_t>(number(suite) * 10 + value)) {}

    /// For an id that is known to be a card's.
    static constexpr Card withId(int id) {
        Card card;
        card.id_ = static_cast<std::uint8_t>(id);
        return card;
    }

    /// For an id from outside.
    static constexpr std::optional<Card> fromId(std::int64_t id) {
        const std::int64_t highestValue = id / 10 == number(TRUMP_LINE) ? 9 : rank::ace;
        if (id < 10 || id >= idLimit || id % 10 < 1 || id % 10 > highestValue) return std::nullopt;
        return withId(static_cast<int>(id));
    }

    constexpr int id() const { return id_; }
    constexpr Suit suite() const { return static_cast<Suit>(id_ / 10); }
    /// On the trump line 1 to 4 are the jacks, 5 to 8 the queens and 9 the kocherga.
    constexpr int value() const { return id_ % 10; }

    constexpr auto operator<=>(const Card&) const = default;

private:
    std::uint8_t id_ = 11;
};

/// Cards whose order matters.
using CardList = std::vector<Card>;

inline constexpr Card aceOfDiamonds{Suit::diamonds, rank::ace};
inline constexpr Card jackOfClubs{TRUMP_LINE, 4};
inline constexpr Card QUEEN_TREF{TRUMP_LINE, 8};
inline constexpr Card KOCHERGA{TRUMP_LINE, 9};

/// The card points of a whole deal, in either deck.
inline constexpr int dealPoints = 120;

constexpr int cardPoints(Card card) {
    if (card == KOCHERGA) return 0;
    if (card.suite() == TRUMP_LINE) return card <= jackOfClubs ? 2 : 3;
    switch (card.value()) {
        case rank::king: return 4;
        case rank::ten: return 10;
        case rank::ace: return 11;
        default: return 0;
    }
}

/// Whether a trick led with `turnSuite` is a trump trick.
constexpr bool isTrumpTurn(Suit turnSuite, Suit trump) {
    return turnSuite == TRUMP_LINE || (turnSuite == trump && trump != Suit::none);
}

constexpr bool isTrump(Card card, Suit trump) {
    return card.suite() == TRUMP_LINE || card.suite() == trump;
}

/// The strongest card takes the trick; a card of strength 0 cannot.
constexpr int cardStrength(Card card, Suit turnSuite, Suit trump) {
    if (card == KOCHERGA) return 100;
    if (card.suite() == TRUMP_LINE) return 80 + card.value();
    if (card.suite() == trump) return 40 + card.value();
    return card.suite() == turnSuite ? card.value() : 0;
}

}  // namespace brambek::rules
