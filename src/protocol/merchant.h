#pragma once
/// The payment gateway's merchant page, and the signature that it asks for.

#include <string>
#include <string_view>

namespace brambek::protocol {

inline constexpr std::string_view merchantPagePath = "/Merchant/Index.aspx";

/// The password is never shown, logged or sent. The one here suits the stand-in, and a release configures its own.
struct Merchant {
    std::string login = "tarnwick";
    std::string password = "DevMerchant0Password";
};

/// `SignatureValue` of a payment with a fiscal receipt, over the values before they are encoded.
std::string merchantSignature(const Merchant& merchant, std::string_view outSum, std::string_view invoiceID,
                              std::string_view receipt);

}  // namespace brambek::protocol
