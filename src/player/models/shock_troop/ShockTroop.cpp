#include "player/models/shock_troop/ShockTroop.h"

#include "engine/json/JsonValue.h"
#include "player/ports/LoginModels.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"

namespace ember {

namespace Player {

void ShockTroop::SetShockTroopMarkData() {
    MarkMap marks;
    for (const vantel::ShockTroopsMarkData& row : SharedData().shockTroopMarkData) {
        marks[row.markType].push_back(row);
    }
    *ShockTroopMarkMap = std::move(marks);
}

const vantel::ShockTroopsMarkData* ShockTroop::ColorAt(int colorId) {
    const auto colors = ShockTroopMarkMap->find(vantel::GuildMarkType::Color);
    if (colors == ShockTroopMarkMap->end() || colorId < 0 || colorId >= std::ssize(colors->second)) {
        return nullptr;
    }
    return &colors->second[static_cast<size_t>(colorId)];
}

}  // namespace Player

/// The player's own troop is not served yet; the marks come from the tables, which every troop ranking reads.
void LoginModels::InitShockTroop(const JsonValue&) {
    Player::ShockTroop::SetShockTroopMarkData();
}

}  // namespace ember
