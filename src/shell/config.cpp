/*
 * Turns the JSON configuration text into a Config. Each Reader method leaves the default in place
 * when its key is absent and records a fault when the value has the wrong form, so parse can run
 * through all the keys and look for a fault once at the end. The order of the reads matters in one
 * place: the base domains come first, because the addresses of the outside services are derived
 * from them before their own keys are read. The method load adds reading the file and puts its
 * path into the error.
 */
#include "shell/config.h"

#include "base/json.h"
#include "platform/device.h"
#include "platform/files.h"

namespace brambek {
namespace {

/// Reads keys into their places and remembers the first fault. No message repeats a value: it may be a secret.
class Reader {
public:
    // Only a reference to the JSON is kept, so it must outlive the Reader.
    explicit Reader(const Json& file) : file_(file) {}

    void text(std::string_view key, std::string& into) {
        if (!file_.has(key)) return;
        if (file_[key].isText()) {
            into = *file_[key].asText();
        } else {
            fail(key, "a text");
        }
    }

    void address(std::string_view key, std::string& into) {
        text(key, into);
        // The check covers whatever is in `into` now, so a default or derived address is tested
        // too when the key is absent.
        if (!isWebAddress(into)) fail(key, "an http or https address");
    }

    /// An address that names only the service's host gets `path`.
    void endpoint(std::string_view key, std::string& into, std::string_view path) {
        address(key, into);
        const std::size_t slash = into.find('/', into.find("//") + 2);
        if (slash >= into.size() - 1) into = into.substr(0, slash).append(path);
    }

    void number(std::string_view key, int& into, int min, int max) {
        if (!file_.has(key)) return;
        const auto value = file_[key].asInt(min, max);
        // A fault does not stop the reading: the old value stays and parse rejects the whole
        // configuration later.
        if (!value) fail(key, fmt::format("a whole number from {} to {}", min, max));
        into = value.value_or(into);
    }

    void flag(std::string_view key, bool& into) {
        if (!file_.has(key)) return;
        if (!file_[key].isBool()) fail(key, "true or false");
        into = file_[key].asBool().value_or(into);
    }

    void baseDomains(std::string_view key, std::vector<std::string>& into) {
        if (!file_.has(key)) return;
        const Json& list = file_[key];
        // The size of `into` sets the upper limit, so the caller must pass a vector that is
        // already filled.
        if (!list.isArray() || list.empty() || list.size() > into.size()) {
            return fail(key, fmt::format("a list of 1 to {} addresses", into.size()));
        }
        for (std::size_t i = 0; i < into.size(); ++i) {
            // A short list is repeated until every place is filled: with 3 addresses for 8 places,
            // places 0 to 7 take entries 0, 1, 2, 0, 1, 2, 0, 1. An entry that is not a text
            // becomes empty and goes through the same address check.
            into[i] = list[i % list.size()].asText().value_or("");
            while (into[i].ends_with('/')) into[i].pop_back();
            if (!isWebAddress(into[i])) fail(key, "a list of http or https addresses");
        }
    }

    void phone(std::string_view key, Phone& into) {
        // An absent key gives Android, whatever `into` held before.
        std::string name = "android";
        text(key, name);
        if (name != "android" && name != "ios") fail(key, R"("android" or "ios")");
        into = name == "ios" ? Phone::ios : Phone::android;
    }

    const std::string& fault() const { return fault_; }

private:
    void fail(std::string_view key, std::string_view expected) {
        // Later faults are dropped, so the message names the first bad key in the order of parse's
        // reads.
        if (fault_.empty()) fault_ = fmt::format("{} must be {}", key, expected);
    }

    const Json& file_;
    std::string fault_;
};

}  // namespace

Result<Config> Config::parse(std::string_view json) {
    const Json file = Json::decode(json);
    if (!file.isObject()) return Failure{"it is not a JSON object"};

    Config config;
    Reader read(file);
    read.baseDomains("baseDomains", config.baseDomains);
    read.text("signPrefix", config.signing.prefix);
    read.text("signMiddle", config.signing.middle);
    read.text("signKey", config.signing.key);
    read.text("deviceKey", config.deviceKey);
    read.text("relayHost", config.relayHost);
    read.number("relayDigit", config.relayDigit, 0, 9);
    read.phone("platform", config.platform);
    read.text("merchantLogin", config.merchant.login);
    read.text("merchantPassword", config.merchant.password);
    read.text("appGoogleIDShort", config.appGoogleIDShort);
    read.text("appAppleID", config.appAppleID);
    read.text("appodealKeyAndroid", config.appodealKey.key_android);
    read.text("appodealKeyIOS", config.appodealKey.key_ios);
    read.text("appmetricaKeyAndroid", config.appmetricaKey.key_android);
    read.text("appmetricaKeyIOS", config.appmetricaKey.key_ios);
    read.flag("testAds", config.testAds);
    read.text("gameServicesPlayerID", config.gameServicesPlayerID);
    read.text("gameServicesPlayerName", config.gameServicesPlayerName);

    // The stand-in plays the outside services too, so unless they are named they are looked for where it is.
    config.geoAddress = config.baseDomains.front() + std::string(protocol::geolocationPath);
    config.merchantAddress = config.baseDomains.front() + std::string(protocol::merchantPagePath);
    config.siteAddress = config.baseDomains.front();
    config.communityAddress = config.baseDomains.front() + std::string(communityPath);
    // These reads follow the assignments above so that an address named in the file replaces the
    // derived one.
    read.endpoint("geoAddress", config.geoAddress, protocol::geolocationPath);
    read.endpoint("merchantAddress", config.merchantAddress, protocol::merchantPagePath);
    read.address("siteAddress", config.siteAddress);
    read.address("communityAddress", config.communityAddress);

    if (!read.fault().empty()) return Failure{read.fault()};
    return config;
}

Result<Config> Config::load(const std::string& path) {
    const auto content = readWholeFile(path);
    if (!content) return Failure{fmt::format("cannot read the configuration {}", path)};
    auto config = parse(*content);
    if (!config) return Failure{fmt::format("bad configuration {}: {}", path, config.error())};
    return config;
}

}  // namespace brambek
