/*
 * Builds one running game and walks it through its start. `start` opens the documents database,
 * constructs `Parts` around it and calls `startUp`, so that a storage failure on the way comes
 * back as a `Failure`. `Parts` holds the stage, stores and services in order of dependency, with
 * `game` as the hub of references that they share. `startUp` connects error handling first, then
 * begins services, prepares the stored settings, hooks up the popups and starts the intro. When
 * the intro ends, `afterIntro` opens the menu.
 */
#include "app/app.h"

#include <SQLiteCpp/Database.h>

#include "app/intro.h"
#include "app/scene_list.h"
#include "app/system_events.h"
#include "base/error_log_vars.h"
#include "base/problems.h"
#include "base/random.h"
#include "engine/stage.h"
#include "platform/desktop/configured_game_services.h"
#include "platform/device.h"
#include "screens/common/report_user.h"
#include "screens/friends/listeners.h"
#include "screens/outreach/test_ads.h"
#include "screens/shop/test_store_sheet.h"
#include "screens/shop/web_popup.h"
#include "services/announcement.h"
#include "services/appmetrica.h"
#include "services/chat.h"
#include "services/downloads.h"
#include "services/error_logger.h"
#include "services/friends_api.h"
#include "services/gateway.h"
#include "services/online.h"
#include "services/our_games.h"
#include "services/payments.h"
#include "services/server_api.h"
#include "services/server_events.h"
#include "services/showtime.h"
#include "services/tidecast.h"
#include "services/user_initialisation.h"
#include "services/user_social.h"
#include "services/visuals.h"
#include "services/web_payment.h"
#include "shell/analytics.h"
#include "shell/catalogue.h"
#include "shell/config.h"
#include "shell/crash_breadcrumbs.h"
#include "shell/database.h"
#include "shell/device_identity.h"
#include "shell/dictionary.h"
#include "shell/event_dispatcher.h"
#include "shell/local_log.h"
#include "shell/memory_warning_handler.h"
#include "shell/menu_params.h"
#include "shell/player.h"
#include "shell/session.h"
#include "shell/setting_defaults.h"
#include "shell/settings.h"
#include "shell/sounds.h"
#include "shell/translation.h"
#include "toolkit/custom_effects.h"
#include "toolkit/custom_popup.h"
#include "toolkit/game.h"
#include "toolkit/rewards_flight.h"
#include "toolkit/sheet_loader.h"

namespace brambek {

/// Members are built from top to bottom: a constructor may use those above it, and only keep a reference to the rest.
/// Whatever sends a request or needs the stored settings belongs in `startUp`.
struct App::Parts : Owner {
    // `given` and `launch` are copied into members, so the caller's own objects need not outlive
    // the construction.
    Parts(Platform outside, const Config& given, const AppOptions& launch, std::unique_ptr<SQLite::Database> store)
        : platform(outside), config(given), options(launch), documents(std::move(store)) {}
    // A destructor's body runs before the members are destroyed, so the stage shuts down while
    // `game` and the services still exist. The members then go from bottom to top, the services
    // well before the stage.
    ~Parts() { stage.shutDown(); }

    void startUp();
    void prepareStores();
    void afterIntro();

    Platform platform;
    const Config config;
    const AppOptions options;
    const std::unique_ptr<SQLite::Database> documents;
    // A reference into the platform's device, not a copy. It stands this high because the player's
    // id and the translation are made from it.
    const DeviceFacts& device = platform.device.facts();

    Problems problems;
    Random random{options.seed};
    // The size is multiplied by the largest zoom: 1366x768 at 1.5 gives 2049x1152.
    Stage stage{platform, problems, Vec2{options.screen.width, options.screen.height} * options.largestZoom};
    EventDispatcher eventDispatcher;
    ErrorLogVars errorLogVars;
    Session session{.baseDomains = config.baseDomains};
    Player player{.device_id = deriveDeviceID(config, device)};
    Translation translation{platform.files, problems, device.language, device.country};
    // The lambda looks up `config.signing` and `player.device_id` at each call instead of copying
    // them, so both members have to stand above `settings` and outlive it.
    Settings settings{*documents, [this](auto value) { return enhashdid(config.signing, player.device_id, value); }};
    // `dictionary` and `catalogue` are given this database by reference, so it has to be opened
    // before them and closed after them.
    const std::unique_ptr<SQLite::Database> shipped = openDictionary(platform.files, problems);
    Dictionary dictionary{*shipped, translation.lang, random};
    Catalogue catalogue{*documents, *shipped, settings};
    Sounds sounds{platform.audio, platform.files, problems};
    MemoryWarningHandler memoryWarningHandler{platform.clock, config.isAndroid(), device.isSimulator};
    Analytics analytics;
    CrashBreadcrumbs bugsnag{config.isAndroid()};
    LocalLog breadcrumbLog{platform, "breadcrumbs.log"};

    // One reference a line, in the order of Services and then of Game.
    Game game{
        {
            {stage, platform, random, problems, config, eventDispatcher, errorLogVars, session, player, translation,
             settings, dictionary, catalogue, sounds, memoryWarningHandler, analytics, bugsnag},
            gateway,
            userInit,
            userSocial,
            downloads,
            chat,
            friendsAPI,
            visuals,
            webPayment,
            appmetrica,
            showtime,
            announcement,
            ourGames,
            payments,
            tidecast,
            online,
            onlineSecond,
        },
        sheetLoader,
        customEffects,
        rewardsFlight,
    };

