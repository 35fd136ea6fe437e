/*
 * Measures a full login load from request to filled models. The setup invents large companion
 * tables, publishes them to the backend and hands the same ones to the game, then signs up a guest
 * and writes a crowded inventory straight into the database. Each timed pass requests the
 * integrated response and feeds its parts to the login models. The stats read at the end come from
 * those models, so they depend on the tables, the rows and the response agreeing with each other.
 */
#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/routes/Carriages.h"
#include "backend/routes/Egos.h"
#include "backend/routes/Souls.h"
#include "backend/routes/SpecialAppearances.h"
#include "backend/routes/Wings.h"
#include "engine/base/Format.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "player/UserInfoManager.h"
#include "player/ports/LoginModels.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/integrated/IntegratedRequests.h"
#include "sdk/static_data/VantelStaticData.h"
#include "sdk/web/VantelManager.h"
#include "tests/support/InvitedGame.h"
#include "tests/support/SharedTables.h"
#include "tests/support/TestEngine.h"

// The one load at login of a late player who holds every companion, orb, altar and building, served by the
// backend and read by every model of the game. The budget is 50 ms for both together.

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int COMPANIONS_OF_EACH_KIND = 60;
// Also the modulus for the levels given to companions, so that each level held has a row in the
// upgrade table.
constexpr int LEVELS = 10;
/// Every shipped soul, ego, carriage and look: their ids run from 1 to at most this.
constexpr int SHIPPED_IDS = 6;
constexpr int FIRST_LOOK = 101;
constexpr int LOOKS = 3;
constexpr int ALTARS = 4;
constexpr int BUILDINGS = 6;
constexpr int BEAST_DEMONS = 60;
constexpr int BEAST_DEMON_KINDS = 8;
/// A full bag, five orbs on each worn companion and the rest loose.
constexpr int ORBS = 300;
constexpr int ORB_KINDS = 24;
// Holder types run from 0 to 4, so 5 holders with 5 orbs each wear 25 of the 300 orbs, and 275
// stay loose.
constexpr int HOLDER_KINDS = 5;
constexpr int ORBS_PER_HOLDER = 5;

/// Rows for many companions of each kind, each with its levels.
std::string WingTables(std::string& upgrades) {
    std::string wings = "[";
    // The caller's string is overwritten, not appended to. Both arrays are built side by side, and
    // the companions' array is the return value.
    upgrades = "[";
    int upgradeId = 0;
    for (int id = 1; id <= COMPANIONS_OF_EACH_KIND; ++id) {
        // Doubled braces come out of Format as single ones. The comma goes before each row but the
        // first, and grades cycle through 1 to 6: id 5 gets 6, id 6 gets 1.
        wings +=
            Format(R"({0}{{"id": {1}, "grade": {2}, "orbCount": 3}})", id > 1 ? "," : "", id, 1 + id % 6);
        for (int level = 0; level < LEVELS; ++level) {
            const char* separator = upgradeId > 0 ? "," : "";
            // Upgrade ids run on across companions: companion 1 takes 1 to 10, companion 2 starts
            // at 11, and the last of the 600 rows has id 600. The separator is chosen before this
            // step, while the id is still 0 for the first row.
            ++upgradeId;
            upgrades += Format(R"({0}{{"id": {1}, "wingId": {2}, "level": {3}, "upgradeCount": 1,
                "holdingEffecttTypes": ["ADD_HP", "MOD_STR"], "holdingEffecttValues": [5, 0.5],
                "equipEffecttTypes": ["ADD_HP"], "equipEffecttValues": [10]}})",
                               separator, upgradeId, id, level);
        }
    }
    upgrades += "]";
    return wings + "]";
}

