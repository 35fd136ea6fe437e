#include "player/EnemyInfoManager.h"

#include <algorithm>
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
#include "session/save/SaveNames.h"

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

/// A player who never saved anything has nothing to fight with: such a view is no side.
bool HoldsAnyRecord(const JsonValue& records) {
    if (!records.IsObject()) {
        return false;
    }
    const JsonObject& object = records.AsObject();
    return std::ranges::any_of(SaveNames::AllTypes(), [&object](LocalSaveDataType type) {
        const JsonValue* record = object.Find(SaveNames::GetDatabaseDataPath(type));
        return record && !record->IsNull();
    });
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
    if (!data) {
        return false;
    }
    const JsonValue records = RecordsOf(*data);
    if (!HoldsAnyRecord(records) || !CloudSave().LoadUserDataFromServerAll(records)) {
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
