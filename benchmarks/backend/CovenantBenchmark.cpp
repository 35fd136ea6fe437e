/*
 * Times one page of the covenant search as a signed-in player's game would ask for it, through the
 * client's request classes and not by calling the backend directly. The setup signs up a guest,
 * logs in and creates a character, because the request object needs both the token and the
 * character's id. None of that is timed.
 */
#include <benchmark/benchmark.h>

#include "backend/LocalBackend.h"
#include "backend/world/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Settings.h"
#include "sdk/auth/VantelLogin.h"
#include "sdk/cloud/VantelCloud.h"
#include "sdk/cloud/covenant/CovenantRequests.h"
#include "sdk/web/VantelManager.h"
#include "tests/support/InvitedGame.h"
#include "tests/support/TestEngine.h"

// The covenant's search with the world at its full size: calls take turns at the database, so a search must
// not keep the other players waiting.

namespace ember::backend {
namespace {

using namespace vantel;

constexpr uint64_t SEED = 1;
constexpr int PAGE_SIZE = 5;
/// Nobody invited the player.
constexpr const char* NO_INVITATION = "";

void SearchCovenant(benchmark::State& state) {
    TestEngine engine;
    LocalBackend backend({.dataFolder = DataFolder::Path(), .seed = SEED, .worldSize = World::SIZE});
    // The settings must name this backend before the config is loaded.
    Settings::Current().UseBackendAt(backend.ConfigUrl());
    engine.Await(VantelManager::Get().LoadConfigAsync({}));
    VantelLogin& login = VantelLogin::Get();
    InviteThisGame(backend);
    engine.Await(login.QXCreateUserAsync(LoginProviderKey::Guest, "searcher", NO_INVITATION));
    const std::string token = engine.Await(login.QXLoginAsync(LoginProviderKey::Guest, "searcher")).value();
    engine.Await(login.CreateCharacterNoNickNameAsync(ServerKey::ko0));
    const int characterId = engine.Await(login.GetCharacterListAsync(ServerKey::ko0)).at(0).id;
    const CovenantRequests covenant =
        VantelCloud::Set(token, ServerKey::ko0, characterId).Of<CovenantRequests>();

    // The benchmark's argument picks the keyword, so the two registered runs differ only in what
    // they search for.
    const std::string keyword = state.range(0) == 0 ? "" : "a";
    for (auto iteration : state) {
        benchmark::DoNotOptimize(engine.Await(covenant.SearchCovenantList(keyword, 0, PAGE_SIZE, 0, {})));
    }
}
// Wall time decides the result, since the benchmark's thread spends part of each search waiting
// for the answer.
BENCHMARK(SearchCovenant)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ember::backend
