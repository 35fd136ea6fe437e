#include "tools/content/bots/BotSaves.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "backend/world/Growth.h"
#include "core/save/Compresson.h"
#include "engine/json/JsonValue.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/life_cycle/LifeCycleRules.h"
#include "player/rules/runes/RuneEquipmentRules.h"
#include "player/rules/runes/RuneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stages/StageRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "session/save/SaveNames.h"
#include "tables/GameVariables.h"
#include "tables/ItemKinds.h"
#include "tables/TableManager.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"
#include "tables/types/StatType.h"

namespace ember {
namespace {

namespace Growth = backend::Growth;

/// Rules that build a save reach nobody: no screen, no upload, no options.
class BuildingServices final : public PlayerServices {
public:
    bool IsSnapshot() const override { return false; }
    void Save(LocalSaveDataType) override {}
    void SaveChangedDataToServer(int, const std::vector<LocalSaveDataType>&) override {}
    void Raise(UIEventType, const IEventData&) override {}
    void ShowDefaultNotice(const std::string&) override {}
    void ShowItemNotice(int64_t, Decimal, const std::string&) override {}
    void ShowLevelUpNotice(const std::string&) override {}
    void ShowLackOfResourceNotice(int64_t, bool) override {}
    float GetOption(OptionType) const override { return 0; }
    void SetOption(OptionType, float) override {}
    void Invoke(std::function<void()>, float) override {}
};

/// Skill slots that a generated player fills, as the game's first tab holds.
constexpr int SKILL_SLOTS = 6;

/// A player gathers most in its first stages, where every fight drops something new, and less later: how far
/// along its gear lies is how far along its stages lie to this power.
constexpr double GATHERING_EXPONENT = 0.35;

/// How far along the growth curve a stage lies, from 0 for a new player to 1 for a late one, for a build that
/// holds that share of a steady player's.
double ShareOf(int stage, const BotBuild& build) {
    const double stages = static_cast<double>(stage - 1) / (Growth::LATE_STAGE - 1);
    return std::clamp(std::pow(stages, GATHERING_EXPONENT) * build.share, 0.0, 1.0);
}

/// The level's points go where the build puts its weight, the rest of a division to the first attribute.
void SpendStatPoints(PlayerState& player, const BotBuild& build) {
    const std::pair<StatType, int> weights[] = {{StatType::ADD_STR, build.strength},
                                                {StatType::ADD_DEX, build.dexterity},
                                                {StatType::ADD_LUK, build.luck},
                                                {StatType::ADD_AGI, build.agility}};
    int totalWeight = 0;
    for (const auto& [type, weight] : weights) {
        totalWeight += weight;
    }
    const int points = player.Character().GetRemainStatPoint();
    for (const auto& [type, weight] : weights) {
        for (int i = 0; i < points * weight / totalWeight; ++i) {
            player.Character().LevelUpUserStat(type);
        }
    }
    while (player.Character().ShouldLevelUpUserStat()) {
        player.Character().LevelUpUserStat(weights[0].first);
    }
}

/// The first of the rows that a player holds at this share of the curve: always one, and all at the end.
template <class Id>
std::vector<Id> FirstShare(std::vector<Id> ids, double share) {
    const auto count = static_cast<size_t>(std::ceil(share * static_cast<double>(ids.size())));
    ids.resize(std::clamp<size_t>(count, std::min<size_t>(1, ids.size()), ids.size()));
    return ids;
}

/// Each kind's pieces from the weakest up.
std::map<ItemType, std::vector<int64_t>> EquipmentByKind() {
    std::vector<const ItemInfoData*> pieces;
    for (const ItemInfoData& item : TableManager::ItemInfoTable().Values()) {
        if (IsEquipmentItemType(item.Type)) {
            pieces.push_back(&item);
        }
    }
    // Within a grade, a later row is a better piece.
    std::ranges::sort(pieces, {}, [](const ItemInfoData* item) { return std::pair(item->Grade, item->Id); });
    std::map<ItemType, std::vector<int64_t>> kinds;
    for (const ItemInfoData* piece : pieces) {
        kinds[piece->Type].push_back(piece->Id);
    }
    return kinds;
}

template <class Keys>
std::vector<int64_t> SortedKeys(const Keys& keys) {
    std::vector<int64_t> sorted(keys.begin(), keys.end());
    std::ranges::sort(sorted);
    return sorted;
}

void ClearStages(PlayerState& player, int stage) {
    const std::vector<int64_t> stages = SortedKeys(TableManager::StageInfoTable().Keys());
    const size_t cleared = std::min(stages.size(), static_cast<size_t>(std::max(0, stage - 1)));
    for (size_t i = 0; i < cleared; ++i) {
        player.Stages().AddClearStage(stages[i]);
    }
}

/// A player wears a piece of every kind from its first stages, and a better one the further it goes.
void WearGear(PlayerState& player, double share) {
    const int upgrade = static_cast<int>(std::lround(share * GameVariables::MaxEquipmentUpgrade));
    for (const auto& [kind, ids] : EquipmentByKind()) {
        const auto best = static_cast<size_t>(std::lround(share * static_cast<double>(ids.size() - 1)));
        const UserEquipmentInfo* piece =
            player.Equipment().AddEquipment(ids[best], upgrade, LogSourceType::none);
        if (piece) {
            player.Equipment().EquipEquipment(piece->DBKey);
        }
    }
}

/// The skills that a player can own, by their place in the table.
std::vector<const SkillInfoData*> OwnableSkills() {
    std::vector<const SkillInfoData*> skills;
    for (const int64_t id : SortedKeys(TableManager::SkillInfoTable().Keys())) {
        const SkillInfoData* row = TableManager::SkillInfoTable().GetValue(id);
        if (row && SkillRules::IsOwnable(*row)) {
            skills.push_back(row);
        }
    }
    return skills;
}

/// The bar takes the best of the skills that fit it, the higher grade first and the later row within one.
void EquipBestSkills(PlayerState& player, std::vector<const SkillInfoData*> learnt) {
    std::erase_if(learnt, [](const SkillInfoData* row) { return !SkillRules::TakesSlot(*row); });
    std::ranges::sort(learnt, std::ranges::greater{},
                      [](const SkillInfoData* row) { return std::pair(row->Grade, row->Id); });
    int slot = 0;
    for (auto row = learnt.begin(); row != learnt.end() && slot < SKILL_SLOTS; ++row) {
        player.Skills().EquipSkill((*row)->Id, slot);
        if (player.Skills().IsEquippedSkill((*row)->Id)) {
            ++slot;
        }
    }
}

void LearnSkills(PlayerState& player, double share) {
    const std::vector<const SkillInfoData*> skills = FirstShare(OwnableSkills(), share);
    for (const SkillInfoData* row : skills) {
        player.Skills().AddSkill(row->Id);
    }
    player.Skills().CreateBattleSkillList();
    EquipBestSkills(player, skills);
}

/// A doll's row says little of its strength, so the player tries each on, as a player compares them.
void WearStrongestDoll(PlayerState& player, const std::vector<int64_t>& dolls) {
    int64_t strongest = dolls.back();
    double strongestPower = 0;
    for (const int64_t id : dolls) {
        std::ignore = player.Dolls().EquipDoll(id);
        player.LifeCycle().InitUserData();
        const double power = player.TotalStats().UpdateUserBattlePower(false);
        if (power > strongestPower) {
            strongest = id;
            strongestPower = power;
        }
    }
    std::ignore = player.Dolls().EquipDoll(strongest);
}

void KeepDollsAndRunes(PlayerState& player, double share) {
    const std::vector<int64_t> dolls = FirstShare(SortedKeys(TableManager::DollInfoTable().Keys()), share);
    for (const int64_t id : dolls) {
        player.Dolls().AddDoll(id, 1);
    }
    WearStrongestDoll(player, dolls);

    for (const int64_t id : FirstShare(SortedKeys(TableManager::RuneInfoTable().Keys()), share)) {
        player.Runes().AddRune(id, 0);
    }
    for (const int64_t dbKey : player.Records().runeMap.Keys()) {
        std::ignore = player.RuneEquipment().EquipRune(dbKey);
    }
}

std::map<std::string, std::string> PackedTables(const PlayerState& player) {
    std::map<std::string, std::string> tables;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        const std::string key = SaveNames::GetDatabaseDataPath(type);
        if (!key.empty()) {
            tables[key] = Compresson::CompressString(player.GetUserSaveData(type));
        }
    }
    return tables;
}

}  // namespace

