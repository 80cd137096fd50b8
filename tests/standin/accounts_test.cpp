#include <filesystem>

#include "protocol/actions/account.h"
#include "protocol/actions/profile.h"
#include "protocol/actions/shop.h"
#include "protocol/actions/visuals.h"
#include "standin/server/resources.h"
#include "tests/standin/standin_fixture.h"
#include "tests/support/temporary_folder.h"

namespace brambek::standin {
namespace {

using testing::HasSubstr;
using AccountsTest = StandinFixture;

TEST_F(AccountsTest, ANewPlayerHasCoinsAndTheBuiltInDesigns) {
    core = std::make_unique<Core>(standin::Setup{.readResource = resourcesIn(BRAMBEK_RESOURCES)});
    const Caller player = newPlayer();
    EXPECT_EQ(player.id, 100'000);
    EXPECT_EQ(ask(player, actions::getBalanceAndCrystals)["balance"], 10'000);
    EXPECT_EQ(ask(player, actions::getUserCardsWDict).size(), 23U);
    EXPECT_EQ(post(player, actions::checkUser).body, "1");
    EXPECT_EQ(post({100'001}, actions::checkUser).body, "0");

    ASSERT_TRUE(core->designs.grant(player.id, 24, Designs::Notice::inMenu));
    // A design already owned is not granted again, and the count below stays at 24.
    EXPECT_FALSE(core->designs.grant(player.id, 24));
    EXPECT_EQ(ask(player, actions::getUserCardsWDict).size(), 24U);
    EXPECT_EQ(ask(player, actions::getUserNewCard)["id"], 24);
    // Reading the notice uses it up; 0 stands for no new design.
    EXPECT_EQ(ask(player, actions::getUserNewCard)["id"], 0);
}

TEST_F(AccountsTest, OnlyASignedRequestFromTheOwnDeviceMovesABalance) {
    const Caller player = newPlayer("one");
    const Caller other = newPlayer("two");
    EXPECT_EQ(post({player.id, other.device}, actions::updateBalance, {{"bet", 5}}).status, 403);
    signing.key = "another";
    EXPECT_EQ(post(player, actions::updateBalance, {{"bet", 5}}).status, 403);
    EXPECT_EQ(account(player).coins, 10'000);
}

TEST_F(AccountsTest, ABalanceStaysInRangeAndARepeatedCreditCountsOnce) {
    const Caller player = newPlayer();
    // Starting from 10,000, the first step would leave -1 and is refused. Both debits of 5000
    // count and bring the balance to 0, while the second credit of 5,000,000,000 is answered with
    // 200 but adds nothing. INT64_MAX would not overflow a balance of 0, so its 409 comes from an
    // upper limit.
    const std::pair<std::int64_t, int> steps[] = {
        {-10'001, 409},   {-5000, 200},     {-5000, 200},         {-1, 409},
        {INT64_MIN, 409}, {INT64_MAX, 409}, {5'000'000'000, 200}, {5'000'000'000, 200}};
    for (const auto& [bet, status] : steps)
        EXPECT_EQ(post(player, actions::updateBalance, {{"bet", bet}}).status, status) << bet;
    EXPECT_EQ(post(player, actions::updateBalance, {{"bet", 1.5}}).status, 400);
    EXPECT_EQ(account(player).coins, 5'000'000'000);
}

TEST_F(AccountsTest, StateSurvivesARestart) {
    const TemporaryFolder folder;
    const standin::Setup setup{.databasePath = folder.path() + "/standin.db", .unixMs = testStartMs};

    core = std::make_unique<Core>(setup);
    const Caller player = newPlayer();
    post(player, actions::updateCrystals, {{"bet", 7}});
    const TableID table = createTable(player);
    core.reset();

    core = std::make_unique<Core>(setup);
    // The same credit as before the restart: the total stays at 7, so the memory of repeated
    // credits outlives the core too.
    post(player, actions::updateCrystals, {{"bet", 7}});
    EXPECT_EQ(account(player).crystals, 7);
    EXPECT_EQ(ask(player, actions::findPlayerActiveGame)["id"], table);
    EXPECT_EQ(newPlayer("next").id, player.id + 1);
    // The folder goes at the end of this scope but the core only with the fixture, so the database
    // is closed by hand first.
    core.reset();
}

TEST_F(AccountsTest, ProfileEditsAreCheckedAndKept) {
    const Caller player = newPlayer();
    core->accounts.recordMatch(player.id, Outcome::win);
    EXPECT_EQ(ask(player, actions::getUserOnlineInfo)["wins"], 1);
    EXPECT_EQ(ask(player, actions::resetUserStats)["wins"], 0);
    EXPECT_EQ(ask(player, actions::getUserOnlineInfo)["reg_date"], "02.06.2025");

    post(player, actions::setCustomName, {{"playerName", "Я'; DROP --"}});
    post(player, actions::setUserColor, {{"color", "#00FF7f"}});
    post(player, actions::updatePlayerCountry, {{"country", "KZ"}});
    EXPECT_EQ(post(player, actions::setUserColor, {{"color", "red"}}).status, 400);
    EXPECT_EQ(post(player, actions::updatePlayerCountry, {{"country", "Unknown"}}).status, 400);
    // The colour loses its # and keeps its letter case, and the refused values have replaced
    // nothing.
    EXPECT_EQ(account(player).name + account(player).color + account(player).country, "Я'; DROP --00FF7fKZ");
}

TEST_F(AccountsTest, AnAvatarIsUploadedServedAndRemoved) {
    const Caller player = newPlayer();
    const auto upload = [&](std::string user, std::string body) {
        return core
            ->handle(
                {"POST", std::string(protocol::avatarUploadPath), {{"UserID", user}, {"action", "upload_image"}}, body})
            .status;
    };
    // The length is given because the text holds a zero byte, at which a plain literal would be
    // cut. FF D8 FF is how a JPEG begins.
    const std::string jpeg("\xFF\xD8\xFF\0data", 8);
    EXPECT_EQ(upload("100000", "<html>"), 400);
    EXPECT_EQ(upload("../100000", jpeg), 403);
    EXPECT_EQ(upload("100000", jpeg + std::string(3 << 20, 'x')), 413);
    EXPECT_EQ(upload("100000", jpeg), 200);
    // The folders are the first three digits of the id, and the query after the name does not
    // matter.
    EXPECT_EQ(get("/static/gn_avatars/1/0/0/100000.jpg?0.5").body, jpeg);
    post(player, actions::removeAvatar);
    EXPECT_EQ(get("/static/gn_avatars/1/0/0/100000.jpg").status, 404);
}

TEST_F(AccountsTest, NoPathLeavesTheStaticFolder) {
    // Every resource now exists and holds its own name, so the body shows what a path was mapped
    // to.
    core->readResource = [](const std::string& name) { return name; };
    EXPECT_EQ(get("/static/brambek/boards/1@2x.jpg").body, "standin/static/brambek/boards/1@2x.jpg");
    for (const char* target : {"/static/../../data.db", "/static/%2e%2e/x", "/static/a%00.png", "/data.db", "", "%"}) {
        EXPECT_GE(get(target).status, 400) << target;
    }
}

TEST_F(AccountsTest, TheMerchantPageCreditsASignedInvoiceOnce) {
    const Caller player = newPlayer();
    core->webProducts["pack"] = {99, [&](const Invoice& paid) { core->accounts.addCrystals(paid.user, 10); }};
    const std::string invoice = ask(player, actions::getPurchaseData, {{"game_name", "pack"}})["id"].asText().value();
    const auto open = [&](std::string sum, const protocol::Merchant& merchant) {
        // The description is not among the signed values, so a valid signature says nothing about
        // the markup in it.
        const Form query{{"MerchantLogin", merchant.login},
                         {"OutSum", sum},
                         {"InvId", invoice},
                         {"Description", "<b>"},
                         {"Receipt", "{}"},
                         {"SignatureValue", merchantSignature(merchant, sum, invoice, "{}")}};
        return get("/Merchant/Index.aspx?" + query.encode());
    };
    EXPECT_EQ(open("99", {.password = "wrong"}).status, 403);
    EXPECT_EQ(open("1", {}).status, 404);
    EXPECT_EQ(get("/Merchant/pay").status, 404);

    const std::string page = open("99", {}).body;
    EXPECT_THAT(page, testing::Not(HasSubstr("<b>")));
    const std::size_t link = page.find("/Merchant/pay");
    // Both visits lead to the success page, but only one of them credits the 10 crystals.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_THAT(get(page.substr(link, page.find('"', link) - link)).body, HasSubstr("/Merchant/success"));
    }
    EXPECT_EQ(account(player).crystals, 10);
}

}  // namespace
}  // namespace brambek::standin
