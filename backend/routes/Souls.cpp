#include "backend/routes/Souls.h"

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
#include "sdk/cloud/soul/SoulRecords.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulRows.h"
#include "tables/types/MailType.h"

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// What the preset names while none is worn.
constexpr int NO_SOUL = -1;

const Schema SCHEMA{"souls", {R"(
    CREATE TABLE souls (
        character INTEGER NOT NULL REFERENCES characters,
        soul INTEGER NOT NULL,
        count INTEGER NOT NULL,
        level INTEGER NOT NULL,
        equipped INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (character, soul)
    ) STRICT;
    CREATE TABLE demon_deals (
        character INTEGER PRIMARY KEY REFERENCES characters,
        grade INTEGER NOT NULL,
        level INTEGER NOT NULL,
        used INTEGER NOT NULL
    ) STRICT
)"}};

struct SoulBody {
    int soulId = 0;

    void Describe(Fields& f) { f.Required("soulId", soulId); }
};

struct UpgradeBody : SoulBody {
    int level = 0;

    void Describe(Fields& f) {
        SoulBody::Describe(f);
        f.Required("level", level);
    }
};

struct PartialApplyBody {
    int costAmount = 0;

    void Describe(Fields& f) { f.Required("costAmount", costAmount); }
};

SoulDto SoulOf(const Row& row) {
    return {.soulId = row.Int("soul"), .count = row.Int("count"), .level = row.Int("level")};
}

std::optional<SoulDto> FindSoul(Context& context, int characterId, int soulId) {
    const std::optional<Row> row =
        context.db.First("SELECT * FROM souls WHERE character = ? AND soul = ?", {characterId, soulId});
    return row ? std::optional(SoulOf(*row)) : std::nullopt;
}

SoulDto HeldSoul(Call& call, int soulId) {
    const std::optional<SoulDto> soul = FindSoul(call, call.characterId, soulId);
    if (!soul) {
        throw Refusal::ByRule("The character has no such soul");
    }
    return *soul;
}

ResponseGetSoulList ListOf(Context& context, int characterId) {
    ResponseGetSoulList answer;
    for (const Row& row :
         context.db.Rows("SELECT * FROM souls WHERE character = ? ORDER BY soul", {characterId})) {
        answer.souls.push_back(SoulOf(row));
        if (row.Bool("equipped")) {
            answer.equippedSoul = answer.souls.back();
        }
    }
    answer.equippedLookSoul = SoulDto{.soulId = CharacterLooks::Of(context, characterId).soulId};
    return answer;
}

/// The rows of a soul in level order.
std::vector<const SoulUpgradeData*> LevelsOf(Context& context, int soulId) {
    std::vector<const SoulUpgradeData*> levels;
    for (const SoulUpgradeData& row : context.Shared().soulUpgradeData) {
        if (row.soulId == soulId) {
            levels.push_back(&row);
        }
    }
    return levels;
}

ResponseGetSoulList GetList(Call& call) {
    return ListOf(call, call.characterId);
}

ResponseUpgradeSoul Upgrade(Call& call, const UpgradeBody& body) {
    const SoulDto soul = HeldSoul(call, body.soulId);
    // A level that is not the soul's is a repeat of an upgrade already made.
    if (body.level != soul.level) {
        throw Refusal::ByRule("The soul is at another level");
    }
    const std::vector<const SoulUpgradeData*> levels = LevelsOf(call, soul.soulId);
    if (soul.level < 0 || soul.level + 1 >= static_cast<int>(levels.size())) {
        throw Refusal::ByRule("The soul is at its highest level");
    }
    const int copies = levels[static_cast<size_t>(soul.level)]->upgradeCount;
    if (soul.count < copies) {
        throw Refusal::ByRule("The character has too few copies of the soul");
    }
    call.db.Run("UPDATE souls SET count = count - ?, level = level + 1 WHERE character = ? AND soul = ?",
                {copies, call.characterId, soul.soulId});
    return {.currentSoul = FindSoul(call, call.characterId, soul.soulId)};
}

ResponseBase Equip(Call& call, const SoulBody& body) {
    HeldSoul(call, body.soulId);
    call.db.Run("UPDATE souls SET equipped = (soul = ?) WHERE character = ?",
                {body.soulId, call.characterId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Soul, body.soulId);
    return {};
}

ResponseBase UnEquip(Call& call, const SoulBody& body) {
    HeldSoul(call, body.soulId);
    call.db.Run("UPDATE souls SET equipped = 0 WHERE character = ? AND soul = ?",
                {call.characterId, body.soulId});
    Presets::SetCurrent(call, call.characterId, Presets::Companion::Soul, NO_SOUL);
    return {};
}

// The demon deal: a track of steps, one row each, that the character fills with the rows' currency.

/// The steps of one grade, in level order.
std::vector<const DemonDealData*> StepsOf(Context& context, int grade) {
    std::vector<const DemonDealData*> steps;
    for (const DemonDealData& row : context.Shared().demonDealData) {
        if (row.grade == grade) {
            steps.push_back(&row);
        }
    }
    return steps;
}

struct DemonDealState {
    int grade = 0;
    int level = 0;
    int used = 0;
};

DemonDealState StateOf(Context& context, int characterId) {
    if (const std::optional<Row> row =
            context.db.First("SELECT * FROM demon_deals WHERE character = ?", {characterId})) {
        return {row->Int("grade"), row->Int("level"), row->Int("used")};
    }
    const auto& rows = context.Shared().demonDealData;
    return {rows.size() > 0 ? rows[0].grade : 0, 0, 0};
}

/// The step being filled; null past the end of the track.
const DemonDealData* StepOf(Context& context, const DemonDealState& state) {
    const std::vector<const DemonDealData*> steps = StepsOf(context, state.grade);
    if (state.level < 0 || state.level >= static_cast<int>(steps.size())) {
        return nullptr;
    }
    return steps[static_cast<size_t>(state.level)];
}

DemonDealDto DemonDealOf(Context& context, const DemonDealState& state) {
    DemonDealDto dto(state.grade, state.level);
    dto.usedCurrencyAmount = state.used;
    const DemonDealData* step = StepOf(context, state);
    dto.totalCurrencyAmount = step ? step->upgradeCostAmount : 0;
    return dto;
}

/// The step after a full one: the next level of the grade, or the first of the next grade; past the end at
/// the top, where nothing more can be paid in.
DemonDealState Advance(Context& context, const DemonDealState& state) {
    if (state.level + 1 < static_cast<int>(StepsOf(context, state.grade).size())) {
        return {state.grade, state.level + 1, 0};
    }
    if (!StepsOf(context, state.grade + 1).empty()) {
        return {state.grade + 1, 0, 0};
    }
    return {state.grade, state.level + 1, 0};
}

ResponseApplyDemonDeal Invest(Call& call, std::optional<int> amount) {
    Require(amount.value_or(1) > 0, "The amount is not positive");
    DemonDealState state = StateOf(call, call.characterId);
    const DemonDealData* step = StepOf(call, state);
    if (!step) {
        throw Refusal::ByRule("The demon deal is complete");
    }
    const int remaining = step->upgradeCostAmount - state.used;
    const int paid = amount.value_or(remaining);
    if (paid > remaining) {
        throw Refusal::ByRule("The amount is more than the step needs");
    }
    Currencies::Spend(call, call.characterId, step->upgradeCostId, paid);

    ResponseApplyDemonDeal answer;
    state.used += paid;
    if (state.used >= step->upgradeCostAmount) {
        if (step->rewardSoulId > 0) {
            Souls::Grant(call, call.characterId, step->rewardSoulId, 1);
            answer.rewardedSoul = FindSoul(call, call.characterId, step->rewardSoulId);
        }
        state = Advance(call, state);
    }
    call.db.Run("REPLACE INTO demon_deals VALUES (?, ?, ?, ?)",
                {call.characterId, state.grade, state.level, state.used});
    answer.currentDemonDeal = DemonDealOf(call, state);
    return answer;
}

ResponseGetDemonDeal GetDemonDeal(Call& call) {
    return {.demonDeal = DemonDealOf(call, StateOf(call, call.characterId))};
}

ResponseApplyDemonDeal Apply(Call& call) {
    return Invest(call, std::nullopt);
}

ResponseApplyDemonDeal PartialApply(Call& call, const PartialApplyBody& body) {
    return Invest(call, body.costAmount);
}

void AddSouls(Context& context, const IntegratedLoad& load) {
    load.answer.soul = JsonValue(ListOf(context, load.characterId));
    load.answer.demonDeal = JsonValue(
        ResponseGetDemonDeal{.demonDeal = DemonDealOf(context, StateOf(context, load.characterId))});
}

void ShowSouls(Context& context, const OpponentViewed& viewed) {
    viewed.answer["soul"] = JsonValue(ListOf(context, viewed.characterId));
    viewed.answer["demonDeal"] = JsonValue(
        ResponseGetDemonDeal{.demonDeal = DemonDealOf(context, StateOf(context, viewed.characterId))});
}

void CountReward(Context& context, const RewardGranted& granted) {
    const MailBundleDto& reward = granted.reward;
    if (static_cast<MailType>(reward.mailType) == MailType::Soul) {
        Souls::Grant(context, granted.characterId, reward.itemId,
                     static_cast<int>(std::max<int64_t>(reward.itemCount, 1)));
    }
}

const Listener<IntegratedLoad> ON_LOAD{AddSouls};
const Listener<OpponentViewed> ON_VIEWED{ShowSouls};
const Listener<RewardGranted> ON_REWARD{CountReward};

const Route ROUTES[] = {
    {GET, "/soul/{character}", Access::OwnCharacter, GetList},
    {POST, "/soul/{character}/upgrade", Access::OwnCharacter, Upgrade},
    {POST, "/soul/{character}/equip", Access::OwnCharacter, Equip},
    {POST, "/soul/{character}/unequip", Access::OwnCharacter, UnEquip},
    {GET, "/demon-deal/{character}", Access::OwnCharacter, GetDemonDeal},
    {POST, "/demon-deal/{character}/apply", Access::OwnCharacter, Apply},
    {POST, "/demon-deal/{character}/partial-apply", Access::OwnCharacter, PartialApply},
};

}  // namespace

void Souls::Grant(Context& context, int characterId, int soulId, int count) {
    if (!context.Shared().soulData.Find(&SoulData::id, soulId)) {
        throw Refusal::ByRule("There is no such soul");
    }
    context.db.Run(
        "INSERT INTO souls (character, soul, count, level) VALUES (?, ?, ?, 0) "
        "ON CONFLICT (character, soul) DO UPDATE SET count = count + excluded.count",
        {characterId, soulId, count});
}

void Souls::Wear(Context& context, int characterId, int soulId) {
    context.db.Run("UPDATE souls SET equipped = (soul = ?) WHERE character = ?", {soulId, characterId});
}

vantel::ResponseGetSoulList Souls::List(Context& context, int characterId) {
    return ListOf(context, characterId);
}

}  // namespace ember::backend
