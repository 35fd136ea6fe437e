/*
 * Runs the SDK against a local backend and gives tests the moves of both players and operator.
 * What a player does goes through the SDK's login and cloud clients; what the operator does or
 * reads goes through `Operate`, which hands the work a context of the backend. The login and the
 * cloud client are shared by all the players of a test, so the helpers bind them to the given
 * player before use.
 */
#include "tests/support/BackendTest.h"

#include <fmt/format.h>

#include "backend/common/Currencies.h"
#include "backend/common/Progress.h"
#include "core/save/Compresson.h"
#include "engine/json/Json.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Device.h"
#include "engine/platform/Encoding.h"
#include "player/records/PlayerRecords.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/currency/CurrencyRequests.h"
#include "sdk/cloud/mail/MailRequests.h"
#include "sdk/cloud/save/SaveRequests.h"
#include "sdk/web/VantelManager.h"

namespace ember::backend {

using namespace vantel;

namespace {

/// Rolls back what a look ahead wrote.
struct LookedAhead {};

}  // namespace

// Both options are kept as members because `Connect` reads them, now and again after each restart.
BackendTest::BackendTest(int worldSize, SignUps signUps) : worldSize(worldSize), signUps(signUps) {
    Connect();
}

// The backend is taken down before the game restarts. `Connect` then builds a new one with the
// same options and seed, and points the settings at its address.
void BackendTest::RestartBoth() {
    backend.reset();
    Restart();
    Connect();
}

void BackendTest::Connect() {
    // As the game's own backend, which keeps the free store, but shared with the players that the tests make.
    backend.emplace(BackendOptions{.dataFolder = DataFolder::Path(),
                                   .seed = RANDOM_SEED,
                                   .worldSize = worldSize,
                                   .freeStore = true,
                                   .signUps = signUps});
    // The settings must name the backend before the configuration is loaded, as the load goes to
    // that address.
    Settings::Current().UseBackendAt(backend->ConfigUrl());
    Await(VantelManager::Get().LoadConfigAsync({}));
}

TestPlayer BackendTest::SignUp(const std::string& authKey, const std::optional<std::string>& installationName,
                               const std::string& inviteCode) {
    constexpr size_t INSTALLATION_DIGITS = 32;
    VantelLogin& login = VantelLogin::Get();

    // Each player stands for a game of its own, which signs up from its own installation.
    std::string& installation = Settings::Current().deviceId;
    // `installation` is a reference into the settings, so the game's own id is saved here and put
    // back after the sign-up.
    const std::string ownInstallation = installation;
    // A SHA-256 hash has 64 hex digits, of which the first 32 are kept. The same name gives the
    // same id, and without a name the account's key makes it differ from player to player.
    installation =
        Encoding::ToHex(Crypto::Sha256(installationName.value_or(authKey))).substr(0, INSTALLATION_DIGITS);
    // The invitation and the sign-up both happen while the player's installation id is in place.
    InviteThisGame(*backend);
    EXPECT_FALSE(Await(login.QXCreateUserAsync(LoginProviderKey::Guest, authKey, inviteCode)).error);
    installation = ownInstallation;
    TestPlayer player = LogIn(authKey);

    EXPECT_FALSE(Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0)).error);
    // The login came before the character was made, so the id is read again here. A new account
    // has just this one.
    player.characterId = Await(login.GetCharacterListAsync(ServerKey::ko0)).at(0).id;
    return player;
}

TestPlayer BackendTest::LogIn(const std::string& authKey) {
    VantelLogin& login = VantelLogin::Get();
    // The token is awaited first, because the two ids below are read from the login that it leaves
    // behind.
    const std::string token = Await(login.QXLoginAsync(LoginProviderKey::Guest, authKey)).value();
    return {token, static_cast<int>(login.UserId()), login.CharacterId()};
}

TestPlayer BackendTest::AnotherCharacter(const std::string& authKey) {
    VantelLogin& login = VantelLogin::Get();
    TestPlayer another = LogIn(authKey);
    EXPECT_FALSE(Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0)).error);
    // The list may hold older characters, so the new one is taken from its end.
    another.characterId = Await(login.GetCharacterListAsync(ServerKey::ko0)).back().id;
    return another;
}

// The next player's call binds the same client anew, so the helpers ask for it each time and keep
// no reference.
VantelCloud& BackendTest::CloudOf(const TestPlayer& player) {
    return VantelCloud::Set(player.accessToken, ServerKey::ko0, player.characterId);
}

void BackendTest::Publish(const std::string& key, const std::string& json) {
    backend->Operate([&](Context& context) { context.publication.Publish(context, {{key, json}}); });
}

