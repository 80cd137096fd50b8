#include <gmock/gmock.h>

#include <filesystem>

#include "base/error_log_vars.h"
#include "base/strings.h"
#include "protocol/signing.h"
#include "services/account_switch.h"
#include "services/email_auth_api.h"
#include "services/server_api.h"
#include "services/visuals.h"
#include "shell/catalogue.h"
#include "tests/account/account_games.h"

namespace brambek {
namespace {

using testing::HasSubstr;
using testing::Not;

// In a form body a bare plus means a space and an ampersand starts the next field, so this address
// gets through only if it is encoded.
constexpr std::string_view email = "a+b&c@example.org";
constexpr std::string_view password = "swordfish";

/// The height on the screen of the blinking exclamation mark against that of a field's icon.
bool marksField(AccountGames& games, std::string_view icon, int number) {
    std::optional<double> markLine, iconLine;
    const Json look = games.run(fmt::format("@{} look", number));
    for (const Json& node : look["nodes"]) {
        const std::string image = node["image"].asText().value_or("");
        if (image.find("friends/exl") != image.npos) markLine = node["y"].asNumber();
        if (image.find(icon) != image.npos) iconLine = node["y"].asNumber();
    }
    // Two empty optionals compare equal, so without the first check a screen with neither image
    // would pass.
    return markLine && markLine == iconLine;
}

TEST(Login, BringsTheAccountToASecondDeviceAndDropsWhatTheOldOneHad) {
    AccountGames games(2);
    games.changeAccount("name = 'Василиса', coins = 777, crystals = 31, experience = 5000");
    // The second account differs from the first in every value checked below, so anything left
    // over from it shows up.
    games.changeAccount("crystals = 900, experience = 800000, premium_type = 3, premium_until = 9000000000", 2);
    games.standin().designs.grant(games.player(1).userID, 24);
    games.standin().designs.grant(games.player(2).userID, 25);
    games.run("@2 restart\n@2 until scene menu");
    // The design is owned locally as well, so the log-in has something to remove from the
    // catalogue.
    games.game(2).catalogue.addOwned(25);
    games.openLogin(1);
    games.signUp(email, password);
    games.run("until key auth_change_account 2500");
    games.openLogin(2);
    // Without this, the later check that premium is gone could pass on a game that never had it.
    ASSERT_TRUE(games.player(2).isPremium);

    games.logIn(email, password, 2);

    EXPECT_TRUE(games.sees("key auth_current_email", 2));
    // The first round checks the state right after the log-in, the second what a restarted game
    // comes up with.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        EXPECT_EQ(games.player(2).userID, games.player(1).userID);
        EXPECT_EQ(games.player(2).playerName, "Василиса");
        EXPECT_EQ(games.player(2).authEmail, email);
        EXPECT_EQ(games.player(2).playerScore, 5000);
        EXPECT_EQ(games.player(2).globalRank, games.player(1).globalRank);
        EXPECT_FALSE(games.player(2).isPremium);
        EXPECT_EQ(games.player(2).premiumType, 0);
        EXPECT_EQ(games.settings(2).getNumberSecured("balance"), 777);
        EXPECT_EQ(games.settings(2).getNumberSecured("crystals"), 31);
        EXPECT_TRUE(games.game(2).catalogue.owns(24));
        EXPECT_FALSE(games.game(2).catalogue.owns(25));
        if (!restarted) games.run("@2 restart\n@2 until scene menu");
    }
    EXPECT_TRUE(games.standin().accounts.ownsDevice(games.player(1).userID, games.player(2).device_id));
    EXPECT_THAT(games.problems(), testing::IsEmpty());
}

TEST(Login, DropsLateAnswersAboutTheOldAccount) {
    AccountGames games;
    games.changeAccount("crystals = 900, experience = 800000, premium_type = 3, premium_until = 9000000000");
    games.standin().designs.grant(games.player().userID, 25);
    const UserID other = games.standin().accounts.create("Other", games.player().device_id);
    // Requests are told apart by the user id in their body: those for the old account are held,
    // those for the new one pass.
    const std::string asOld = fmt::format("userid={}", games.player().userID);

    games.client().link.hold = [&](const HttpRequest& request) { return contains(request.body, asOld); };
    updateUserStatus(games.game());
    getBalance(games.game());
    updateUserExp(games.game(), true);
    games.game().visuals.getUserCards();
    // The switch happens while the requests above are still held, so their answers arrive when the
    // game already belongs to the other account.
    switchAccount(games.game(), {.id = other});
    games.wait(200);
    games.client().link.hold = nullptr;
    games.wait(200);

    // No request is pending any more, so the checks below come after the late answers and not
    // before them.
    EXPECT_THAT(games.game().gateway.networkRequestsActivePostBody(), testing::IsEmpty());
    EXPECT_FALSE(games.player().isPremium);
    EXPECT_EQ(games.player().playerScore, 0);
    EXPECT_EQ(games.settings().getNumberSecured("crystals"), games.standin().accounts.find(other)->crystals);
    EXPECT_FALSE(games.game().catalogue.owns(25));
}

TEST(Login, ShowsEachRefusalAndStaysSilentWithoutAServer) {
    AccountGames games(2);
    games.openLogin(1);
    games.signUp(email, password);
    games.openLogin(2);
    const UserID own = games.player(2).userID;

    games.logIn(email, "wrong", 2);
    EXPECT_TRUE(marksField(games, "login/key", 2));
    games.logIn("nobody@example.org", password, 2);
    EXPECT_TRUE(marksField(games, "login/at-small", 2));
    games.signUp("no address", password, 2);
    EXPECT_TRUE(marksField(games, "login/at-small", 2));
    // The address was registered in lower case, so this also shows that case does not make it a
    // new one.
    games.signUp(toUpper(email), password, 2);
    EXPECT_TRUE(games.sees("key auth_email_already_used", 2));
    games.run("@2 until key auth_create 2100");

    games.logIn(email, "", 2);
    // The two are the wrong password and the unknown address; the attempt with an empty password
    // was not sent.
    EXPECT_EQ(games.sent("userLogin", 2).size(), 2);
    games.run("@2 link down");
    games.logIn(email, password, 2);
    // A lost connection says nothing about the address or the password, so neither field may be
    // marked.
    EXPECT_FALSE(games.sees("image friends/exl", 2));
    EXPECT_EQ(games.player(2).userID, own);
    EXPECT_FALSE(games.player(2).isAuthorized);

    games.run("@2 link up");
    // Nothing is typed again: the page still holds the address and password from the attempt
    // without a link.
    games.step("tap key auth_log_in_alt", 2);
    EXPECT_TRUE(games.player(2).isAuthorized);
}

TEST(Login, ChangesAndRecoversAPasswordWithoutLeavingItAnywhere) {
    AccountGames games;
    games.openLogin();
    games.step("tap key auth_register");
    games.run(fmt::format("tap image login/key\ntype {}", password));
    EXPECT_THAT(games.run("look").dump(), Not(HasSubstr(password)));
    // The empty password makes submit skip that field, which keeps what was typed above.
    games.submit(email, "", "auth_create");
    games.run("until key auth_change_passwod");
    games.step("tap key auth_change_passwod");
    games.submit("", "secondword", "auth_change");
    EXPECT_TRUE(games.sees("key auth_password_changed"));

    // Asks the service directly and returns its code: 0 for a log-in that succeeds, 2 for a wrong
    // password, -1 if no answer came. The wait has to stay before the return, since the callback
    // writes to a local variable.
    const auto codeOfLogin = [&](std::string_view pass) {
        const Scope owner;
        int code = -1;
        emailAuthAPI::userLogin(games.game(), {email, pass}, owner, [&](int given) { code = given; });
        games.wait(100);
        return code;
    };
    EXPECT_EQ(codeOfLogin(password), 2);
    EXPECT_EQ(codeOfLogin("secondword"), 0);

    // Anybody may ask for a reminder: until the issued password is used, the old one still opens the account,
    // and using the old one voids the issued one.
    const auto home = std::filesystem::path(games.client().files.root(Folder::documents)).parent_path();
    games.run("until key auth_change_account");
    games.step("tap key auth_change_account");
    // Asks for a reminder through the windows and returns the issued password, which is the last
    // word in the outbox file. Trimming removes the space in front of it and any line end behind
    // it.
    const auto remind = [&] {
        games.run("until key auth_forgot_password 2500");
        games.step("tap key auth_forgot_password");
        games.submit(email, "", "friends_send");
        EXPECT_TRUE(games.sees("key auth_pass_sent_to_email"));
        const std::string letter = readWholeFile(home / "standin/outbox.txt").value_or("");
        EXPECT_THAT(letter, HasSubstr(email));
        return std::string(trim(letter.substr(letter.rfind(' '))));
    };
    const std::string voided = remind();
    // Order matters here: this log-in with the old password is what voids the issued one. In the
    // second round the issued password is used first, so the old one stops working instead.
    EXPECT_EQ(codeOfLogin("secondword"), 0);
    EXPECT_EQ(codeOfLogin(voided), 2);
    const std::string issued = remind();
    EXPECT_EQ(codeOfLogin(issued), 0);
    EXPECT_EQ(codeOfLogin("secondword"), 2);
    EXPECT_EQ(codeOfLogin(issued), 0);

    std::string traces = games.game().errorLogVars.toJson().dump();
    for (const std::string& body : games.game().gateway.networkRequestsHistory()) traces += body;
    for (const auto& file : std::filesystem::recursive_directory_iterator(home)) {
        traces += readWholeFile(file.path()).value_or("");
    }
    // The issued passwords are left out of the search, because the outbox under home has to
    // contain them.
    for (const std::string_view secret : {password, std::string_view("secondword")}) {
        EXPECT_EQ(traces.find(secret), traces.npos) << secret;
    }
}

TEST(Login, SignsTheValuesAsTypedAndIgnoresASuccessThatNamesNoAccount) {
    AccountGames games;
    const UserID own = games.player().userID;
    const Scope owner;
    // Each reply lacks a usable account id: it is missing, not a number or zero, or the reply is
    // no object at all. The callback must not run for any of them.
    for (const char* reply : {R"({"err":0})", R"({"err":"0","id":"x"})", R"({"err":0,"id":0})", "[0]", "0"}) {
        games.answer("userLogin", reply);
        emailAuthAPI::userLogin(games.game(), {email, "p w"}, owner, [&](int) { ADD_FAILURE() << reply; });
        games.wait(100);
        EXPECT_EQ(games.player().userID, own);
        EXPECT_FALSE(games.player().isAuthorized);
    }

    const Form sent = games.sent("userLogin").back();
    // The signature covers the user id, address, password and t joined without separators, with
    // the space, plus and ampersand as typed and not as encoded for the form.
    const std::string signedText = fmt::format("{}{}p w{}", own, email, *sent.get("t"));
    EXPECT_EQ(sent.get("email"), email);
    EXPECT_EQ(sent.get("hash"), enhashdid(games.game().config.signing, games.player().device_id, signedText));
}

}  // namespace
}  // namespace brambek
