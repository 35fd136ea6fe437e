#include "backend/routes/Wings.h"

#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/CharacterLooks.h"
#include "backend/routes/Currencies.h"
#include "backend/routes/Integrated.h"
#include "backend/routes/Presets.h"
#include "backend/routes/Rewards.h"
#include "backend/routes/Saves.h"
#include "sdk/cloud/wing/WingRecords.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/WingRows.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// What the preset names while none is worn.
constexpr int NO_WING = -1;

const Schema SCHEMA{"wings", {R"(
    CREATE TABLE wings (
        character INTEGER NOT NULL REFERENCES characters,
        wing INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, wing)
    ) STRICT;
    CREATE TABLE demon_wings (
        character INTEGER PRIMARY KEY REFERENCES characters,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        used INTEGER NOT NULL
    ) STRICT
)"}};

struct WingBody {
    int wingId = 0;

    void Describe(Fields& f) { f.Required("wingId", wingId); }
};

struct UpgradeBody : WingBody {
    int level = 0;

    void Describe(Fields& f) {
        WingBody::Describe(f);
        f.Required("level", level);
    }
};

struct PartialApplyBody {
    int costAmount = 0;

    void Describe(Fields& f) { f.Required("costAmount", costAmount); }
};

WingDto WingOf(const Row& row) {
    return {.wingId = row.Int("wing"), .count = row.Int("count"), .level = row.Int("level")};
}

std::optional<WingDto> FindWing(Context& context, int characterId, int wingId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM wings WHERE character = ? AND wing = ?", {characterId, wingId});
    return row ? std::optional(WingOf(*row)) : std::nullopt;
}

WingDto HeldWing(Call& call, int wingId) {
    const std::optional<WingDto> wing = FindWing(call, call.characterId, wingId);
    if (!wing) {
        throw Refusal::ByRule("The character has no such wing");
    }
    return *wing;
}

ResponseGetWingList ListOf(Context& context, int characterId) {
    ResponseGetWingList answer;
    for (const Row& row :
         context.db.Rows("SELECT * FROM wings WHERE character = ? ORDER BY wing", {characterId})) {
        answer.wings.push_back(WingOf(row));
        if (row.Bool("equipped")) {
            answer.equippedWing = answer.wings.back();
        }
    }
    answer.equippedLookWing = WingDto{.wingId = CharacterLooks::Of(context, characterId).wingId};
    return answer;
}

/// The rows of a wing in level order.
std::vector<const WingUpgradeData*> LevelsOf(Context& context, int wingId) {
    std::vector<const WingUpgradeData*> levels;
    for (const WingUpgradeData& row : context.Shared().wingUpgradeData) {
        if (row.wingId == wingId) {
            levels.push_back(&row);
        }
    }
    return levels;
}

ResponseGetWingList GetList(Call& call) {
    return ListOf(call, call.characterId);
}

ResponseUpgradeWing Upgrade(Call& call, const UpgradeBody& body) {
    const WingDto wing = HeldWing(call, body.wingId);
    // A level that is not the wing's is a repeat of an upgrade already made.
    if (body.level != wing.level) {
        throw Refusal::ByRule("The wing is at another level");
    }
    const std::vector<const WingUpgradeData*> levels = LevelsOf(call, wing.wingId);
    if (wing.level < 0 || wing.level + 1 >= static_cast<int>(levels.size())) {
        throw Refusal::ByRule("The wing is at its highest level");
    }
    const int copies = levels[static_cast<size_t>(wing.level)]->upgradeCount;
    if (wing.count < copies) {
        throw Refusal::ByRule("The character has too few copies of the wing");
    }
    call.db.Run("UPDATE wings SET count = count - ?, level = level + 1 WHERE character = ? AND wing = ?",
                {copies, call.characterId, wing.wingId});
    return {.currentWing = FindWing(call, call.characterId, wing.wingId)};
}

