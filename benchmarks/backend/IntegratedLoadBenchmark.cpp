#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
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
#include "tests/support/SharedTables.h"
#include "tests/support/TestEngine.h"

// The one load at login of a late player who holds every companion, served by the backend and read by the
// game's models. The budget is 50 ms for both together.

namespace ember::backend {
namespace {

using namespace vantel;

constexpr int COMPANIONS_OF_EACH_KIND = 60;
constexpr int LEVELS = 10;

/// Rows for many companions of each kind, each with its levels.
std::string WingTables(std::string& upgrades) {
    std::string wings = "[";
    upgrades = "[";
    int upgradeId = 0;
    for (int id = 1; id <= COMPANIONS_OF_EACH_KIND; ++id) {
        wings +=
            Format(R"({0}{{"id": {1}, "grade": {2}, "orbCount": 3}})", id > 1 ? "," : "", id, 1 + id % 6);
        for (int level = 0; level < LEVELS; ++level) {
            const char* separator = upgradeId > 0 ? "," : "";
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

void LoadLatePlayer(benchmark::State& state) {
    TestEngine engine;
    LocalBackend backend({.dataFolder = DataFolder::Path()});
    Settings::Current().UseBackendAt(backend.ConfigUrl());
    engine.Await(VantelManager::Get().LoadConfigAsync({}));

    std::string upgrades;
    const std::string wings = WingTables(upgrades);
    const ShippedSharedTables::JsonByKey tables{{"wingData", wings}, {"wingUpgradeData", upgrades}};
    backend.Operate([&](Context& context) { context.publication.Publish(context, tables); });
    VantelStaticData::Get().SetShared(SharedTables(tables));
    Node::Create("UserInfoManager")->AddComponent<UserInfoManager>();

    VantelLogin& login = VantelLogin::Get();
    engine.Await(login.QXCreateUserAsync(LoginProviderKey::Guest, "late", -1));
    const std::string token = engine.Await(login.QXLoginAsync(LoginProviderKey::Guest, "late")).value();
    engine.Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0));
    const int characterId = engine.Await(login.GetCharacterListAsync(ServerKey::ko0)).at(0).id;
    backend.Operate([&](Context& context) {
        for (int id = 1; id <= COMPANIONS_OF_EACH_KIND; ++id) {
            Wings::Grant(context, characterId, id, 1 + id);
        }
        context.db.Run("UPDATE wings SET level = wing % ?, equipped = (wing = 1) WHERE character = ?",
                       {LEVELS, characterId});
    });
    const IntegratedRequests requests =
        VantelCloud::Set(token, ServerKey::ko0, characterId).Of<IntegratedRequests>();

    for (auto iteration : state) {
        const ResponseGetIntegrated load = engine.Await(requests.RequestGetIntegrated({}));
        LoginModels::InitWing(load.demonWing, load.wing);
        benchmark::DoNotOptimize(UserInfoManager::Instance().StatsOf(StatSource::WING)[StatType::ADD_HP]);
    }
}
BENCHMARK(LoadLatePlayer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ember::backend
