#include "battle/GameManager.h"

#include "battle/flow/DropCollection.h"
#include "battle/flow/HitQueue.h"
#include "battle/flow/MonsterDamage.h"
#include "battle/flow/PlayerDamage.h"
#include "battle/flow/StageEnding.h"
#include "battle/flow/StageSelection.h"
#include "battle/flow/StageStarts.h"
#include "engine/scene/Bindings.h"
#include "player/EnemyInfoManager.h"

namespace ember {

REGISTER_COMPONENT(GameManager);

GameManager::GameManager()
    : userData(std::make_unique<EnemyInfoManager>()),
      enemyData(std::make_unique<EnemyInfoManager>()),
      stages(std::make_unique<StageStarts>(*this)),
      selection(std::make_unique<StageSelection>(*this)),
      ending(std::make_unique<StageEnding>(*this)),
      drops(std::make_unique<DropCollection>(*this)),
      hits(std::make_unique<HitQueue>(*this)),
      monsterHits(std::make_unique<MonsterDamage>(*this)),
      playerHits(std::make_unique<PlayerDamage>(*this)) {}

GameManager::~GameManager() = default;

void GameManager::Bind(Bindings& b) {
    SingletonObject::Bind(b);
}

StageStarts& GameManager::Stages() {
    return *stages;
}

StageSelection& GameManager::Selection() {
    return *selection;
}

StageEnding& GameManager::Ending() {
    return *ending;
}

DropCollection& GameManager::Drops() {
    return *drops;
}

HitQueue& GameManager::Hits() {
    return *hits;
}

MonsterDamage& GameManager::MonsterHits() {
    return *monsterHits;
}

PlayerDamage& GameManager::PlayerHits() {
    return *playerHits;
}

void GameManager::OnCreate() {
    SingletonObject::OnCreate();
}

void GameManager::OnStart() {}

void GameManager::Update() {}

void GameManager::OnApplicationPause(bool) {}

void GameManager::OnApplicationQuit() {}

}  // namespace ember
