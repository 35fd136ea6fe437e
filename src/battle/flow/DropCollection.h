#pragma once

#include <cstdint>

#include "engine/async/Object.h"
#include "engine/base/Decimal.h"
#include "engine/base/Geometry.h"

namespace ember {

class GameDropItem;
class GameManager;

/// Picks drops up as the demon walks over them, grants them and adds them to the stage's total.
class DropCollection : public Object {
public:
    explicit DropCollection(GameManager& game) : game(game) {}

    /// `forced` picks up everything on the ground.
    void GetDroppedItems(bool forced);
    void DropItemToPlayer(GameDropItem& item);
    void AddDropItemToMap(int64_t itemId, Decimal count);
    GameDropItem& CreateDropItem(Vector3 position);

private:
    /// The devil's blood is not kept: it heals at once.
    void HealWithDevilBlood(int64_t count);

    GameManager& game;
};

}  // namespace ember