/// Every companion kind held and one of each worn, orbs set in them, every altar raised and every building
/// built.
void GiveEverything(Context& context, int characterId) {
    for (int id = 1; id <= COMPANIONS_OF_EACH_KIND; ++id) {
        Wings::Grant(context, characterId, id, 1 + id);
    }
    // Levels spread over 0 to 9, the range WingTables writes: companion 10 gets level 0 and
    // companion 59 level 9. The comparison yields 1 or 0, so companion 1 alone is worn.
    context.db.Run("UPDATE wings SET level = wing % ?, equipped = (wing = 1) WHERE character = ?",
                   {LEVELS, characterId});
    for (int id = 1; id <= SHIPPED_IDS; ++id) {
        Souls::Grant(context, characterId, id, id);
        Egos::Grant(context, characterId, id, id);
        Carriages::Grant(context, characterId, id, id);
    }
    context.db.Run("UPDATE souls SET level = 4, equipped = (soul = 1) WHERE character = ?", {characterId});
    context.db.Run("UPDATE egos SET level = 4, equipped = (ego = 1) WHERE character = ?", {characterId});
    context.db.Run("UPDATE carriages SET level = 4, equipped = (carriage = 1) WHERE character = ?",
                   {characterId});
    for (int look = FIRST_LOOK; look < FIRST_LOOK + LOOKS; ++look) {
        SpecialAppearances::Grant(context, characterId, look, 1);
    }
    for (int altar = 0; altar < ALTARS; ++altar) {
        context.db.Run("INSERT INTO altars (character, altar, level) VALUES (?, ?, 3)", {characterId, altar});
    }
    for (int building = 0; building < BUILDINGS; ++building) {
        // Replaces a row that is already there for the building, where a plain insert would fail
        // on a duplicate key.
        context.db.Run(
            "INSERT OR REPLACE INTO demon_town_buildings (character, building, level, upgrade_end) VALUES "
            "(?, ?, 5, 0)",
            {characterId, building});
    }
    for (int beast = 0; beast < BEAST_DEMONS; ++beast) {
        // Sixty rows share 8 kinds, so kinds 0 to 3 get eight rows and kinds 4 to 7 get seven.
        // Only the first row is worn.
        context.db.Run(
            "INSERT INTO beast_demons (character, beast_demon, whole, count, grade, star, equipped) VALUES "
            "(?, ?, 1, 1, 1, 2, ?)",
            {characterId, beast % BEAST_DEMON_KINDS, beast == 0 ? 1 : 0});
    }
    // Can only be read after the inserts above, as MIN over no rows gives null. Orbs store this
    // key besides the holder's id, because several beast demons share a kind.
    const int firstBeastPk =
        context.db.One("SELECT MIN(pk) AS pk FROM beast_demons WHERE character = ?", {characterId}).Int("pk");
    for (int orb = 0; orb < ORBS; ++orb) {
        // Orb 7 goes to holder 1 at position 2 and orb 24 to holder 4 at position 4. From orb 25
        // on, holder and position are both -1, which marks a loose orb. Holder id 1 in the insert
        // matches the soul, companion, ego and carriage equipped above.
        const int holder = orb / ORBS_PER_HOLDER < HOLDER_KINDS ? orb / ORBS_PER_HOLDER : -1;
        context.db.Run(
            "INSERT INTO orbs (character, orb, grade, set_id, enchant, enchantable, exchangeable, "
            "holder_type, "
            "holder_id, holder_pk, position) VALUES (?, ?, 1, ?, 3, 9, 0, ?, 1, ?, ?)",
            {characterId, orb % ORB_KINDS, orb % 2 == 0 ? 0 : -1, holder, firstBeastPk,
             holder < 0 ? -1 : orb % ORBS_PER_HOLDER});
    }
}

/// What the models take of the load: every companion, the orbs, the temple, the looks and the town.
void HandToTheModels(const ResponseGetIntegrated& load) {
    // Runs inside the timed loop, so the models' work counts against the budget together with the
    // request.
    LoginModels::InitSoul(load.demonDeal, load.soul);
    LoginModels::InitWing(load.demonWing, load.wing);
    LoginModels::InitEgo(load.demonEgo, load.ego);
    LoginModels::InitCarriage(load.carriage);
    LoginModels::InitBeastDemon(load.beastDemonRes, load.beastDemonCollectionRes);
    LoginModels::InitOrb(load.orb);
    LoginModels::InitHiddenTemple(load.hiddenTemple);
    LoginModels::InitSpecialAppearance(load.specialAppearance);
    LoginModels::InitDemonTown(load.demonTown);
    LoginModels::InitLaboratory(load.demonTownlaboratory);
    LoginModels::InitMagicLab(load.demoTownGolem);
}

void LoadLatePlayer(benchmark::State& state) {
    TestEngine engine;
    LocalBackend backend({.dataFolder = DataFolder::Path()});
    Settings::Current().UseBackendAt(backend.ConfigUrl());
    engine.Await(VantelManager::Get().LoadConfigAsync({}));

    std::string upgrades;
    // Must run before the tables are put together, since this call also fills the upgrades.
    const std::string wings = WingTables(upgrades);
    const ShippedSharedTables::JsonByKey tables{{"wingData", wings}, {"wingUpgradeData", upgrades}};
    // Backend and game get the same tables. If only one side had them, companion ids known to one
    // would be unknown to the other.
    backend.Operate([&](Context& context) { context.publication.Publish(context, tables); });
    VantelStaticData::Get().SetShared(SharedTables(tables));
    // The component has to exist before the loop, which reaches it through Instance().
    Node::Create("UserInfoManager")->AddComponent<UserInfoManager>();

    VantelLogin& login = VantelLogin::Get();
    InviteThisGame(backend);
    engine.Await(login.QXCreateUserAsync(LoginProviderKey::Guest, "late", ""));
    const std::string token = engine.Await(login.QXLoginAsync(LoginProviderKey::Guest, "late")).value();
    engine.Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0));
    const int characterId = engine.Await(login.GetCharacterListAsync(ServerKey::ko0)).at(0).id;
    // Needs the character's id, so it follows the sign-up, and it comes before the first request
    // so that each pass loads the full inventory.
    backend.Operate([&](Context& context) { GiveEverything(context, characterId); });
    const IntegratedRequests requests =
        VantelCloud::Set(token, ServerKey::ko0, characterId).Of<IntegratedRequests>();

    for (auto iteration : state) {
        const ResponseGetIntegrated load = engine.Await(requests.RequestGetIntegrated({}));
        HandToTheModels(load);
        // Reading a stat the companions add to gives the pass a result that the compiler can't
        // discard.
        benchmark::DoNotOptimize(UserInfoManager::Instance().StatsOf(StatSource::WING)[StatType::ADD_HP]);
    }
    // What the models hold after the load, to show that it carried everything.
    state.counters["orb_power"] =
        UserInfoManager::Instance().StatsOf(StatSource::ORB)[StatType::MOD_ORB_POWER];
    state.counters["temple_power"] =
        UserInfoManager::Instance().StatsOf(StatSource::HIDDEN_TEMPLE)[StatType::MOD_ORB_POWER];
}
// CPU time is taken for the whole process, so work on threads other than the benchmark's own is
// included.
BENCHMARK(LoadLatePlayer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace ember::backend
