/*
 * Answers the outside services from the state of the player who is playing, passing each question
 * to the rule class that owns it. Nothing is cached, so each answer is as current as the rule's
 * own.
 */
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/offline_rewards/OfflineRewardRules.h"
#include "player/rules/stages/StageRules.h"
#include "services/ports/Player.h"

// What the outside services ask of the player's state.

namespace ember {

// Find only looks the state up, which makes this the question to ask first.
bool HasUserState() {
    return UserInfoManager::Find() != nullptr;
}

bool GetUserFirstRunFlag() {
    return UserInfoManager::Instance().Account().GetIsFirstUserInflow();
}

void SetUserFirstRunFlag(bool isSet) {
    UserInfoManager::Instance().Account().SetIsFirstUserInflow(isSet);
}

int CurrentStageIndex() {
    return UserInfoManager::Instance().Stages().GetCurrentStageIndex();
}

// May be asked before there is a player's state, and then gives an empty name.
std::string PlayerNickname() {
    UserInfoManager* user = UserInfoManager::Find();
    return user ? user->Account().GetUserName() : std::string();
}

int AccumulatedOfflineMinutes() {
    return UserInfoManager::Instance().OfflineRewards().GetTotalOfflineTimeMin();
}

}  // namespace ember
