#include "battle/actors/GameMonsterBossRaid3.h"

#include <array>
#include <utility>

#include "battle/GameManager.h"
#include "battle/actors/GamePlayer.h"
#include "core/camera/CameraHandler.h"
#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/StageRows.h"

namespace ember {
namespace {

/// The six elemental skills and the effect that each puts on the boss.
constexpr std::array<std::pair<int64_t, const char*>, 6> ELEMENT_SKILLS{{
    {16701, "monster_167_dark_effect"},
    {16702, "monster_167_fire_effect"},
    {16703, "monster_167_ice_effect"},
    {16704, "monster_167_light_effect"},
    {16705, "monster_167_lightning_effect"},
    {16706, "monster_167_wind_effect"},
}};
constexpr const char* EARTH_RISING_FX = "monster_167_earth_effect_2";
constexpr const char* FIRE_FX = "monster_167_fire_effect";
constexpr const char* EARTH_STANDING_FX = "monster_167_earth_effect_3";
constexpr const char* RAID_MUSIC = "ZR_Battle_BGM";
constexpr float EARTH_SECONDS = 2.1f;
constexpr float MUSIC_SECONDS = 3.8f;
constexpr float FIRE_SECONDS = 0.1f;
constexpr float SKILL_SHAKE_DELAY = 0.2f;
constexpr float SKILL_SHAKE_POWER = 0.03f;
constexpr float SKILL_SHAKE_SECONDS = 0.15f;
constexpr int SHAKE_COUNT = 8;
constexpr float WAKE_DISTANCE = 1.2f;
constexpr float WAKE_SECONDS = 0.85f;
constexpr float LANDING_KNOCKBACK = 1;
constexpr float LANDING_SECONDS = 0.3f;
constexpr float APPEAR_END_SECONDS = 0.2f;
constexpr float STANDING_TIME_SCALE = 0.1f;
constexpr float STANDING_SECONDS = 0.6f;
constexpr double DAMAGE_GROWTH_PER_SECOND = 1.5;

}  // namespace

REGISTER_COMPONENT(GameMonsterBossRaid3);

void GameMonsterBossRaid3::PrepareEntrance() {
    GameMonsterBossRaid1::PrepareEntrance();
    attackCount = 0;
    RestartRoutine(subAppearRoutine, SubAppearRoutine());
}

double GameMonsterBossRaid3::RaidHp() const {
    return GameVariables::MaxBossRaidHp3;
}

void GameMonsterBossRaid3::SetState(MonsterState state) {
    GameMonsterBossRaid1::SetState(state);
    if (EndsAttackRoutines(state)) {
        summonAttackRoutine.StopAndClear();
        specialAttackRoutine.StopAndClear();
    }
}

void GameMonsterBossRaid3::GetHurt(double damage) {
    GameMonsterBossRaid1::GetHurt(damage);
    CountScore(damage);
}

void GameMonsterBossRaid3::StartAttack() {
    const MonsterInfoData* monster = TableManager::MonsterInfoTable().TryGetValue(MonsterId);
    if (!monster) {
        return;
    }
    const int64_t summonSkill = monster->skillIds.at(0);
    if (attackCount % SUMMON_CYCLE != 0) {
        UseSkillId =
            ELEMENT_SKILLS[static_cast<size_t>(Random::Range(0, static_cast<int>(ELEMENT_SKILLS.size())))]
                .first;
    } else {
        UseSkillId = summonSkill;
    }
    SetState(MonsterState::ATTACK);
    if (UseSkillId == summonSkill) {
        RestartRoutine(summonAttackRoutine, SummonAttackRoutine({.firstWait = 0.2f, .minionId = MINION_ID}));
    } else {
        RestartRoutine(specialAttackRoutine, SkillAttackRoutine());
    }
    ++attackCount;
}

double GameMonsterBossRaid3::GetAddModDamage() const {
    return DamageGrowth(DAMAGE_GROWTH_PER_SECOND);
}

Routine GameMonsterBossRaid3::SkillAttackRoutine() {
    if (!TableManager::SkillInfoTable().TryGetValue(UseSkillId)) {
        co_return;
    }
    const auto element =
        std::ranges::find(ELEMENT_SKILLS, UseSkillId, &std::pair<int64_t, const char*>::first);
    if (element == ELEMENT_SKILLS.end()) {
        DebugWrapper::LogError(Format("{0} 가 정의 되어 있지 않아 스킬 사용 불가", UseSkillId));
        co_return;
    }
    PlaceFx(element->second);
    co_await WaitSeconds(SKILL_SHAKE_DELAY);
    if (CameraHandler* camera = CameraHandler::Find()) {
        camera->ShakeCamera(SKILL_SHAKE_POWER, SKILL_SHAKE_SECONDS, SHAKE_COUNT);
    }
}

Node* GameMonsterBossRaid3::PlaceFx(const char* name) {
    Node* fx = ResourceManager::Instance().AddFx(ResourceType::PREFAB_GLOBAL, name, &GetNode());
    if (fx) {
        fx->SetLocalPosition({});
    }
    return fx;
}

Routine GameMonsterBossRaid3::SubAppearRoutine() {
    ClearFxList();
    const Ref<Node> earth = PlaceFx(EARTH_RISING_FX);
    fxObjList.push_back(earth);
    co_await WaitSecondsRealtime(EARTH_SECONDS);

    if (SoundManager* sound = SoundManager::Find()) {
        sound->PlayBgm(RAID_MUSIC, true, true, 1);
    }
    co_await WaitSecondsRealtime(MUSIC_SECONDS);

    fxObjList.emplace_back(PlaceFx(FIRE_FX));
    co_await WaitSecondsRealtime(FIRE_SECONDS);

    if (earth) {
        earth->SetActive(false);
    }
    fxObjList.emplace_back(PlaceFx(EARTH_STANDING_FX));
}

void GameMonsterBossRaid3::ClearFxList() {
    for (const Ref<Node>& fx : fxObjList) {
        if (fx) {
            fx->SetActive(false);
        }
    }
    fxObjList.clear();
}

void GameMonsterBossRaid3::OnDisable() {
    GameMonsterBossRaid1::OnDisable();
    ClearFxList();
}

Routine GameMonsterBossRaid3::AppearStartRoutine() {
    StartEntrance();
    if (SoundManager* sound = SoundManager::Find()) {
        sound->StopBgm();
    }
    co_await NextFrame();

    SetState(MonsterState::SPECIAL_APPEAR_START);
    GameManager::Instance().SetState(GameState::WAITING, GameResult::NONE);
    co_await WaitSeconds(1);

    const GamePlayer& fighter = Fighter();
    while (GetNode().Position().x - fighter.GetNode().Position().x >= WAKE_DISTANCE) {
        co_await NextFrame();
    }
    co_await WaitSecondsRealtime(WAKE_SECONDS);

    Land({.entersAppearEnd = false, .knockBack = LANDING_KNOCKBACK, .slowsDown = false});
    co_await WaitSecondsRealtime(LANDING_SECONDS);
    SetState(MonsterState::SPECIAL_APPEAR_END);
    co_await WaitSecondsRealtime(APPEAR_END_SECONDS);
    SetState(MonsterState::IDLE);
    SetTimeScale(STANDING_TIME_SCALE);
    co_await WaitSecondsRealtime(STANDING_SECONDS);
    co_await FinishEntrance();
}

GameMonsterContent::GroggyStaging GameMonsterBossRaid3::Groggy() const {
    return {.topDrop = 0, .cameraOffsetEnd = {0.1f, 0, 0}, .zoomShare = 0.9f};
}

}  // namespace ember
