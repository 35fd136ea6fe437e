/*
 * Keeps the level each character has reached on each altar and raises an altar by one level in
 * exchange for orbs. Register checks the altar, its page, its present level and every offered orb
 * before it removes any orb, then writes the new level. TempleOf reads the levels back for the
 * character's own route, for the integrated load and for the view of an opponent. Altars, pages
 * and requirements come from the shared tables; the database holds just the level reached.
 */
#include <algorithm>
#include <set>

#include "backend/common/Integrated.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Orbs.h"
#include "sdk/cloud/hidden_temple/HiddenTempleRecords.h"
#include "tables/shared/HiddenTempleRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The hidden temple: altars that an offering of the exact orbs of their next level raises by one.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr float PERCENT = 100.0F;
constexpr int ANY_SET = -1;

// The key of character and altar lets Register's REPLACE overwrite the old level instead of adding
// a second row. Its values are positional, so they must follow this column order.
const Schema SCHEMA{"hiddenTemples", {R"(
    CREATE TABLE altars (
        character INTEGER NOT NULL REFERENCES characters,
        altar INTEGER NOT NULL,
        level INTEGER NOT NULL,
        PRIMARY KEY (character, altar)
    ) STRICT
)"}};

struct RegisterBody {
    int altarId = 0;
    // An id out of the altar's altarLevelIds, not a count of raises.
    int altarLevelDataIndex = 0;
    std::vector<int> orbPkIds;

    void Describe(Fields& f) {
        f.Required("altarId", altarId);
        f.Required("altarLevelDataIndex", altarLevelDataIndex);
        f.Required("orbPkIds", orbPkIds);
    }
};

// An altar never raised has no row and counts as level 0; its first raise inserts the row.
int LevelOf(Context& context, int characterId, int altarId) {
    const std::optional<Row> row = context.db.First(
        "SELECT level FROM altars WHERE character = ? AND altar = ?", {characterId, altarId});
    return row ? row->Int("level") : 0;
}

// Altars without a row are left out of the answer, not listed with 0.
ResponseGetMyHiddenTemple TempleOf(Context& context, int characterId) {
    ResponseGetMyHiddenTemple answer;
    for (const Row& row :
         context.db.Rows("SELECT * FROM altars WHERE character = ? ORDER BY altar", {characterId})) {
        answer.hiddenTemples.push_back({.altarId = row.Int("altar"), .altarUpgradeCount = row.Int("level")});
    }
    return answer;
}

/// The page's share of levels reached, in whole percent.
int PerfectionOf(Context& context, int characterId, const HiddenTempleWrapperData& page) {
    int levels = 0;
    int reached = 0;
    for (const int altarId : page.altarIds) {
        if (const HiddenTempleData* altar =
                context.Shared().hiddenTempleData.Find(&HiddenTempleData::id, altarId)) {
            levels += static_cast<int>(altar->altarLevelIds.size());
            reached += LevelOf(context, characterId, altarId);
        }
    }
    // The fraction is dropped: 3 of 8 levels give 37. A page without levels gives 0 and is never
    // divided by.
    return levels == 0 ? 0
                       : static_cast<int>(static_cast<float>(reached) / static_cast<float>(levels) * PERCENT);
}

/// An altar on a page whose previous page is not completed far enough cannot be raised.
bool IsOpen(Context& context, int characterId, int altarId) {
    const auto& pages = context.Shared().hiddenTempleWrapperData;
    for (size_t i = 0; i < pages.size(); ++i) {
        const HiddenTempleWrapperData& page = pages[static_cast<int64_t>(i)];
        if (std::ranges::find(page.altarIds, altarId) == page.altarIds.end()) {
            continue;
        }
        if (i == 0) {
            return true;
        }
        // The row holds a fraction: 0.5 becomes 50. If the page before has 8 levels, 3 reached
        // give 37 and keep this one shut, while 4 give 50 and open it.
        const int needed = static_cast<int>(page.unlockPreWrapperProgress * PERCENT);
        return PerfectionOf(context, characterId, pages[static_cast<int64_t>(i - 1)]) >= needed;
    }
    // An altar on no page counts as locked.
    return false;
}

/// Slot `slot` of the level takes an orb of its grade, type and enchant level, and of its set unless the
/// level names none there, as the game's orb list for the slot offers.
bool Fits(Context& context, const OrdDto& orb, const HiddenTempleLevelData& step, size_t slot) {
    const auto& rows = context.Shared().orbData;
    // The orb id is an index into the orb rows, so it is bounded before the row is read. The grade
    // list is not bounded here: the caller must pass a slot below its size, which Register ensures
    // by requiring one orb per grade.
    if (orb.orbId < 0 || static_cast<size_t>(orb.orbId) >= rows.size() ||
        slot >= step.upgradeOrbTypes.size() || slot >= step.upgradeOrbLevels.size()) {
        return false;
    }
    // A set list shorter than the slots leaves the remaining slots open to any set.
    const int set = slot < step.orbSetIds.size() ? step.orbSetIds[slot] : ANY_SET;
    return orb.grade == step.upgradeOrbGrades[slot] &&
           static_cast<int>(rows[orb.orbId].orbType) == step.upgradeOrbTypes[slot] &&
           orb.enchantLevel == step.upgradeOrbLevels[slot] && (set == ANY_SET || orb.setEffectId == set);
}

ResponseGetMyHiddenTemple Get(Call& call) {
    return TempleOf(call, call.characterId);
}

ResponseBase Register(Call& call, const RegisterBody& body) {
    const HiddenTempleData* altar = call.Shared().hiddenTempleData.Find(&HiddenTempleData::id, body.altarId);
    if (!altar) {
        throw Refusal::ByRule("No such altar");
    }
    if (!IsOpen(call, call.characterId, body.altarId)) {
        throw Refusal::ByRule("The altar's page is locked");
    }
    const int level = LevelOf(call, call.characterId, body.altarId);
    if (level < 0 || level >= static_cast<int>(altar->altarLevelIds.size())) {
        throw Refusal::ByRule("The altar is at its highest level");
    }
    // The count of raises done is also the index of the next entry: with 5 entries, level 4 uses
    // the last one and level 5 was refused above.
    const int levelId = altar->altarLevelIds[static_cast<size_t>(level)];
    // Another level is a repeat of an offering already made.
    if (levelId != body.altarLevelDataIndex) {
        throw Refusal::ByRule("The altar is at another level");
    }
    const auto& levels = call.Shared().hiddenTempleLevelData;
    if (levelId < 0 || static_cast<size_t>(levelId) >= levels.size()) {
        throw Refusal::ByRule("The altar's level has no row");
    }
    const HiddenTempleLevelData& step = levels[levelId];
    Require(body.orbPkIds.size() == step.upgradeOrbGrades.size(), "One orb per requirement is expected");
    Require(std::set(body.orbPkIds.begin(), body.orbPkIds.end()).size() == body.orbPkIds.size(),
            "An orb is offered twice");
    // The order of the ids matters, as orb i is held against slot i. Removal waits for a second
    // loop, so a refusal at the third orb comes before the first two are removed.
    for (size_t i = 0; i < body.orbPkIds.size(); ++i) {
        const OrdDto orb = Orbs::FreeOrb(call, call.characterId, body.orbPkIds[i]);
        if (!Fits(call, orb, step, i)) {
            throw Refusal::ByRule("An orb does not meet the altar's requirement");
        }
    }
    for (const int orbPkId : body.orbPkIds) {
        Orbs::Remove(call, call.characterId, orbPkId);
    }
    call.db.Run("REPLACE INTO altars VALUES (?, ?, ?)", {call.characterId, body.altarId, level + 1});
    return {};
}

void AddTemple(Context& context, const IntegratedLoad& load) {
    load.answer.hiddenTemple = JsonValue(TempleOf(context, load.characterId));
}

void ShowTemple(Context& context, const OpponentViewed& viewed) {
    viewed.answer["hiddenTemple"] = JsonValue(TempleOf(context, viewed.characterId));
}

const Listener<IntegratedLoad> ON_LOAD{AddTemple};
const Listener<OpponentViewed> ON_VIEWED{ShowTemple};

const Route ROUTES[] = {
    {GET, "/hidden-temple/{character}", Access::OwnCharacter, Get},
    {POST, "/hidden-temple/{character}/register", Access::OwnCharacter, Register},
};

}  // namespace
}  // namespace ember::backend