    GatewayClient gateway{game};
    UserInitialisation userInit{game};
    ConfiguredGameServices gameServices{{config.gameServicesPlayerID, config.gameServicesPlayerName}};
    UserSocial userSocial{game, gameServices};
    Downloads downloads{game};
    Chat chat{game};
    FriendsAPI friendsAPI{game};
    Visuals visuals{game};
    WebPayment webPayment{game};
    FirebaseAnalytics firebaseAnalytics{game};
    Appmetrica appmetrica{game, firebaseAnalytics};
    outreach::TestAds ads{game};
    // `ads` and `firebaseAnalytics` are not among the references handed to `game`, so they are
    // passed in directly and must be declared above this line.
    Showtime showtime{game, ads, firebaseAnalytics};
    Announcement announcement{game};
    OurGames ourGames{game};
    TestStore testStore{platform.files, platform.clock, shop::testStoreListings(device.country)};
    Payments payments{game, testStore};
    Tidecast tidecast{game};
    Online online{game, Online::table};
    Online onlineSecond{game, Online::lobby};
    ErrorLogger logger{game, options.screen};

    SheetLoader sheetLoader{game};
    CustomEffects customEffects{game};
    RewardsFlight rewardsFlight{game};

    // Stays last: it connects to the stage's events in its constructor, when all that it reaches
    // through `game` has been built, and it is the first member to be destroyed.
    SystemEvents systemEvents{game};
};

/// The order matters: requests leave in it, and each step may rely on those before it.
void App::Parts::startUp() {
    // The player hears of it once; every failed step is still reported as an error.
    stage.errors.unhandledError.connect(*this, [this](const std::string& message) {
        // Other errors return here with the handler still connected, so a storage failure that
        // comes after them is still shown.
        if (!isStorageFailure(message)) return;
        // Disconnecting before the popup opens keeps a storage failure raised by the popup itself
        // from opening another.
        stage.errors.unhandledError.disconnect(*this);
        showCustomPopup(game, translation["storage_failed"]);
    });
    // Connected ahead of the services, so that breadcrumbs left during the later steps reach the
    // local log too.
    bugsnag.left.connect(*this, [this](const std::string& text) { breadcrumbLog.write(text); });
    addScenes(game);
    online.getAvailablePorts();
    onlineSecond.getAvailablePorts();
    payments.init();
    announcement.checkAnnouncement();
    ourGames.start();
    logger.start();
    chat.start();

    // Fills the settings, the deck and `player`, on which the steps after this one may rely. The
    // steps above run earlier and must not count on them.
    prepareStores();

    userInit.initGetUserData();
    userInit.scheduleReports();
    showtime.start();
    catalogue.checkDeckIDs();
    checkUserIPGeo(game);

    eventDispatcher.on<ShowCustomPopup>(*this, [this](const auto& event) { showCustomPopup(game, event.text); });
    eventDispatcher.on<OpenWebPopup>(*this, [this](const auto& event) { shop::showWebPopup(game, event); });
    testStore.asked.connect(*this, [this](const auto& listing) { shop::showTestStoreSheet(game, testStore, listing); });
    eventDispatcher.on<ReportUser>(*this, [this](const auto& event) { showReportUser(game, event); });
    friends::addListeners(game, *this);

    // Has to come before `show_logo`, because the intro sets the pace of this readying and
    // declares it done when the logo is gone, after 6200 ms.
    readyScreensAhead(stage, platform.files);
    // This returns at once. The logo moves as the stage receives frames, so `afterIntro` runs long
    // after `startUp` has ended.
    show_logo(stage, [this] { afterIntro(); });
}

void App::Parts::prepareStores() {
    // The writes of these steps share one transaction. A new step that writes settings at the
    // start belongs inside it, before the reads below.
    settings.transaction([this] {
        appmetrica.init();
        settings.setSetting("session_game_played", 0);
        settings.checkTableHash();
        initDB(settings, translation.country_lang);
        catalogue.checkAndGenerateDeck();
    });
    // These reads come after the block above, so on a first run they find what it has just stored.
    sounds.soundsEnabled = settings.isOn("sound");
    loadPlayer(player, settings);
}

void App::Parts::afterIntro() {
    // Must precede the release below: pictures readied for the menu would otherwise be let go
    // before the menu has taken hold of them.
    stage.scenes.gotoScene("menu", MenuParams{.fromIntro = true});
    // The menu holds what it shows.
    stage.readyAhead.releasePictures();
    // Unlike the services begun in `startUp`, this one is initialised after the change to the menu
    // has been requested.
    userSocial.init();
}

// A database that does not open and an SQLite exception thrown while the parts are built or
// started both end as a `Failure`; exceptions of other types pass through to the caller. If
// `startUp` throws, `parts` is destroyed on the way out, which also shuts the stage down.
Result<std::unique_ptr<App>> App::start(Platform platform, const Config& config, const AppOptions& options) {
    auto documents = openDocuments(platform.files);
    if (!documents) return Failure{documents.error()};
    try {
        auto parts = std::make_unique<Parts>(platform, config, options, std::move(*documents));
        parts->startUp();
        // Plain `new`, because the constructor is private and so out of reach of
        // `std::make_unique`.
        return std::unique_ptr<App>(new App(std::move(parts)));
    } catch (const SQLite::Exception& error) {
        return Failure{fmt::format("cannot use {}: {}", platform.files.root(Folder::documents), error.what())};
    }
}

App::App(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here, where `Parts` is complete: the `unique_ptr` could not delete it where the header
// merely declares it.
App::~App() = default;

Game& App::game() {
    return parts_->game;
}

bool App::wantsToExit() const {
    return parts_->systemEvents.wantsToExit();
}

}  // namespace brambek
