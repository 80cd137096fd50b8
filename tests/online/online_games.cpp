/*
 * Seats four games at one table and gives the tests their means to lose messages, wait and
 * compare. The constructor puts a filtering socket into each game's link before the intro is
 * played, so connections made from then on pass through the filters that a test may set at any
 * time. `sitDown` opens a table, counts the match and sends the games there; `ended` measures
 * against that count. The readings all rest on `report`, which turns what a game shows into data
 * that `commonView` rewrites in global seats.
 */
#include "tests/online/online_games.h"

#include <fmt/format.h>

#include "engine/stage.h"
#include "services/online_table_params.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/settings.h"
#include "tools/drive/table_sight.h"

namespace brambek {
namespace {

using namespace protocol;

class LossySocket final : public TcpSocket {
public:
    LossySocket(std::unique_ptr<TcpSocket> socket, int relayDigit, const Loss& incoming, const Loss& outgoing)
        : socket_(std::move(socket)), relayDigit_(relayDigit), incoming_(incoming), outgoing_(outgoing) {}

    State state() override { return socket_->state(); }
    std::string error() const override { return socket_->error(); }

    // Claims that all bytes went out even when frames were dropped, so the game cannot notice the
    // loss.
    std::size_t send(std::string_view bytes) override {
        if (!outgoing_) return socket_->send(bytes);
        socket_->send(sift(bytes, outgoing_));
        return bytes.size();
    }

    // Ignores the limit and takes all there is, since a frame cut in two could not be judged. The
    // count is that of the bytes kept, so it is 0 when everything was lost.
    std::size_t receive(std::string& into, std::size_t) override {
        std::string bytes;
        socket_->receive(bytes, SIZE_MAX);
        if (incoming_) bytes = sift(bytes, incoming_);
        into += bytes;
        return bytes.size();
    }

private:
    /// Within one process, frames are sent and received whole.
    std::string sift(std::string_view bytes, const Loss& isLost) const {
        FrameCutter cutter;
        cutter.append(bytes);
        std::string kept;
        bool hasFrames = false;
        while (const auto json = cutter.next()) {
            hasFrames = true;
            if (!isLost(decodeEnvelope(*json, relayDigit_).value())) kept += frameOf(*json);
        }
        // Bytes that hold no frame pass unchanged. The flag tells them from a batch in which each
        // frame was lost, where the empty text has to be returned.
        return hasFrames ? kept : std::string(bytes);
    }

