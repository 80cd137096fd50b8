/*
 * Stores the cards of one table as rows of a private in-memory SQLite database and answers queries
 * through statements that are prepared once and reused. A method passes its values to `bound`,
 * which rewinds the statement, and then executes it or steps through its rows. Even the const
 * methods move these shared statements, and the connection is opened without a mutex, so one table
 * must not be used by two threads at once. `read` turns the rows into a `Deal`, a value that does
 * not follow later changes.
 */
#include "rules/card_table.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace brambek::rules {
namespace {

SQLite::Database openWithSchema() {
    // Each `:memory:` connection has a database of its own, which disappears when the connection
    // closes.
    SQLite::Database connection(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX);
    connection.exec(
        "CREATE TABLE cards (id INTEGER PRIMARY KEY, value INTEGER, suite INTEGER, player INTEGER,"
        " in_play INTEGER, sort INTEGER)");
    return connection;
}

// Resets before binding, because SQLite refuses new values for a statement that has been stepped
// and not reset. The values fill the placeholders from left to right, starting at 1, and the cast
// lets enums and card bits go through the same 64-bit binding.
template <class... Values>
SQLite::Statement& bound(SQLite::Statement& statement, Values... values) {
    statement.reset();
    [[maybe_unused]] int index = 0;
    (statement.bind(++index, static_cast<std::int64_t>(values)), ...);
    return statement;
}

Card cardAt(const SQLite::Statement& statement) {
    return Card::withId(statement.getColumn(0).getInt());
}

/// For the statements that select id, player and in_play first.
CardRow rowAt(const SQLite::Statement& statement) {
    return {cardAt(statement), static_cast<Seat>(statement.getColumn(1).getInt()),
            static_cast<InPlay>(statement.getColumn(2).getInt())};
}

// Steps to the last row; column 0 must be the card's id.
CardList cardsFrom(SQLite::Statement& statement) {
    CardList cards;
    while (statement.executeStep()) cards.push_back(cardAt(statement));
    return cards;
}

}  // namespace

// The connection has to stay the first member: the statements are prepared on it and must be
// destroyed before it. The literals in the SQL mirror the enums, with 0 for an undealt card's
// player and 0 and 3 for `inHand` and `notInDeck`, so renumbering the enums would break the
// queries.
struct CardTable::Database {
    SQLite::Database connection = openWithSchema();
    SQLite::Statement clear{connection, "DELETE FROM cards"};
    SQLite::Statement insert{connection, "INSERT INTO cards VALUES (?, ?, ?, 0, ?, NULL)"};
    SQLite::Statement byId{connection, "SELECT id, player, in_play FROM cards ORDER BY id"};
    SQLite::Statement bySort{connection, "SELECT id, player, in_play, sort FROM cards ORDER BY sort, id"};
    // Spare cards are left out by `in_play`, though they come first in the pile. Before the first
    // shuffle every `sort` is NULL, and the lowest id is on top.
    SQLite::Statement top{connection,
                          "SELECT id FROM cards WHERE player = 0 AND in_play = 0 ORDER BY sort, id LIMIT 1"};
    // ?2 is a card set's bits; ?3 and ?4 are the signs with which value and id enter the order.
    SQLite::Statement search{connection,
                             "SELECT id FROM cards WHERE player = ?1 AND in_play = 0 AND (?2 >> id) & 1"
                             " ORDER BY value * ?3, id * ?4"};
    // Leaves `sort` alone and skips the spare cards, which would otherwise become part of the
    // deal.
    SQLite::Statement gather{connection, "UPDATE cards SET player = 0, in_play = 0 WHERE in_play <> 3"};
    SQLite::Statement setSort{connection, "UPDATE cards SET sort = ? WHERE id = ?"};
    SQLite::Statement place{connection, "UPDATE cards SET player = ?, in_play = ? WHERE id = ?"};
};

CardTable::CardTable(Deck deck) : database_(std::make_unique<Database>()), deck_(deck) {
    initCards(deck);
}

CardTable::~CardTable() = default;

void CardTable::initCards(Deck deck) {
    deck_ = deck;
    // The old rows must go first, since ids are the primary key and a repeated one would make the
    // insert fail.
    bound(database_->clear).exec();
    for (const Card card : cardsOf(deck) | spareCards(deck)) {
        const InPlay inPlay = spareCards(deck).contains(card) ? InPlay::notInDeck : InPlay::inHand;
        bound(database_->insert, card.id(), card.value(), card.suite(), inPlay).exec();
    }
}

Deal CardTable::read() const {
    Deal deal;
    for (auto& query = bound(database_->byId); query.executeStep();) {
        const CardRow row = rowAt(query);
        // Spare cards also have no player, so without this check they would count as undealt.
        if (row.inPlay == InPlay::notInDeck) continue;
        if (row.player == Seat::none) {
            deal.undealt |= row.card;
            continue;
        }
        auto& sets = row.inPlay == InPlay::inHand    ? deal.hands
                     : row.inPlay == InPlay::onTable ? deal.played
                                                     : deal.taken;
        sets[row.player] |= row.card;
    }
    return deal;
}

std::vector<CardRow> CardTable::rows() const {
    std::vector<CardRow> rows;
    for (auto& query = bound(database_->bySort); query.executeStep();) {
        CardRow& row = rows.emplace_back(rowAt(query));
        if (!query.isColumnNull(3)) row.sort = query.getColumn(3).getInt();
    }
    return rows;
}

std::optional<Card> CardTable::topCard() const {
    const CardList top = cardsFrom(bound(database_->top));
    return top.empty() ? std::nullopt : std::optional(top.front());
}

CardList CardTable::searchHand(Seat player, CardSet among, Order order) const {
    // A sign of 0 makes the first sort key equal for all rows, so the id alone decides. With -1
    // the higher values come first, and equal ones still go by ascending id.
    const int valueSign = order == Order::byValue ? 1 : order == Order::byValueDescending ? -1 : 0;
    const int idSign = order == Order::byIdDescending ? -1 : 1;
    return cardsFrom(bound(database_->search, player, among.bits(), valueSign, idSign));
}

void CardTable::gather() {
    bound(database_->gather).exec();
}

void CardTable::setOrder(std::span<const Card> order, int firstSort) {
    // Cards missing from `order` keep their old number.
    int sort = firstSort;
    for (const Card card : order) bound(database_->setSort, sort++, card.id()).exec();
}

void CardTable::place(Card card, Seat player, InPlay inPlay) {
    bound(database_->place, player, inPlay, card.id()).exec();
}

void CardTable::restore(const CardRow& row) {
    place(row.card, row.player, row.inPlay);
    // Tests whether a number is present, not whether it is nonzero, so a stored 0 is written too.
    // Both updates change nothing for a card without a row, so the table must have been set up for
    // the right deck.
    if (row.sort) bound(database_->setSort, *row.sort, row.card.id()).exec();
}

}  // namespace brambek::rules
