#include "player/EnemyInfoManager.h"

#include <string>

#include "core/save/Compresson.h"
#include "engine/json/Json.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/demon_town/DemonTownStatRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/orbs/OrbRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/services/GameServices.h"

namespace ember {
namespace {

constexpr const char* DATA_KEY = "data";

/// The saved records come as an object, or as its text, plain or as Base64 of its GZip.
JsonValue RecordsOf(const JsonValue& data) {
    if (!data.IsString()) {
        return data;
    }
    std::string json;
    Compresson::CheckBase64AndDecompress(data.AsString(), json);
    try {
        return Json::Parse<JsonValue>(json);
    } catch (const JsonError&) {
        return JsonValue();
    }
}

}  // namespace

const StatMap& EnemyInfoManager::hiddenStatMap() const {
    static const StatMap NOTHING;
    return NOTHING;
}

void EnemyInfoManager::SetHiddenStat(StatType /*type*/, double /*value*/) {}

double EnemyInfoManager::GetHiddenStat(StatType /*type*/) const {
    return 0;
}

EnemyInfoManager::EnemyInfoManager() : PlayerState(GameServices::ForSnapshot()) {}

bool EnemyInfoManager::LoadOpponentView(const JsonObject& view, Side side) {
    const JsonValue* data = view.Find(DATA_KEY);
    if (!data || !CloudSave().LoadUserDataFromServerAll(RecordsOf(*data))) {
        return false;
    }
    LifeCycle().InitUserData();
    Companions().UpdateFromOpponentView(view);
    Rule<DemonTownStatRules>().UpdateFromOpponentView(view);
    // Last: an orb counts by whether its holder is the one equipped, and the skill stats that follow the
    // orbs' sets read every source.
    Orbs().UpdateFromOpponentView(view);
    if (side == Side::OTHER) {
        TotalStats().UpdateUserBattlePower(false);
    }
    return true;
}

}  // namespace ember