    std::unique_ptr<TcpSocket> socket_;
    int relayDigit_;
    // References to the arrays in `OnlineGames`, so a filter that a test sets or clears also works
    // on connections already open.
    const Loss& incoming_;
    const Loss& outgoing_;
};

}  // namespace

OnlineGames::OnlineGames(std::uint64_t seed, std::string scene)
    : Games({.count = 4, .standin = true, .seed = seed}), scene_(std::move(scene)) {
    for (const int number : everyone) makeLossy(number);
    // Counted where the relay hears them, so a message dropped by `loseOutgoing` does not count.
    standin().relay.heard.connect(*this,
                                  [this](const std::string&, const Envelope& heard) { ++counts_[heard.action]; });
    finishIntro();
    wait(1000);
}

void OnlineGames::makeLossy(int number) {
    drive::Link& link = client(number).link;
    link.interceptConnect = [this, &link, number](const std::string& host, int port) {
        // The hook is taken out while the real connection is made, because `connect` would
        // otherwise call it again without end. It is put back afterwards for the next
        // reconnection.
        auto self = std::exchange(link.interceptConnect, {});
        auto socket = std::make_unique<LossySocket>(link.connect(host, port), standin().settings.relayDigit,
                                                    loseIncoming[number], loseOutgoing[number]);
        link.interceptConnect = std::move(self);
        return socket;
    };
}

void OnlineGames::sitDown(const TableOptions& options, bool refereed) {
    TableOptions played = options;
    // The face and the back are overwritten, so whatever a test gives for them has no effect.
    played.face = defaultFace;
    played.card = defaultBack;
    std::vector<PlayerEntry> players;
    for (const int number : everyone) {
        players.push_back({.uID = game(number).player.userID, .nick = fmt::format("Player {}", number)});
    }
    const standin::Table table = standin().tables.open(players.front().uID, played);
    tableID = table.id;
    // Raised before any game can finish, so `ended` is false from here until all four have booked
    // this match.
    ++matches_;
    for (const int number : everyone) {
        game(number).session.onlineSelectedGame = played;
        game(number).stage.scenes.gotoScene(scene_, OnlineTableParams{tableID, number == 1, players});
    }
    // The server hears of the match last, when the four games have been sent to the table.
    if (refereed) standin().tables.startRequested.emit(table, players);
}

void OnlineGames::autoplay(bool on) {
    for (const int number : everyone) run(fmt::format("@{} autoplay {}", number, on ? "on" : "off"));
}

void OnlineGames::rejoin(int number) {
    run(fmt::format("@{0} restart \n @{0} until scene menu \n @{0} scene lobby \n @{0} until scene gamenetwork",
                    number));
}

table::TableReport OnlineGames::report(int number) const {
    const table::InspectableTable* shown = drive::shownTable(game(number));
    // `online` is filled in even here, as the callers read through it without asking.
    return shown ? shown->report() : table::TableReport{.online = table::TableReport::Online{}};
}

std::string OnlineGames::status(int number) const {
    return report(number).online->gameStatus;
}

int OnlineGames::mover() const {
    for (const int number : everyone) {
        const table::TableReport seen = report(number);
        // In each report `Seat::one` is the game's own user. The check of the global seat leaves
        // out games that show no table.
        if (seen.online->globalSeat > 0 && seen.state.whatPlayerIsMakingTurn == rules::Seat::one) return number;
    }
    return 0;
}

std::string OnlineGames::commonView(int game) const {
    const auto [cards, state, online] = report(game);
    // The text names the game, so games without a seat never count as agreeing with each other.
    if (online->globalSeat != game) return fmt::format("game {} is not seated", game);
    const Seating seating(static_cast<GlobalSeat>(game));
    const auto global = [&](rules::Seat seat) { return number(seating.localToGlobalPlayer(seat)); };
    // Results are written as waiting for the deck, because some games may still show them while
    // others have moved on. The points always begin with the host's team, whichever side that is
    // for the game asked.
    std::string text =
        fmt::format("{} round {} action {} trump {} turn {} first {} step {} points {}:{} eggs {} void {} cards",
                    online->gameStatus == "results" ? "waiting_for_deck" : online->gameStatus, state.round,
                    online->turnID, number(state.suite), global(state.whatPlayerIsMakingTurn),
                    global(state.firstPlayerMove), state.turnStep, state.matchPoints(seating.hostTeam()),
                    state.matchPoints(otherTeam(seating.hostTeam())), state.eggs, state.drawTries);
    for (const rules::CardRow& row : cards) {
        text += fmt::format(" {}:{}:{}", row.card.id(), global(row.player), static_cast<int>(row.inPlay));
    }
    return text;
}

bool OnlineGames::agree() const {
    const std::string first = commonView(1);
    return commonView(2) == first && commonView(3) == first && commonView(4) == first;
}

// Asks before each wait of 100 ms and once more at the end: a limit of 30,000 allows 300 waits and
// 301 questions.
bool OnlineGames::soon(const std::function<bool()>& condition, double limitMs) {
    for (double waited = 0; waited < limitMs; waited += 100) {
        if (condition()) return true;
        wait(100);
    }
    return condition();
}

// Asks for the exact number, so a match booked twice keeps this false just as a missing one does.
bool OnlineGames::ended() const {
    return std::ranges::all_of(everyone,
                               [this](int number) { return game(number).settings.getInt("online_games") == matches_; });
}

std::int64_t OnlineGames::coins(int number) const {
    return standin().accounts.find(game(number).player.userID)->coins;
}

// Goes to the table of the latest `sitDown`, and still passes the `loseIncoming` filter of each
// game.
void OnlineGames::announce(Envelope envelope) {
    standin().relay.publish(tableChannel(tableID), std::move(envelope));
}

// An id that was never heard has no entry, and `at` would throw for it.
int OnlineGames::count(MessageID id) const {
    return counts_.contains(id) ? counts_.at(id) : 0;
}

}  // namespace brambek
