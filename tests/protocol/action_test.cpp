#include "protocol/action.h"

#include <gmock/gmock.h>

#include "base/digest.h"
#include "base/form.h"
#include "protocol/actions/account.h"
#include "protocol/actions/lobby.h"
#include "protocol/actions/profile.h"
#include "protocol/signing.h"

namespace brambek::protocol {
namespace {

const SigningTexts texts{"prefixxx", "middlee", "key456789012345"};
const Sender sender{100007, "dev", "ru", 1700000000, texts};

TEST(Signing, JoinsTheTextsAsTheServerDoes) {
    EXPECT_EQ(enhashdid(texts, "dev", "5"), hmacMd5Hex("key4567890123455", "prefixxx5middlee5dev"));
}

TEST(RequestBody, KeepsLargeAmountsWholeAndSignsTheTimeThatItSends) {
    EXPECT_EQ(requestBody(actions::updateBalance, {{"bet", -10'000'000'000}}, sender),
              "action=updateBalance&userid=100007&hash=" + enhashdid(texts, "dev", "100007-100000000001700000000") +
                  "&deviceID=dev&bet=-10000000000&ostime=1700000000");
}

TEST(RequestBody, BeginsWithAnEmptyPairWhereTheActionSaysSo) {
    EXPECT_EQ(requestBody(actions::getUserOnlineInfo, {{"userid", 5}}, sender), "&action=getUserOnlineInfo&userid=5");
}

TEST(RequestBody, SignsValuesBeforeTheyAreEncoded) {
    const std::string token = "a b&c=d+я";
    const std::string body = requestBody(actions::setPushNotificationID, {{"onesignal_id", token}}, sender);
    EXPECT_THAT(body, testing::HasSubstr("&onesignal_id=a+b%26c%3Dd%2B%D1%8F&"));

    const Form form = Form::decode(body);
    EXPECT_TRUE(hasValidSignature(actions::setPushNotificationID, form, texts));
    for (const char* field : {"userid", "onesignal_id", "deviceID", "hash"}) {
        EXPECT_FALSE(hasValidSignature(actions::setPushNotificationID, Form(form).set(field, "1"), texts)) << field;
    }
}

}  // namespace
}  // namespace brambek::protocol
