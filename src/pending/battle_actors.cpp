#include "battle/actors/GameEgoSkill.h"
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

void GamePlayer::StartBerserkMode() {}

void GamePlayer::UseBuffSkill(int64_t) {}

ember::PlayerState& GamePlayerUser::Snapshot() const {
    return UserInfoManager::Instance();
}

void GamePlayerUser::ShowBuffIcon(EffectType, std::string_view) {}

}  // namespace ember