// A steady player spreads its points; others lean on blows or on hit points, and hold more or less.
const BotBuild BotSaves::BUILDS[3] = {
    {.share = 1},
    {.share = 1.04, .strength = 3, .dexterity = 2, .luck = 1, .agility = 1},
    {.share = 0.95, .strength = 1, .dexterity = 1, .luck = 3, .agility = 2},
};

BotSave BotSaves::Play(int stage, const BotBuild& build) {
    PlayerState player(std::make_unique<BuildingServices>());
    player.LifeCycle().MakeNewData("");
    player.LifeCycle().InitUserData();

    const double share = ShareOf(stage, build);
    player.Character().SetUserLevel(Growth::LevelAt(stage));
    SpendStatPoints(player, build);
    ClearStages(player, stage);
    WearGear(player, share);
    LearnSkills(player, share);
    KeepDollsAndRunes(player, share);
    player.LifeCycle().InitUserData();

    BotSave save{.stage = stage, .level = Growth::LevelAt(stage)};
    save.power = std::round(player.TotalStats().UpdateUserBattlePower(false));
    save.tables = PackedTables(player);
    return save;
}

std::string BotSaves::ToJson(const BotSave& save) {
    JsonObject tables;
    for (const auto& [key, value] : save.tables) {
        tables[key] = value;
    }
    JsonObject file;
    file["stage"] = save.stage;
    file["level"] = save.level;
    file["power"] = save.power;
    file["tables"] = std::move(tables);
    return JsonValue(std::move(file)).ToJson();
}

}  // namespace ember
