/// What a game spends on the relay's stream before any listener sees it.

#include <benchmark/benchmark.h>

#include "protocol/envelope.h"
#include "protocol/frames.h"
#include "protocol/player_entry.h"

namespace brambek::protocol {
namespace {

constexpr int frameCount = 1000;
constexpr std::size_t bytesPerRead = 1400;

/// The mix of a running match: mostly the turn clock and cards, some pings, now and then a list of players.
Envelope message(int index) {
    const std::string server(serverOwnerID);
    const std::string peer(32, 'a');
    if (index % 50 == 0) {
        const std::vector<PlayerEntry> players(playersPerTable,
                                               {100'000 + index, "Игрок #131080", true, 2, 17, "ffd200", 1});
        return {MessageID::list_of_players, Json::object({{"players", toJson(players)}}), peer};
    }
    if (index % 5 == 0) return {MessageID::ping, {}, peer};
    if (index % 2 == 0) {
        return {MessageID::put_card_on_table, Json::object({{"tID", index}, {"rID", 3}, {"cID", 57}, {"pID", 2}}),
                server, 2};
    }
    return {MessageID::your_turn_id, Json::object({{"tID", index}, {"rID", 3}, {"wPIMT", 2}, {"tL", 41}, {"tLL", 60}}),
            server};
}

void RelayIntake(benchmark::State& state) {
    std::string stream;
    for (int i = 0; i < frameCount; ++i) stream += frameOf(encodeEnvelope(message(i), defaultRelayDigit));

    for (auto _ : state) {
        FrameCutter cutter;
        int accepted = 0;
        for (std::size_t at = 0; at < stream.size(); at += bytesPerRead) {
            cutter.append(withoutLineBreaks(stream.substr(at, bytesPerRead)));
            while (const auto json = cutter.next()) accepted += decodeEnvelope(*json, defaultRelayDigit).has_value();
        }
        if (accepted != frameCount) state.SkipWithError("frames were lost");
    }
}
BENCHMARK(RelayIntake)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace brambek::protocol
