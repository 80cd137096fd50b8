/*
 * Shows which cards are taken, in a grid of suits by ranks that slides down from the top of the
 * screen. A press of the button closes an open panel, turns away a player who has used up his one
 * opening, or adds a new panel. The panel asks `takenCards` at each build and not in between, so
 * `UpdateRemainingCards` must be dispatched for an open panel to show a change.
 */
#include "screens/table/view/played_cards.h"

#include <algorithm>

#include "shell/event_dispatcher.h"
#include "shell/player.h"
#include "shell/translation.h"
#include "toolkit/custom_popup.h"
#include "toolkit/nine_slice.h"

namespace brambek::table {
namespace {

constexpr int elitePremiumType = 3;

constexpr float columnStep = 30.7f;
constexpr float rowStep = 42;
constexpr float frameMargin = 120;
constexpr float frameHeight = 222;
// The frame is centred on this height, so at 111 its top edge lies at 0. Moved up by 250 it ends
// at -28, out of sight.
constexpr float restingY = frameHeight / 2;
constexpr float slideDistance = 250;
constexpr int slideTime = 300;

struct Column {
    std::string_view rank;
    std::string_view title;
    std::string_view titleRu;
};

/// A deck shows the columns of the ranks that it has.
constexpr std::array<Column, 9> columns{{{"a", "A", "Т"},
                                         {"10", "10", "10"},
                                         {"k", "K", "К"},
                                         {"q", "Q", "Д"},
                                         {"j", "J", "В"},
                                         {"9", "9", "9"},
                                         {"8", "8", "8"},
                                         {"7", "7", "7"},
                                         {"6", "6", "6"}}};
constexpr std::array rows{Suit::diamonds, Suit::spades, Suit::hearts, Suit::clubs};

// Finds nothing for a rank that the deck lacks, and `build` then skips that column.
std::optional<Card> cardDrawnAs(Suit suit, std::string_view rank, Deck deck) {
    for (const Card card : cardsOf(deck)) {
        if (naturalSuit(card) == suit && rankName(card, deck) == rank) return card;
    }
    return std::nullopt;
}

class PlayedCardsPanel : public View {
public:
    PlayedCardsPanel(TableView& table, std::function<CardSet()> takenCards)
        : View(table.game), cards_(table.cards), takenCards_(std::move(takenCards)) {
        moveTo({table.layout.width / 2, restingY - slideDistance});
        build();
        animate({.time = slideTime, .y = restingY, .easing = Easing::outExpo});
        onTap([this] { close(); });
        game.eventDispatcher.on<RemoveRemainingCards>(*this, [this] { close(); });
        game.eventDispatcher.on<UpdateRemainingCards>(*this, [this] {
            if (!closing_) build();
        });
    }

private:
    void build() {
        removeChildren();
        const Deck deck = cards_.deck();
        // Each rank counts once per suit, so 36 cards give 9 columns and 32 give 8. Nine columns
        // make the cells 276.3 wide and the frame 396.3.
        const int columnCount = cardCount(deck) / static_cast<int>(rows.size());
        const float cellsWidth = columnStep * columnCount;
        addFrame({.image = "images/remaining-cards/top-panel-bg-sliced",
                  .size = {cellsWidth + frameMargin, frameHeight},
                  .alpha = 0.8f});

        const CardSet taken = takenCards_();
        // Four rows centred on 0 and raised by 6: they lie at -69, -27, 15 and 57.
        float rowY = -1.5f * rowStep - 6;
        for (const Suit suit : rows) {
            // The suit picture and the last cell end up equally far from the middle: with nine
            // columns at -142.15 and at -142.15 + 8 + 9 * 30.7 = 142.15.
            Vec2 at{-cellsWidth / 2 - 4, rowY};
            addPicture({.image = suitPicture(suit), .at = at, .size = Vec2{58, 59}, .scale = 0.55f});
            at.x += 8;
            for (const Column& column : columns) {
                const std::optional<Card> card = cardDrawnAs(suit, column.rank, deck);
                // `at.x` moves only after this check, so a skipped rank leaves no gap.
                if (!card) continue;
                at.x += columnStep;
                addCell(at, suit, column, taken.contains(*card));
            }
            rowY += rowStep;
        }
    }

    void addCell(Vec2 at, Suit suit, const Column& column, bool taken) {
        const bool red = suit == Suit::diamonds || suit == Suit::hearts;
        addPicture(
            {.image = taken ? "images/remaining-cards/top-panel-cell-def" : "images/remaining-cards/top-panel-cell-act",
             .at = at,
             .size = Vec2{29, 41}});
        Label& title = addLabel({.text = game.translation.lang == "ru" ? column.titleRu : column.title,
                                 .at = at,
                                 .size = 20,
                                 .color = Color::hex(taken ? 0x666666
                                                     : red ? 0xD13A37
                                                           : 0x0F0E0C),
                                 .maxWidth = 23,
                                 .shadow = noShadow});
        if (!taken) title.shadow = Text::Shadow{{0, 1}, Color::grey(1, 0.6f)};
    }

    void close() {
        // A tap and `RemoveRemainingCards` can both arrive during the slide; only the first call
        // starts it and sets the removal.
        if (std::exchange(closing_, true)) return;
        // The opening slide may still be running, and it would pull `y` the other way.
        cancelTransitions();
        animate({.time = slideTime, .y = restingY - slideDistance, .easing = Easing::inCubic});
        after(slideTime, [this] { remove(); });
    }

    const CardsView& cards_;
    std::function<CardSet()> takenCards_;
    bool closing_ = false;
};

}  // namespace

PlayedCardsButton::PlayedCardsButton(TableView& table, std::function<CardSet()> takenCards)
    : Button(table.game, {.image = "images/story-mode/played-cards-btn", .size = Vec2{112, 127}},
             [this] {
                 remainingCardsPopup();
                 if (!isElite()) addRibbon();
             }),
      table_(table),
      takenCards_(std::move(takenCards)) {
    moveTo(table.layout.playedCardsButtonPosition(table.style.useOldLayout));
}

void PlayedCardsButton::remainingCardsPopup() {
    // This comes before the elite check, so a player can close the panel that his one opening gave
    // him.
    if (panel_) {
        game.eventDispatcher.dispatch(RemoveRemainingCards{});
    } else if (remainingCardsShowed_ && !isElite()) {
        // `panel_` is empty here, so no open panel is left behind when the button stops taking
        // touches.
        removeTouchListeners();
        showCustomPopup(game, translate("elite_account_to_access_remaining_cards"));
    } else {
        remainingCardsShowed_ = true;
        panel_ = table_.popupLayer.add<PlayedCardsPanel>(table_, takenCards_);
    }
}

void PlayedCardsButton::addRibbon() {
    if (std::exchange(ribbonShowed_, true)) return;
    addPicture({.image = "images/avatar/ribbon-elite-rt", .at = {10, -10}, .size = Vec2{128, 128}, .scale = 0.65f});
}

bool PlayedCardsButton::isElite() const {
    return game.player.premiumType == elitePremiumType;
}

}  // namespace brambek::table
