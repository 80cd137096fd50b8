/*
 * Joins login, sum, invoice, receipt and password with colons, in that fixed order, and returns
 * the MD5 digest as hex.
 */
#include "protocol/merchant.h"

#include <fmt/format.h>

#include "base/digest.h"

namespace brambek::protocol {

std::string merchantSignature(const Merchant& merchant, std::string_view outSum, std::string_view invoiceID,
                              std::string_view receipt) {
    return md5Hex(fmt::format("{}:{}:{}:{}:{}", merchant.login, outSum, invoiceID, receipt, merchant.password));
}

}  // namespace brambek::protocol