void BackendTest::GiveItem(const TestPlayer& player, int itemId, int amount) {
    backend->Operate([&](Context& context) { Currencies::Add(context, player.characterId, itemId, amount); });
}

double BackendTest::Balance(const TestPlayer& player, int itemId) {
    // Stays 0 when the character has no entry for the currency.
    double balance = 0;
    backend->Operate([&](Context& context) {
        for (const vantel::CurrencyKeyValue& currency : Currencies::Of(context, player.characterId).list) {
            if (currency.key == itemId) {
                balance = currency.value;
            }
        }
    });
    return balance;
}

size_t BackendTest::MailCountOf(const TestPlayer& player) {
    return Await(CloudOf(player).Of<vantel::MailRequests>().GetMailList(100, {}))->receivableMails.size();
}

std::string BackendTest::OpenPurchase(const TestPlayer& player, CurrencyGrantSource source, int64_t id) {
    const ResponseOpenStorePurchase opened =
        Await(CloudOf(player).Of<CurrencyRequests>().OpenStorePurchase(source, id, {}));
    return opened.IsSuccess() ? opened.purchaseId : std::string();
}

bool BackendTest::BuyForMoney(const TestPlayer& player, CurrencyGrantSource source, int64_t id) {
    const std::string purchaseId = OpenPurchase(player, source, id);
    // The purchase's id serves as the grant's id, which ties the payment to what was opened. A
    // refused purchase has an empty id, and then no grant is sent.
    const PendingGrant grant{.grantId = purchaseId, .source = source, .id = id};
    return !purchaseId.empty() && Await(CloudOf(player).Of<CurrencyRequests>().Grant(grant, {})).IsSuccess();
}

void BackendTest::ClaimStage(const TestPlayer& player, int64_t stage) {
    constexpr const char* TABLE = "achievement";
    // Taking the type from the player's records keeps the JSON in the shape of a game's own save.
    decltype(PlayerRecords::achievementMap) achievements;
    achievements[AchievementType::MAX_STAGE_LEVEL].AchievementValue = stage;
    SaveRequests& save = CloudOf(player).Save();
    Await(save.LoadUserData(TABLE, {}));
    const std::string packed = Compresson::CompressString(Json::Write(achievements));
    // Checks only that the upload was accepted. What the server makes of the claimed stage is read
    // with `BelievedStage`.
    EXPECT_FALSE(Await(save.RequestPutUserDataString({TABLE}, {packed}, {})).error);
}

int BackendTest::BelievedStage(const TestPlayer& player) {
    int stage = 0;
    backend->Operate([&](Context& context) { stage = Progress::StageOf(context, player.characterId); });
    return stage;
}

void BackendTest::RestoreStage(const TestPlayer& player, int stage) {
    backend->Operate([&](Context& context) { Progress::Vouch(context, player.characterId, stage); });
}

std::string BackendTest::StaticDataUrl() const {
    return VantelManager::Get().SharedStorage().cdnBaseUrl + "/shared/static-data/" +
           Device::Current().Version();
}

std::vector<std::string> BackendTest::LookAhead(
    const std::function<std::vector<std::string>(Context&)>& work) {
    // Lives outside the transaction, since the work ends by throwing and can't return its result.
    std::vector<std::string> seen;
    try {
        backend->Operate([&](Context& context) {
            seen = work(context);
            // Leaving `Operate` by an exception is what undoes the writes. The type is private to
            // this file and the only one caught, so a failure in the work itself still reaches the
            // test.
            throw LookedAhead{};
        });
    } catch (const LookedAhead&) {
        // The transaction is rolled back.
    }
    return seen;
}

std::vector<std::string> BackendTest::FightsAhead(const std::function<void(Context&)>& advance, Sql query,
                                                  const std::vector<std::string>& columns) {
    // Advancing and querying share one look ahead, because the rows are gone once it ends.
    return LookAhead([&](Context& context) {
        advance(context);
        std::vector<std::string> fights;
        context.db.Each(query, {}, [&](const Row& row) {
            std::string line;
            for (const std::string& column : columns) {
                line += std::to_string(row.Int(column)) + ' ';
            }
            // With columns 4 and 7 and an `hp_end` of 0.5 the line is "4 7 0.5". The `{}` format
            // writes the shortest text that reads back as the same number, so small differences
            // show, which `std::to_string` would cut at six decimals.
            fights.push_back(line + fmt::format("{}", row.Real("hp_end")));
        });
        return fights;
    });
}

void BackendTest::DrawElsewhere(int draws) {
    backend->Operate([draws](Context& context) {
        for (int draw = 0; draw < draws; ++draw) {
            // The value is dropped; the draw only moves the shared stream on.
            context.random.NextDouble();
        }
    });
}

}  // namespace ember::backend
