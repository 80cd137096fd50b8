#pragma once
/// The configuration file: outside addresses, keys and credentials. The defaults suit the stand-in on this machine.

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "protocol/constants.h"
#include "protocol/merchant.h"
#include "protocol/signing.h"

namespace brambek {

/// Which phone's behaviour the game follows.
enum class Phone { android, ios };

/// An outside service's key for this game on each platform.
struct ServiceKey {
    std::string key_android;
    std::string key_ios;

    const std::string& on(Phone phone) const { return phone == Phone::android ? key_android : key_ios; }
};

/// A new key is a member here and a line in config.cpp. Never log `signing`, `deviceKey` or `merchant`.
struct Config {
    static constexpr std::size_t baseDomainCount = 8;
    static constexpr std::string_view standinAddress = "http://127.0.0.1:18470";
    static constexpr std::string_view communityPath = "/community.html";

    /// Always eight, each a scheme and host without a trailing slash.
    std::vector<std::string> baseDomains{baseDomainCount, std::string(standinAddress)};
    protocol::SigningTexts signing;
    std::string deviceKey = "oakentrey";
    std::string relayHost = "127.0.0.1";
    int relayDigit = protocol::defaultRelayDigit;
    std::string geoAddress = std::string(standinAddress).append(protocol::geolocationPath);
    Phone platform = Phone::android;

    protocol::Merchant merchant;
    std::string merchantAddress = std::string(standinAddress).append(protocol::merchantPagePath);
    /// The site with the privacy policy and the terms of use, without a trailing slash.
    std::string siteAddress{standinAddress};
    std::string communityAddress = std::string(standinAddress).append(communityPath);
    std::string appGoogleIDShort = "brambek";
    std::string appAppleID = "1000000001";

    ServiceKey appodealKey{std::string(48, '0'), std::string(48, '0')};
    /// Without a key there are no analytics.
    ServiceKey appmetricaKey{"00000000-0000-4000-8000-000000000000", ""};
    /// Whether the desktop's test advertisements load.
    bool testAds = true;
    /// Who is signed in to the desktop's game services. Without an id they are off.
    std::string gameServicesPlayerID;
    std::string gameServicesPlayerName = "Player";

    /// As the device reports it.
    std::string_view platformName() const { return isAndroid() ? "Android" : "iOS"; }
    bool isAndroid() const { return platform == Phone::android; }
    bool isIOS() const { return platform == Phone::ios; }

    /// Keys that the game does not know are left to the other programs that share the file.
    static Result<Config> parse(std::string_view json);
    static Result<Config> load(const std::string& path);
};

}  // namespace brambek
