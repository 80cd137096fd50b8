#include "protocol/table_messages.h"

#include "protocol/online_match.h"

#include <gtest/gtest.h>

namespace brambek::protocol {
namespace {

using rules::Seat;

std::optional<TableMessage> read(MessageID id, const Json& value) {
    return readTableMessage({.action = id, .value = value});
}

/// An unshuffled first deal of the large deck, in which global seats 1 and 3 have two match points.
TableSnapshot dealtSnapshot() {
    OnlineMatch match({.venue = rules::Venue::online, .retakes = {}});
    for (const GlobalSeat seat : allGlobalSeats) match.terms.playersList[seat].uID = 100 + number(seat);
    match.getDeck({cardsOf(rules::Deck::cards32).list()});
    dealAll(match.state, match.cards, match.options, Seat::one);
    match.settleDeal();
    match.setMatchPoints({2, 0});
    return match.snapshot();
}

TEST(Seating, EveryChairIsSeatOneOfItsOwnScreen) {
    EXPECT_EQ(Seating(GlobalSeat::two).globalToLocalPlayer(GlobalSeat::one), Seat::four);
    EXPECT_EQ(Seating(GlobalSeat::four).globalToLocalPlayer(GlobalSeat::one), Seat::two);
    for (const GlobalSeat me : allGlobalSeats) {
        const Seating seating(me);
        EXPECT_EQ(seating.localToGlobalPlayer(Seat::one), me);
        for (const GlobalSeat seat : {GlobalSeat::none, GlobalSeat::one, GlobalSeat::three, GlobalSeat::four}) {
            EXPECT_EQ(seating.localToGlobalPlayer(seating.globalToLocalPlayer(seat)), seat);
        }
    }
}

TEST(TableMessages, KeepTheirWireForm) {
    const std::pair<int, const char*> cases[] = {
        {10, "3"},
        {11, "null"},
        {15, R"({"pID":2,"suite":4})"},
        {16, R"({"tID":5,"rID":2,"cID":59,"pID":4})"},
        {17, R"({"uID":100001})"},
        {18, R"({"pID":1,"tID":1,"rID":3})"},
        {20, R"({"gID":2})"},
        {21, R"({"pID":3,"p1":1,"c1":17,"p2":3,"c2":25})"},
        {22, R"({"pID":3})"},
        {23, R"({"p":2})"},
        {24, R"({"p":2})"},
        {26, R"({"tID":0,"rID":1,"wPIMT":3,"tL":41,"tLL":60})"},
        {28, R"({"uID":7})"},
        {29, R"({"uID":7})"},
        {38, "[12,4]"},
    };
    for (const auto& [id, text] : cases) {
        const Envelope again = toEnvelope(read(MessageID{id}, Json::decode(text)).value());
        EXPECT_EQ(again.action, MessageID{id});
        EXPECT_EQ(again.value, Json::decode(text)) << text;
    }
}

TEST(TableMessages, RefuseWhatIsOutOfRange) {
    const std::pair<int, const char*> cases[] = {
        {15, R"({"pID":2,"suite":5})"},
        {15, R"({"pID":0,"suite":1})"},
        {16, R"({"tID":5,"rID":2,"cID":18,"pID":4})"},
        {16, R"({"cID":17,"pID":4})"},
        {21, R"({"pID":3,"p1":5,"c1":17,"p2":3,"c2":25})"},
        {14, R"([{"s":1,"i":17}])"},
        {26, R"({"tID":0,"rID":1,"wPIMT":0,"tL":41,"tLL":60})"},
        {29, R"({"uID":"../x"})"},
        {38, "[12,4,0]"},
        {13, "{}"},
        {8, "[]"},
    };
    for (const auto& [id, text] : cases) EXPECT_FALSE(read(MessageID{id}, Json::decode(text))) << id << text;
    EXPECT_TRUE(std::holds_alternative<OtherMessage>(read(MessageID::get_deck, 7).value()));
}

TEST(TableMessages, ADeckHoldsEveryCardOnce) {
    rules::CardList order = cardsOf(rules::Deck::cards24).list();
    std::ranges::reverse(order);
    EXPECT_EQ(std::get<GetDeck>(readTableMessage(toEnvelope(GetDeck{order})).value()).order, order);
    order.push_back(order.front());
    EXPECT_FALSE(readTableMessage(toEnvelope(GetDeck{order})));
}

TEST(TableSnapshot, IsRefusedUnlessItDescribesAPossibleTable) {
    const TableSnapshot sound = dealtSnapshot();
    EXPECT_EQ(readTableSnapshot(toJson(sound)), sound);

    const std::pair<const char*, Json> badFields[] = {
        {"whatPlayerIsMakingTurn", 0},
        {"firstPlayerMove", 5},
        {"suite", 5},
        {"turnStep", 0},
        {"gameStatus", "dancing"},
        {"cardsAmount", 24},
        {"playersList", Json::array()},
        {"playerTimers", Json::array({1})},
        {"firstTurnRequiredCardID", 19},
    };
    for (const auto& [key, value] : badFields) EXPECT_FALSE(readTableSnapshot(toJson(sound).set(key, value))) << key;

    using Cards = std::vector<SnapshotCard>;
    for (const auto spoil : std::initializer_list<void (*)(Cards&)>{
             [](Cards& cards) { cards.pop_back(); },
             [](Cards& cards) { cards.push_back(cards.back()); },
             [](Cards& cards) { cards.back().player = GlobalSeat::one; },
             [](Cards& cards) { cards.back().inPlay = rules::InPlay::notInDeck; },
         }) {
        TableSnapshot spoilt = sound;
        spoil(spoilt.cards);
        EXPECT_FALSE(readTableSnapshot(toJson(spoilt)));
    }
}

TEST(PeerSnapshot, IsWrittenFromItsWritersChair) {
    const PeerSnapshot snapshot{.table = dealtSnapshot(), .writer = GlobalSeat::two, .gameStarted = true, .roundID = 2};
    const Json json = toJson(snapshot);
    EXPECT_EQ(std::pair(json["pTP"].asInt(), json["oTP"].asInt()), std::pair(std::optional(0), std::optional(2)));
    EXPECT_EQ(json["cards"].items().back(),
              Json::decode(R"({"id":59,"value":9,"suite":5,"player":3,"playerG":4,"in_play":0,"sort":32})"));
    EXPECT_FALSE(json.has("exCT"));
    EXPECT_EQ(readPeerSnapshot(json), snapshot);
}

}  // namespace
}  // namespace brambek::protocol
