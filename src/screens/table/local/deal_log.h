#pragma once
/// The course of the present deal in the diagnostic record, so that an error report can be replayed.

#include <string_view>

#include "rules/card_table.h"
#include "rules/options.h"
#include "rules/table_state.h"
#include "screens/table/view/vocabulary.h"

namespace brambek {
class ErrorLogVars;
class Json;
}  // namespace brambek

namespace brambek::table {

class DealLog {
public:
    /// Without a record it notes nothing.
    explicit DealLog(ErrorLogVars* record) : record_(record) {}

    void matchStarted(const rules::Options& options);
    void shuffled(const rules::TableState& state, const CardList& order);
    void dealt(Card card, Seat seat);
    void trumpSet(Suit trump);
    /// `question` is "giveLastSuite" or "receiveLastSuite".
    void answered(std::string_view question, bool yes);
    void gaveForLastTrump(Card card);
    void played(Card card);
    void keepCards(const rules::CardTable& cards);
    void trickCollected();

private:
    void set(std::string_view key, Json value);
    void append(std::string_view key, Json entry);

    ErrorLogVars* record_;
};

}  // namespace brambek::table
