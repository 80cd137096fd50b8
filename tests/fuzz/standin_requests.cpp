#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/digest.h"
#include "base/form.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "protocol/actions/startup.h"
#include "protocol/frames.h"
#include "standin/core.h"
#include "tests/fuzz/check.h"
#include "tests/fuzz/harnesses.h"

namespace brambek::fuzz {
namespace {

using protocol::UserID;
using standin::Response;

/// Noon UTC on 2 June 2025.
constexpr std::int64_t startMs = 1'748'865'600'000;

/// A stand-in with two players, who sign what they send, and four relay connections.
class Session {
public:
    Session() {
        for (std::size_t i = 0; i < players_.size(); ++i) {
            players_[i].device = fmt::format("device {}", i);
            // The player still has id 0 here; the reply's body is the new id, and a body that is
            // no number counts as a failure.
            const Response reply =
                post(players_[i], protocol::actions::getNewID, {{"playerName", fmt::format("Player {}", i)}});
            players_[i].id = parseInt64(reply.body).value_or(0);
            check(players_[i].id != 0, "the stand-in gives no new player an id");
        }
        for (auto& connection : connections_) connection = core_.relay.open();
    }

    /// One line: a command letter, a number where it takes one, and the rest.
    void run(std::string_view line) {
        if (line.size() < 2) return;
        const char command = line[0];
        // The character's code picks the index, so '0' (48) gives 0 and '1' (49) gives 1. This
        // byte is used up even by P, G and W, which ignore it.
        const std::size_t index = static_cast<unsigned char>(line[1]) % players_.size();
        const std::string_view rest = line.substr(2);
        switch (command) {
            case 'A': return signedAction(players_.at(index), rest);
            case 'P': return checkStatus(core_.handle({"POST", firstWord(rest), {}, afterFirstWord(rest)}));
            case 'G': return checkStatus(core_.handle({.target = std::string(rest)}));
            case 'S': return core_.relay.receive(connections_.at(index), protocol::subscribeText(rest));
            case 'R': return core_.relay.receive(connections_.at(index), signedFrame(rest));
            case 'X': return core_.relay.receive(connections_.at(index), rest);
            // The remainder keeps a step under ten minutes however large the number is: 600001
            // moves the clock by 1 ms. Text that is no number moves it by 0.
            case 'W': return core_.advanceTo(core_.calendar.unixMs + parseInt(rest).value_or(0) % 600'000);
            default: return;
        }
    }

    // Empties every connection, since one player's bytes may cause output on another's.
    void drain() {
        for (const auto connection : connections_) (void)core_.relay.takeOutput(connection);
    }

private:
    struct Player {
        UserID id = 0;
        std::string device;
    };

    // Without a space, find gives npos and the whole text is the word; "a b c" splits into "a" and
    // "b c".
    static std::string firstWord(std::string_view text) { return std::string(text.substr(0, text.find(' '))); }
    static std::string afterFirstWord(std::string_view text) {
        const std::size_t space = text.find(' ');
        return space == std::string_view::npos ? "" : std::string(text.substr(space + 1));
    }

    static void checkStatus(const Response& response) {
        // Refusals such as 403 or 409 are fine for senseless input; only a 500 counts as a failure
        // of the server itself.
        check(response.status != 500, "a request made the stand-in fail");
        check(response.status >= 200 && response.status < 600, "a response has no status");
    }

    // Takes the time and the signing settings from the server itself, so the request gets past the
    // signature check and its values reach the action.
    Response post(const Player& player, const protocol::Action& action, const protocol::Values& values) {
        const protocol::Sender sender{player.id, player.device, "en", core_.calendar.unixSeconds(),
                                      core_.settings.signing};
        return core_.handle({"POST", std::string(action.gateway.path), {}, requestBody(action, values, sender)});
    }

    /// The action's name, a space, and its values as a form: the signature is made for them.
    void signedAction(const Player& player, std::string_view text) {
        const protocol::Action* action = core_.router.findAction(firstWord(text));
        if (!action) return;
        const Form form = Form::decode(afterFirstWord(text));
        protocol::Values values;
        // A game sends only the action's own fields; others are tried by the unsigned posts.
        for (const FormField& field : form.fields()) {
            // A field that occurs twice in the form is passed on twice.
            if (std::ranges::count(action->fields, field.name) > 0) values.emplace_back(field.name, field.value);
        }
        checkStatus(post(player, *action, values));
    }

    /// A JSON object is sent as an envelope whose digest is right; anything else as it is.
    std::string signedFrame(std::string_view text) const {
        auto json = Json::parse(text);
        if (!json || !json->isObject()) return std::string(text);
        const std::string id = (*json)["a"].asText().value_or("");
        const std::string owner = (*json)["o"].asText().value_or("");
        // Replaces any digest in the input. A missing id or owner counts as empty text, so with
        // only an id "5" the digest covers "5" and the digit.
        json->set("h", md5Hex(fmt::format("{}{}{}", id, core_.settings.relayDigit, owner)));
        return protocol::frameOf(json->dump());
    }

    // Declared first, so it exists before the connections and is destroyed after them.
    standin::Core core_{standin::Setup{.unixMs = startMs}};
    std::array<Player, 2> players_;
    std::array<standin::Relay::ConnectionID, 4> connections_{};
};

}  // namespace

// Each input gets a new session, so a failing case can be replayed alone.
void standinRequests(std::string_view bytes) {
    Session session;
    for (const std::string& line : split(bytes, "\n")) {
        session.run(line);
        session.drain();
    }
    // The literal is split because a hex escape takes in every hex digit that follows, and the 5
    // and 9s would join \x01. The step of 599'999 ms is the longest that W allows, and lets work
    // that the script left waiting come due.
    session.run(
        "W\x01"
        "599999");
}

}  // namespace brambek::fuzz
