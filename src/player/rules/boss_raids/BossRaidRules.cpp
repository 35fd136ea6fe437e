#include "player/rules/boss_raids/BossRaidRules.h"

#include "core/log/DebugWrapper.h"
#include "player/PlayerState.h"
#include "player/records/PlayerRecords.h"

namespace ember {
namespace {

/// Where the progress of one raid is stored.
struct RaidFields {
    BossRaidType type;
    double UserSubInfo::* todayScore;
};

constexpr RaidFields RAIDS[] = {
    {BossRaidType::RAID_1, &UserSubInfo::TodayBossRaidScore},
    {BossRaidType::RAID_2, &UserSubInfo::TodayBossRaidScore2},
    {BossRaidType::RAID_3, &UserSubInfo::TodayBossRaidScore3},
    {BossRaidType::RAID_4, &UserSubInfo::TodayBossRaidScore4},
    {BossRaidType::RAID_5, &UserSubInfo::TodayBossRaidScore5},
    {BossRaidType::RAID_6, &UserSubInfo::TodayBossRaidScore6},
    {BossRaidType::RAID_100, &UserSubInfo::TodayBossRaidScore100},
    {BossRaidType::GUILD_RAID_1, &UserSubInfo::TodayGuildBossRaidScore1},
};

const RaidFields* FieldsOfRaid(BossRaidType type) {
    const auto found = std::ranges::find(RAIDS, type, &RaidFields::type);
    if (found == std::end(RAIDS)) {
        DebugWrapper::LogErrorFormat("{0} 은 정의되지 않은 레이드 타입", type);
        return nullptr;
    }
    return found;
}

}  // namespace

BossRaidRules& PlayerState::BossRaids() {
    return Rule<BossRaidRules>();
}

double BossRaidRules::GetTodayBossRaidScore(BossRaidType type) const {
    const RaidFields* fields = FieldsOfRaid(type);
    return fields ? records.userSubDataInfo.*fields->todayScore : 0;
}

double BossRaidRules::GetOrdealStageDebuffValue(ElementType elementType) {
    constexpr double USUAL_DEBUFF = 50;
    constexpr double EARTH_DEBUFF = 1000;  // Monsters there strike ten times as hard.
    switch (elementType) {
        case ElementType::FIRE:
        case ElementType::WATER:
        case ElementType::WIND:
            return USUAL_DEBUFF;
        case ElementType::EARTH:
            return EARTH_DEBUFF;
        default:
            return 0;
    }
}

}  // namespace ember
