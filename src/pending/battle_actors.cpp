#include <algorithm>

#include "battle/actors/GameDropItem.h"
#include "battle/actors/GameEgoSkill.h"
#include "battle/actors/GameMonster.h"
#include "battle/actors/GamePlayer.h"
#include "battle/actors/GamePlayerUser.h"
#include "battle/actors/GameSoulSkill.h"
#include "battle/actors/GameWingSkill.h"
#include "player/UserInfoManager.h"

namespace ember {

void GameSoulSkill::RepetitionOfPain() {}

void GameWingSkill::TriggerWingSkill() {}

void GameWingSkill::Hide() {}

void GameEgoSkill::TriggerPainLiberation() {}

void GameMonster::Init(int64_t monsterId, int monsterLevel, bool isBoss, int64_t, int) {
    MonsterId = monsterId;
    MonsterLevel = monsterLevel;
    IsBoss = isBoss;
}

bool GameMonster::IsDead() const {
    return CurHp <= 0;
}

bool GameMonster::WillDie() const {
    return EstimatedHp <= 0;
}

bool GameMonster::IsFlying() const {
    return false;
}

bool GameMonster::IsGroggy() const {
    return false;
}

bool GameMonster::IsWeakenMonster() const {
    return false;
}

bool GameMonster::HasEffect(EffectType, double& value) const {
    value = 0;
    return false;
}

bool GameMonster::HasEffectCoolTime(EffectType) const {
    return false;
}

void GameMonster::AddEffect(EffectType, int, float, float) {}

void GameMonster::GetHurt(double damage) {
    CurHp = std::max(0.0, CurHp - damage);
}

void GameMonster::StopAttack() {}

void GameMonster::SetState(MonsterState) {}

double GameMonster::GetAddModDamage() const {
    return 100;
}

void GameMonster::AddGroggyReachingCount(int) {}

std::vector<std::pair<int64_t, int>> GameMonster::GetDropItemList(int64_t) const {
    return {};
}

float GameMonster::Top() const {
    return 0;
}

float GameMonster::Width() const {
    return 0;
}

void GamePlayer::Init(Vector3 position) {
    GetNode().SetPosition(position);
}

void GamePlayer::InitModel(int) {}

void GamePlayer::SetState(PlayerState) {}

GamePlayer::PlayerState GamePlayer::State() const {
    return PlayerState::IDLE;
}

bool GamePlayer::IsDead() const {
    return CurHp <= 0;
}

double GamePlayer::GetMaxHp() const {
    return CurHp;
}

void GamePlayer::GetHurt(double damage) {
    CurHp = std::max(0.0, CurHp - damage);
}

double GamePlayer::AddHp(double heal) {
    CurHp += heal;
    return 1;
}

void GamePlayer::StartKnockBack(float, bool) {}

void GamePlayer::StartBerserkMode() {}

void GamePlayer::UseBuffSkill(int64_t) {}

void GamePlayer::Flash(float, float, float) {}

float GamePlayer::Top() const {
    return 0;
}

float GamePlayer::Width() const {
    return 0;
}

Vector3 GamePlayer::GetCenterPos() const {
    return GetNode().Position();
}

ember::PlayerState& GamePlayerUser::Snapshot() const {
    return UserInfoManager::Instance();
}

void GamePlayerUser::ShowBuffIcon(EffectType, std::string_view) {}

void GameDropItem::SetItem(int64_t itemId, int itemCount, bool) {
    ItemId = itemId;
    ItemCount = itemCount;
    IsGained = false;
}

void GameDropItem::GainItem() {
    IsGained = true;
}

void GameDropItem::RemoveItem() {
    IsGained = true;
    SetActive(false);
}

}  // namespace ember
