/*
 * Draws a batch of summons and charges only for the draws that gave something. Gacha first gets
 * the price from SummonCosts, while GachaAtPrice takes one that the caller already has. The
 * balance is checked for the full price, then the draws are made, and the item is spent last, when
 * the number of results is known.
 */
#include "player/rules/summons/GachaDrawRules.h"

#include "engine/base/Format.h"
#include "player/PlayerState.h"
#include "player/rules/dolls/DollRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "player/rules/phantoms/PhantomRules.h"
#include "player/rules/runes/RuneDrawRules.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/summons/SummonCostRules.h"

namespace ember {
namespace {

/// What the backend hears of a summon paid in a currency that it counts.
constexpr const char* SUMMON_TAG_FORMAT = "GACHA_{0}_{1}";

}  // namespace

GachaDrawRules& PlayerState::GachaDraws() {
    return Rule<GachaDrawRules>();
}

std::optional<GachaBatch> GachaDrawRules::Gacha(SummonType type, int count, LogSourceType source, int& costId,
                                                int& costAmount) {
    // CanGacha takes the amount before the id, the reverse of the order here. Both are ints, so
    // the compiler would not notice a swap.
    if (!state.SummonCosts().CanGacha(type, count, costAmount, costId)) {
        return std::nullopt;
    }
    return GachaAtPrice(type, count, source, costId, costAmount);
}

std::optional<GachaBatch> GachaDrawRules::GachaAtPrice(SummonType type, int count, LogSourceType source,
                                                       int costId, int costAmount) {
    // Checked before the first draw because the results are handed out before the payment. The
    // charge for a partly failed batch is no more than this amount.
    if (!state.Items().CheckItemEnough(costId, costAmount)) {
        return std::nullopt;
    }

    GachaBatch batch;
    batch.costId = costId;
    for (int i = 0; i < count; ++i) {
        bool stopsBatch = false;
        // A draw without a result doesn't end the batch by itself; only stopsBatch does.
        if (std::optional<SummonData> result = DrawOne(type, stopsBatch)) {
            batch.results.push_back(*result);
        }
        if (stopsBatch) {
            break;
        }
    }

    batch.drawnCount = static_cast<int>(batch.results.size());
    batch.costAmount = ChargeFor(costAmount, count, batch.drawnCount);
    // A batch that drew nothing at a price costs 0 and spends nothing.
    if (batch.costAmount > 0) {
        // The backend counts a price in its currencies; the draws are the game's own and came already.
        const SpendOptions options{.tag = Format(SUMMON_TAG_FORMAT, EnumName(type), batch.drawnCount)};
        state.Items().UseItem(costId, batch.costAmount, source, options);
    }
    return batch;
}

int GachaDrawRules::ChargeFor(int costAmount, int count, int drawnCount) {
    if (count <= 0 || drawnCount >= count) {
        return costAmount;
    }
    // Ten draws for 3000 of which seven came cost 2100. The division rounds down in the player's
    // favour, so two of three for 100 cost 66, and the product is taken in 64 bits so that it
    // can't overflow.
    return static_cast<int>(static_cast<int64_t>(costAmount) * drawnCount / count);
}

std::optional<SummonData> GachaDrawRules::DrawOne(SummonType type, bool& stopsBatch) {
    SummonData result;
    switch (type) {
        case SummonType::DOLL:
            return state.Dolls().GachaDoll();
        case SummonType::RUNE:
            return state.RuneDraws().GachaRune();
        case SummonType::SKILL:
            return state.Skills().GachaAttackSkill();
        case SummonType::SKILL_STONE:
            return state.SkillStones().GachaSkillStone();
        case SummonType::PHANTOM: {
            CanGachaPhantomErrorType error{};
            if (state.Phantoms().GachaPhantom(result, error)) {
                return result;
            }
            // A refused phantom leaves stopsBatch alone, so the remaining draws are still tried
            // and this one is not charged.
            return std::nullopt;
        }
        case SummonType::MONSTER_RELATIONSHIP: {
            // Only missing table rows refuse it, and then every later draw would fail the same way.
            CanGachaMonsterRelationshipErrorType error{};
            if (state.MonsterRelationships().GachaMonsterRelationship(result, error)) {
                return result;
            }
            stopsBatch = true;
            return std::nullopt;
        }
        default:
            // A type without a case here would fail at every draw, so the batch ends at once.
            stopsBatch = true;
            return std::nullopt;
    }
}

}  // namespace ember