ResponseBase Equip(Call& call, const WingBody& body) {
    HeldWing(call, body.wingId);
    call.db.Run("UPDATE wings SET equipped = (wing = ?) WHERE character = ?",
                {body.wingId, call.characterId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Wing, body.wingId);
    return {};
}

ResponseBase UnEquip(Call& call, const WingBody& body) {
    HeldWing(call, body.wingId);
    call.db.Run("UPDATE wings SET equipped = 0 WHERE character = ? AND wing = ?",
                {call.characterId, body.wingId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Wing, NO_WING);
    return {};
}

// The demon wing: a track of steps, one row each, that the character fills with the rows' currency.

/// The steps of one grade, in level order.
std::vector<const DemonWingData*> StepsOf(Context& context, int grade) {
    std::vector<const DemonWingData*> steps;
    for (const DemonWingData& row : context.Shared().demonWingData) {
        if (row.grade == grade) {
            steps.push_back(&row);
        }
    }
    return steps;
}

struct DemonWingState {
    int grade = 0;
    int level = 0;
    int used = 0;
};

DemonWingState StateOf(Context& context, int characterId) {
    if (const std::optional<Row> row =
            context.db.First("SELECT * FROM demon_wings WHERE character = ?", {characterId})) {
        return {row->Int("grade"), row->Int("level"), row->Int("used")};
    }
    const auto& rows = context.Shared().demonWingData;
    return {rows.size() > 0 ? rows[0].grade : 0, 0, 0};
}

/// The step being filled; null past the end of the track.
const DemonWingData* StepOf(Context& context, const DemonWingState& state) {
    const std::vector<const DemonWingData*> steps = StepsOf(context, state.grade);
    if (state.level < 0 || state.level >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps[static_cast<size_t>(state.level)];
}

DemonWingDto DemonWingOf(Context& context, const DemonWingState& state) {
    DemonWingDto dto(state.grade, state.level);
    dto.usedCurrencyAmount = state.used;
    const DemonWingData* step = StepOf(context, state);
    dto.totalCurrencyAmount = step ? step->upgradeCostAmount : 0;
    return dto;
}

/// The step after a full one: the next level of the grade, or the first of the next grade; past the end at
/// the top, where nothing more can be paid in.
DemonWingState Advance(Context& context, const DemonWingState& state) {
    if (state.level + 1 < static_cast<int>(StepsOf(context, state.grade).size())) {
        return {state.grade, state.level + 1, 0};
    }
    if (!StepsOf(context, state.grade + 1).empty()) {
        return {state.grade + 1, 0, 0};
    }
    return {state.grade, state.level + 1, 0};
}

ResponseApplyDemonWing Invest(Call& call, std::optional<int> amount) {
    Require(amount.value_or(1) > 0, "The amount is not positive");
    DemonWingState state = StateOf(call, call.characterId);
    const DemonWingData* step = StepOf(call, state);
    if (!step) {
        throw Refusal::ByRule("The demon wing is complete");
    }
    const int remaining = step->upgradeCostAmount - state.used;
    const int paid = amount.value_or(remaining);
    if (paid > remaining) {
        throw Refusal::ByRule("The amount is more than the step needs");
    }
    Currencies::Spend(call, call.characterId, step->upgradeCostId, paid);

    ResponseApplyDemonWing answer;
    state.used += paid;
    if (state.used >= step->upgradeCostAmount) {
        if (step->rewardWingId > 0) {
            Wings::Grant(call, call.characterId, step->rewardWingId, 1);
            answer.rewardedWing = FindWing(call, call.characterId, step->rewardWingId);
        }
        state = Advance(call, state);
    }
    call.db.Run("REPLACE INTO demon_wings VALUES (?, ?, ?, ?)",
                {call.characterId, state.grade, state.level, state.used});
    answer.currentDemonWing = DemonWingOf(call, state);
    return answer;
}

ResponseGetDemonWing GetDemonWing(Call& call) {
    return {.demonWing = DemonWingOf(call, StateOf(call, call.characterId))};
}

ResponseApplyDemonWing Apply(Call& call) {
    return Invest(call, std::nullopt);
}

ResponseApplyDemonWing PartialApply(Call& call, const PartialApplyBody& body) {
    return Invest(call, body.costAmount);
}

void AddWings(Context& context, const IntegratedLoad& load) {
    load.answer.wing = JsonValue(ListOf(context, load.characterId));
    load.answer.demonWing = JsonValue(
        ResponseGetDemonWing{.demonWing = DemonWingOf(context, StateOf(context, load.characterId))});
}

void ShowWings(Context& context, const OpponentViewed& viewed) {
    viewed.answer["wing"] = JsonValue(ListOf(context, viewed.characterId));
    viewed.answer["demonWing"] = JsonValue(
        ResponseGetDemonWing{.demonWing = DemonWingOf(context, StateOf(context, viewed.characterId))});
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    if (static_cast<MailType>(reward.mailType) == MailType::Wing) {
        Wings::Grant(context, granted.characterId, reward.itemId,
                     static_cast<int>(std::max<int64_t>(reward.itemCount, 1)));
    }
}

const Listener<IntegratedLoad> ON_LOAD{AddWings};
const Listener<OpponentViewed> ON_VIEWED{ShowWings};
const Listener<RewardGranted> ON_REWARD{CountReward};

const Route ROUTES[] = {
    {GET, "/wing/{character}", Access::OwnCharacter, GetList},
    {POST, "/wing/{character}/upgrade", Access::OwnCharacter, Upgrade},
    {POST, "/wing/{character}/equip", Access::OwnCharacter, Equip},
    {POST, "/wing/{character}/unequip", Access::OwnCharacter, UnEquip},
    {GET, "/demon-wing/{character}", Access::OwnCharacter, GetDemonWing},
    {POST, "/demon-wing/{character}/apply", Access::OwnCharacter, Apply},
    {POST, "/demon-wing/{character}/partial-apply", Access::OwnCharacter, PartialApply},
};

}  // namespace

void Wings::Grant(Context& context, int characterId, int wingId, int count) {
    if (!context.Shared().wingData.Find(&WingData::id, wingId)) {
        throw Refusal::ByRule("There is no such wing");
    }
    context.db.Run(
        "INSERT INTO wings (character, wing, count, level) VALUES (?, ?, ?, 0) "
        "ON CONFLICT (character, wing) DO UPDATE SET count = count + excluded.count",
        {characterId, wingId, count});
}

void Wings::Wear(Context& context, int characterId, int wingId) {
    context.db.Run("UPDATE wings SET equipped = (wing = ?) WHERE character = ?", {wingId, characterId});
}

vantel::ResponseGetWingList Wings::List(Context& context, int characterId) {
    return ListOf(context, characterId);
}

}  // namespace ember::backend
