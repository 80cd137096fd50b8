/*
 * Turns an action's table and the caller's values into a form body, and checks the signature of
 * such a form. The body is filled in the order of the action's fields, with an empty `hash`
 * holding its place. The signature is then computed from the finished form, by the same function
 * that the check uses, so both sides join the same text.
 */
#include "protocol/action.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "base/form.h"
#include "base/numbers.h"
#include "protocol/signing.h"

namespace brambek::protocol {
namespace {

std::optional<std::string> valueOf(std::string_view field, const Values& values, const Sender& sender) {
    // A given value wins over the sender's, even when it is empty.
    if (const auto given = std::ranges::find(values, field, &Value::field); given != values.end()) return given->text;
    if (field == "userid") return toText(sender.userID);
    if (field == "deviceID") return std::string(sender.deviceID);
    if (field == "ostime" || field == "t") return toText(sender.unixSeconds);
    if (field == "app") return std::string(appID);
    if (field == "ver") return std::string(gameVersionOnline);
    if (field == "lang") return std::string(sender.lang);
    if (field == "format") return toText(newsFormat);
    return std::nullopt;
}

std::string signatureOf(const Action& action, const Form& form, const SigningTexts& signing) {
    std::string joined;
    // Values are joined without a separator, and a missing field adds nothing: userid 12, bet 5
    // and ostime 100 give "125100".
    for (const std::string_view field : action.signedFields) joined += form.get(field).value_or("");
    return enhashdid(signing, form.get("deviceID").value_or(""), joined);
}

}  // namespace

Value::Value(std::string_view name, double value) : field(name), text(toText(value)) {}

std::string requestBody(const Action& action, const Values& values, const Sender& sender) {
    // A value for a field that the action does not list would otherwise be dropped silently.
    assert(std::ranges::all_of(values, [&](const Value& v) { return std::ranges::count(action.fields, v.field); }));

    Form form;
    if (!action.name.empty()) form.add("action", action.name);
    for (const std::string_view field : action.fields) {
        if (field == signature) {
            form.add("hash", "").add("deviceID", sender.deviceID);
        } else if (const auto value = valueOf(field, values, sender)) {
            form.add(field, *value);
        }
    }
    // Must come after the loop, because signed fields may stand behind `hash` in the body.
    if (action.isSigned()) form.set("hash", signatureOf(action, form, sender.signing));
    return (action.is(leadingAmpersand) ? "&" : "") + form.encode();
}

bool hasValidSignature(const Action& action, const Form& form, const SigningTexts& signing) {
    // A form without `hash` never matches.
    return form.get("hash") == signatureOf(action, form, signing);
}

}  // namespace brambek::protocol
