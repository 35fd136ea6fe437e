/*
 * Serves the golem's read, feed, level and promote routes and adds its record to the integrated
 * load and to another player's view. Each changing route settles the town, refuses during an
 * invasion, reads the stored GolemState and lets the flags that RecordOf derives from the table
 * row decide whether the action applies. It then spends, stores the new state and answers from the
 * row just written. Play happens in a cycle: Input fills the gauge, then Upgrade or Promote
 * empties it, though a failed promotion leaves it full.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "backend/common/Integrated.h"
#include "backend/common/Saves.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/DemonTown.h"
#include "engine/base/Random.h"
#include "tables/shared/LaboratoryRows.h"
#include "tables/shared/LevelRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"

// The magic laboratory's golem: fed its material until the gauge is full, levelled within its grade, and at
// the grade's last level promoted at a chance, certain once the failed tries reach the row's fixed count.
// Grade 0 is the locked golem; its first promotion unlocks it.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr int NO_MATERIAL = -1;

const Schema SCHEMA{"demon_town_magic_lab", {R"(
    -- The golem's step, the material fed into its gauge and the failed promotions since the last success.
    CREATE TABLE demon_town_golems (
        character INTEGER PRIMARY KEY REFERENCES characters,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        used_material INTEGER NOT NULL,
        tries INTEGER NOT NULL
    ) STRICT
)"}};

struct InputBody {
    int inputAmount = 0;

    void Describe(Fields& f) { f.Required("inputAmount", inputAmount); }
};

// The defaults are the locked golem of a character with no row yet. The order of the members
// matters: StoredGolem fills them by position, and Upgrade and Promote name some of them and leave
// the rest to fall back to 0.
struct GolemState {
    int grade = 0;
    int level = 0;
    int usedMaterial = 0;
    int tries = 0;
};

// A grade the table doesn't know gives an empty list, which RecordOf uses to tell that no grade
// follows.
std::vector<const MagicLabUpgradeData*> GradeRows(Context& context, int grade) {
    return RowsOf(context.Shared().magicLabUpgradeData,
                  [grade](const MagicLabUpgradeData& row) { return row.grade == grade; });
}

/// The grade's rows in table order, the level counted from the first, as the game reads them.
const MagicLabUpgradeData* StepRow(Context& context, const GolemState& golem) {
    return ClampedLevelRow(GradeRows(context, golem.grade), golem.level);
}

// Reading writes nothing: a character gets a row with the first promotion try, since feeding and
// levelling both need grade 1.
GolemState StoredGolem(Context& context, int characterId) {
    const std::optional<Row> row = context.db.First(
        "SELECT grade, level, used_material, tries FROM demon_town_golems WHERE character = ?",
        {characterId});
    if (!row) {
        return {};
    }
    return {row->Int("grade"), row->Int("level"), row->Int("used_material"), row->Int("tries")};
}

void StoreGolem(Context& context, int characterId, const GolemState& golem) {
    // The values go in by position, in the order of the table's columns. The character is the
    // primary key, so a second store overwrites the row.
    context.db.Run(
        "INSERT INTO demon_town_golems VALUES (?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET grade = "
        "excluded.grade, level = excluded.level, used_material = excluded.used_material, tries = "
        "excluded.tries",
        {characterId, golem.grade, golem.level, golem.usedMaterial, golem.tries});
}

/// The golem as the game shows it; which action applies is decided here, never by the game.
DemonTownMagicLabGolemDto RecordOf(Context& context, const GolemState& golem) {
    DemonTownMagicLabGolemDto record;
    record.grade = golem.grade;
    record.level = golem.level;
    record.usedMaterialCurrencyAmount = golem.usedMaterial;
    record.upgradeTryCount = golem.tries;
    record.materialCurrencyKey = NO_MATERIAL;
    const MagicLabUpgradeData* row = StepRow(context, golem);
    // Without a row there is no step to judge, so the record leaves with the stored numbers and no
    // material, before any action is allowed.
    if (!row) {
        return record;
    }
    const bool locked = golem.grade < 1;
    // A step that asks for 0 material counts as full at once. Otherwise a step of 50 is full at 50
    // and not at 49.
    const bool gaugeFull = golem.usedMaterial >= row->materialCurrencyAmount;
    // The key stays NO_MATERIAL for a step that asks for none, and Input refuses on that value.
    if (row->materialCurrencyAmount > 0) {
        record.materialCurrencyKey = row->materialCurrencyKey;
    }
    record.totalMaterialCurrencyAmount = row->materialCurrencyAmount;
    record.isReachedMaxLevel = row->isMaxLevel;
    // The next grade must have rows as well, or a promotion would lead to a grade without steps.
    record.isReachedMaxGrade = row->isMaxGrade || GradeRows(context, golem.grade + 1).empty();
    record.canUpgrade = !locked && !row->isMaxLevel && gaugeFull;
    // This can't hold together with canUpgrade, which needs an unlocked golem below the last
    // level. Input refuses a locked golem, so its gauge stays at 0 and the unlock opens only if
    // the grade 0 row asks for no material.
    record.canPromote = (locked || row->isMaxLevel) && !record.isReachedMaxGrade && gaugeFull;
    record.upgradeCurrencyKeys = row->upgradeCurrencyKeys;
    record.upgradeCurrencyAmounts = row->upgradeCurrencyAmounts;
    record.upgradeSuccessRate = row->upgradeSuccessRate;
    record.fixedUpgradeCount = row->fixedUpgradeCount;
    return record;
}

ResponseDemonTownMagicLabGolem AnswerOf(Context& context, int characterId) {
    ResponseDemonTownMagicLabGolem answer;
    // The state is read back from the database, so a route must call StoreGolem before this to
    // answer with its change.
    answer.golem = RecordOf(context, StoredGolem(context, characterId));
    return answer;
}

/// The golem can't change while the town is invaded, as its buildings can't.
void RefuseWhileInvaded(Call& call) {
    // The changing routes ask this after Settle and before they spend. GetGolem doesn't ask, so
    // the golem can still be looked at during an invasion.
    if (DemonTown::IsInvaded(call, call.characterId)) {
        throw Refusal::ByRule("The town is being invaded", ResponseDemonTownBuildingUpgrade::TOWN_INVADED);
    }
}

ResponseDemonTownMagicLabGolem GetGolem(Call& call) {
    DemonTown::Settle(call, call.characterId);
    return AnswerOf(call, call.characterId);
}

ResponseDemonTownMagicLabGolem Input(Call& call, const InputBody& body) {
    Require(body.inputAmount >= 1, "At least one material is fed");
    DemonTown::Settle(call, call.characterId);
    RefuseWhileInvaded(call);
    GolemState golem = StoredGolem(call, call.characterId);
    const DemonTownMagicLabGolemDto record = RecordOf(call, golem);
    // A golem ready for an upgrade or a promotion takes no material; the full gauge has to be used
    // first.
    const bool feeding = golem.grade >= 1 && !record.canUpgrade && !record.canPromote &&
                         record.materialCurrencyKey != NO_MATERIAL;
    if (!feeding) {
        throw Refusal::ByRule("The golem takes no material now");
    }
    // Too much is refused, not cut down: with 80 of 100 in the gauge, 20 fills it and 21 is
    // refused. This also stops feeding at the last level of the top grade, where a full gauge
    // allows neither action and the room left is 0.
    if (body.inputAmount > record.totalMaterialCurrencyAmount - golem.usedMaterial) {
        throw Refusal::ByRule("The gauge holds less than that");
    }
    DemonTown::Spend(call, call.characterId, {record.materialCurrencyKey}, {double(body.inputAmount)});
    golem.usedMaterial += body.inputAmount;
    StoreGolem(call, call.characterId, golem);
    return AnswerOf(call, call.characterId);
}

ResponseDemonTownMagicLabGolem Upgrade(Call& call) {
    DemonTown::Settle(call, call.characterId);
    RefuseWhileInvaded(call);
    GolemState golem = StoredGolem(call, call.characterId);
    const DemonTownMagicLabGolemDto record = RecordOf(call, golem);
    if (!record.canUpgrade) {
        throw Refusal::ByRule("The golem can't be levelled now");
    }
    DemonTown::Spend(call, call.characterId, record.upgradeCurrencyKeys, record.upgradeCurrencyAmounts);
    // Leaving out usedMaterial empties the gauge for the new level, while the failed tries carry
    // over: grade 2, level 3, 50 fed and 1 try become grade 2, level 4, 0 fed and 1 try.
    golem = {.grade = golem.grade, .level = golem.level + 1, .tries = golem.tries};
    StoreGolem(call, call.characterId, golem);
    ResponseDemonTownMagicLabGolem answer = AnswerOf(call, call.characterId);
    answer.isUpgradeSuccess = true;
    return answer;
}

bool RollsPromotion(Call& call, const DemonTownMagicLabGolemDto& record) {
    // With a fixed count of 5, five failures make the sixth try certain. A count of 0 or less
    // gives no such promise, and a certain try draws no random number.
    const bool certain = record.fixedUpgradeCount > 0 && record.upgradeTryCount >= record.fixedUpgradeCount;
    return certain || call.random.NextDouble() < record.upgradeSuccessRate;
}

ResponseDemonTownMagicLabGolem Promote(Call& call) {
    DemonTown::Settle(call, call.characterId);
    RefuseWhileInvaded(call);
    GolemState golem = StoredGolem(call, call.characterId);
    const DemonTownMagicLabGolemDto record = RecordOf(call, golem);
    if (!record.canPromote) {
        throw Refusal::ByRule("The golem can't be promoted now");
    }
    // The price is paid before the roll, so a failed try costs as much as a successful one.
    DemonTown::Spend(call, call.characterId, record.upgradeCurrencyKeys, record.upgradeCurrencyAmounts);
    const bool success = RollsPromotion(call, record);
    if (success) {
        // Only the grade is named, so the level, the gauge and the tries all start again from 0.
        golem = {.grade = golem.grade + 1};
    } else {
        // The gauge keeps its material, so the next try needs just the currencies again.
        ++golem.tries;
    }
    StoreGolem(call, call.characterId, golem);
    ResponseDemonTownMagicLabGolem answer = AnswerOf(call, call.characterId);
    // The outcome is not part of the stored golem, so it has to be set on the finished answer.
    answer.isPromoteSuccess = success;
    return answer;
}

void AddToLoad(Context& context, const IntegratedLoad& load) {
    load.answer.demoTownGolem = JsonValue(AnswerOf(context, load.characterId));
}

void AddToView(Context& context, const OpponentViewed& viewed) {
    // The golem is that of the viewed character, and it goes in as the bare record without the
    // answer around it.
    viewed.answer["golem"] = JsonValue(RecordOf(context, StoredGolem(context, viewed.characterId)));
}

const Route ROUTES[] = {
    {GET, "/demon-town/{character}/magic-lab/golem", Access::OwnCharacter, GetGolem},
    {POST, "/demon-town/{character}/magic-lab/golem/input/material", Access::OwnCharacter, Input},
    {POST, "/demon-town/{character}/magic-lab/golem/upgrade", Access::OwnCharacter, Upgrade},
    {POST, "/demon-town/{character}/magic-lab/golem/promote", Access::OwnCharacter, Promote},
};

const Listener<IntegratedLoad> ON_LOAD{AddToLoad};
const Listener<OpponentViewed> ON_VIEWED{AddToView};

}  // namespace
}  // namespace ember::backend
