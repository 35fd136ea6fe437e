#pragma once

#include <cstdint>

#include "engine/base/Decimal.h"
#include "engine/base/Geometry.h"

namespace ember {

class GameDropItem;
class GameManager;

/// Picks drops up as the demon walks over them, grants them and adds them to the stage's total.
class DropCollection {
public:
    static constexpr int64_t DEVIL_BLOOD_ITEM_ID = 9999;  // Heals at once instead of being kept.
    static constexpr int64_t APPLE_OF_LIFE_ID = 111;      // A stage's first-clear reward.

    explicit DropCollection(GameManager& game) : game(game) {}

    /// `forced` picks up everything on the ground.
    void GetDroppedItems(bool forced);
    void DropItemToPlayer(GameDropItem& item);
    void AddDropItemToMap(int64_t itemId, Decimal count);
    GameDropItem& CreateDropItem(Vector3 position);

private:
    GameManager& game;
};

}  // namespace ember
