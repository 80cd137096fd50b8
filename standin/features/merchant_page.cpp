/// The web payment: an invoice, the merchant's page with "pay" and "cancel", and the credit. No money moves.

#include <fmt/format.h>

#include "base/numbers.h"
#include "protocol/actions/shop.h"
#include "standin/core.h"

namespace brambek::standin {
namespace {

// Both the link on the invoice page and the route in addMerchantPage use this constant, so the two
// cannot drift apart.
constexpr std::string_view payPath = "/Merchant/pay";
// A game knows the outcome by the last word of these.
constexpr std::string_view successPath = "/Merchant/success";
// Cancelling only leads to this address; the invoice stays in the table unpaid, and its ticket can
// still be used.
constexpr std::string_view failedPath = "/Merchant/failed";

// Each of the five characters becomes a numeric entity, '<' for example "&#60;". The bytes of
// UTF-8 letters are none of these and pass unchanged.
std::string escaped(std::string_view text) {
    std::string html;
    for (const char c : text) {
        html += std::string_view("<>&\"'").find(c) == std::string_view::npos ? std::string(1, c)
                                                                             : fmt::format("&#{};", int{c});
    }
    return html;
}

// `content` goes into the page as it is, so a caller must pass text from a request through
// escaped() first.
Response page(std::string_view content) {
    return {.contentType = "text/html; charset=utf-8",
            .body = fmt::format("<!DOCTYPE html>\n<title>Test payment</title>\n{}\n", content)};
}

Response getPurchaseData(Core& core, const Call& call) {
    // `game_name` must be a key of `webProducts`, which addPurchases fills.
    const auto product = core.webProducts.find(call.text("game_name"));
    if (product == core.webProducts.end()) return notFound();
    // The price comes from the product and not from the call. The first NULL lets the database
    // assign the id, and the invoice starts without a ticket and unpaid.
    core.store.run(
        "INSERT INTO invoices VALUES (NULL, ?, ?, ?, ?, ?, NULL, 0)",
        {call.user.id, product->first, call.text("message"), call.text("additional"), product->second.roubles});
    // The id must be read before any other insert, as it is that of the latest one.
    return jsonReply(Json::object({{"id", core.store.lastInsertedID()}, {"pr", product->second.roubles}}));
}

Response showInvoice(Core& core, const Request& request) {
    const Call query{Form::decode(request.query())};
    // The signature is worked out anew from the query's own fields and the configured merchant,
    // then compared with the one sent.
    const std::string signature = protocol::merchantSignature(core.settings.merchant, query.text("OutSum"),
                                                              query.text("InvId"), query.text("Receipt"));
    if (query.text("MerchantLogin") != core.settings.merchant.login || query.text("SignatureValue") != signature) {
        return forbidden();
    }
    // One statement both looks the invoice up and stamps it. It matches only if the sum in the
    // query equals the price stored by getPurchaseData, and the signature then serves as the
    // ticket by which pay() finds the invoice.
    const int found = core.store.run("UPDATE invoices SET ticket = ? WHERE id = ? AND roubles = ?",
                                     {signature, query.number("InvId"), query.number("OutSum")});
    if (found == 0) return notFound();
    return page(fmt::format("<h1>{}</h1>\n<p>{} RUB</p>\n<a href=\"{}?ticket={}\">Pay</a>\n<a href=\"{}\">Cancel</a>",
                            escaped(query.text("Description")), escaped(query.text("OutSum")), payPath, signature,
                            failedPath));
}

Response pay(Core& core, const Request& request) {
    const Json row =
        core.store.row("SELECT * FROM invoices WHERE ticket = ?", {Form::decode(request.query()).get("ticket")});
    // The product is looked up by its stored name, so an invoice for a product that is no longer
    // offered ends as not found, just like an unknown ticket.
    const auto product = core.webProducts.find(row["product"].asText().value_or(""));
    if (product == core.webProducts.end()) return notFound();

    // `AND NOT paid` makes the credit happen once. The first visit changes one row and delivers; a
    // reload changes none, skips the delivery and still leads on to the success page.
    if (core.store.run("UPDATE invoices SET paid = 1 WHERE id = ? AND NOT paid", {row["id"]}) == 1) {
        product->second.deliver({*row["id"].asInt64(), *row["user"].asInt64(), product->first, *row["message"].asText(),
                                 *row["additional"].asText()});
    }
    // Not a redirect by status: an HTTP client would follow that without showing the game the address.
    return page(
        fmt::format("<meta http-equiv=\"refresh\" content=\"0; url={0}\">\n<a href=\"{0}\">Continue</a>", successPath));
}

}  // namespace

void addMerchantPage(Core& core) {
    core.store.define(R"(CREATE TABLE IF NOT EXISTS invoices (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user INTEGER, product TEXT, message TEXT, additional TEXT,
        roubles INTEGER, ticket TEXT, paid INTEGER))");

    // The three steps run in this order: getPurchaseData writes the invoice, showInvoice gives it
    // a ticket, and pay() marks it paid and delivers.
    core.router.on(protocol::actions::getPurchaseData, core.bind(getPurchaseData));
    core.router.onGet(protocol::merchantPagePath, core.bind(showInvoice));
    core.router.onGet(payPath, core.bind(pay));
    // This page only reports; the goods were credited in pay(), before the game gets here.
    core.router.onGet(successPath, [](const Request&) { return page("<p>Paid.</p>"); });
    core.router.onGet(failedPath, [](const Request&) { return page("<p>Cancelled.</p>"); });
}

}  // namespace brambek::standin
