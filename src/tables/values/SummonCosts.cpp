/*
 * Holds the store's price list for summons and tells what a size costs and whether an item can pay
 * for a kind. The constants feed `Costs`, which pairs each size with its price, and `ListSummons`
 * gathers the results by kind. `SummonGachaDataDic` builds that map on first use and hands out the
 * same one from then on; `IsCorrectSummonCost` searches it.
 */
#include "tables/values/SummonCosts.h"

#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr TextId DOLL_SUMMON_TEXT{10474};
constexpr TextId RUNE_SUMMON_TEXT{10737};
constexpr TextId SKILL_SUMMON_TEXT{10096};
constexpr TextId SKILL_STONE_SUMMON_TEXT{9202};
constexpr TextId PHANTOM_SUMMON_TEXT{11115};
constexpr TextId MONSTER_SUMMON_TEXT{7663};
constexpr TextId BEAST_DEMON_SUMMON_TEXT{31752};

constexpr TextId CONFIRM_DOLLS_TEXT{9974};
constexpr TextId CONFIRM_RUNES_TEXT{10165};
constexpr TextId CONFIRM_SKILLS_TEXT{10314};
constexpr TextId CONFIRM_SKILL_STONES_TEXT{10048};
constexpr TextId CONFIRM_PHANTOMS_TEXT{11768};
constexpr TextId CONFIRM_BEAST_DEMONS_TEXT{31753};

constexpr int MONSTER_TICKET_ID = 133;
constexpr int PHANTOM_TICKET_ID = 134;
constexpr int SKILL_STONE_TICKET_ID = 135;
constexpr int BEAST_DEMON_TICKET_ID = 20231;

struct SummonSize {
    int draws;
    TextId label;
};

// `Prices` has one slot for each entry here, matched by position, so adding or moving a size means
// changing the price lists below as well.
constexpr SummonSize STORE_SIZES[] = {
    {1, TextId{9650}}, {11, TextId{9737}}, {35, TextId{9148}}, {110, TextId{14060}}, {990, TextId{14061}}};
constexpr SummonSize BEAST_DEMON_SIZES[] = {{1, TextId{31749}}, {5, TextId{31750}}};

/// What each size costs without tickets. One that costs 0 is for tickets only.
using Prices = std::array<int, std::size(STORE_SIZES)>;

constexpr Prices BASIC_PRICES = {100, 1000, 3150, 9900, 89000};
constexpr Prices SKILL_STONE_PRICES = {0, 1000, 3150, 9900, 89000};
constexpr Prices COMPANION_PRICES = {0, 5000, 15750, 49500, 445500};

// A size takes one ticket for each draw. Without `prices` the array is all zeros, which makes
// every size ticket-only, as for `BEAST_DEMON`. `sizes` must not be longer than `Prices`.
std::vector<SummonCost> Costs(std::span<const SummonSize> sizes, int ticketId, int64_t itemId = 0,
                              const Prices& prices = {}) {
    std::vector<SummonCost> costs;
    for (const auto& [draws, label] : sizes) {
        // The number of costs made so far is the index, so the price has to be read before the
        // `push_back`. For 35 draws two costs exist already, and `BASIC_PRICES` gives 3150.
        const int price = prices[costs.size()];
        // A size with a price of 0 must not name the item, or `IsCorrectSummonCost` would count it
        // as a way to pay for that size.
        const int replacement = price > 0 ? static_cast<int>(itemId) : SummonCost::NO_REPLACEMENT;
        costs.push_back({draws, ticketId, draws, replacement, price, label});
    }
    return costs;
}

std::vector<SummonCost> BasicCosts(int ticketId) {
    return Costs(STORE_SIZES, ticketId, GameVariables::BlueGemItemId, BASIC_PRICES);
}

OrderedMap<SummonType, StoreSummonGachaData> ListSummons() {
    using enum SummonType;
    const StoreSummonGachaData summons[] = {
        {0, DOLL, "ui_summon_doll_deco", DOLL_SUMMON_TEXT, CONFIRM_DOLLS_TEXT,
         ReddotType::STORE_VIEW_GACHA_DOLL_SLOT, BasicCosts(GameVariables::SummonDollCostTicket)},
        {1, RUNE, "ui_summon_rune_deco", RUNE_SUMMON_TEXT, CONFIRM_RUNES_TEXT,
         ReddotType::STORE_VIEW_GACHA_RUNE_SLOT, BasicCosts(GameVariables::SummonRuneCostTicket)},
        {2, SKILL, "ui_summon_skill_deco", SKILL_SUMMON_TEXT, CONFIRM_SKILLS_TEXT,
         ReddotType::STORE_VIEW_GACHA_SKILL_SLOT, BasicCosts(GameVariables::SummonSkillCostTicket)},
        {3, SKILL_STONE, "", SKILL_STONE_SUMMON_TEXT, CONFIRM_SKILL_STONES_TEXT, ReddotType::NONE,
         Costs(STORE_SIZES, SKILL_STONE_TICKET_ID, GameVariables::TopazId, SKILL_STONE_PRICES)},
        {4, PHANTOM, "", PHANTOM_SUMMON_TEXT, CONFIRM_PHANTOMS_TEXT, ReddotType::NONE,
         Costs(STORE_SIZES, PHANTOM_TICKET_ID, GameVariables::GachaPhantomCostId, COMPANION_PRICES)},
        {5, MONSTER_RELATIONSHIP, "", MONSTER_SUMMON_TEXT, TextId{}, ReddotType::NONE,
         Costs(STORE_SIZES, MONSTER_TICKET_ID, GameVariables::SummonMonsterRelationshipCostId,
               COMPANION_PRICES)},
        {6, BEAST_DEMON, "", BEAST_DEMON_SUMMON_TEXT, CONFIRM_BEAST_DEMONS_TEXT, ReddotType::NONE,
         Costs(BEAST_DEMON_SIZES, BEAST_DEMON_TICKET_ID)},
    };

    OrderedMap<SummonType, StoreSummonGachaData> byType;
    for (const StoreSummonGachaData& summon : summons) {
        byType.Add(summon.summonType, summon);
    }
    return byType;
}

}  // namespace

// The pointer leads into `costs`, so it holds only while that vector is neither changed nor
// destroyed.
const SummonCost* StoreSummonGachaData::CostBySummonAmount(int summonAmount) const {
    const auto found = std::ranges::find(costs, summonAmount, &SummonCost::summonAmount);
    return found == costs.end() ? nullptr : &*found;
}

const OrderedMap<SummonType, StoreSummonGachaData>& CommonGame::SummonGachaDataDic() {
    // A local static is initialised once, even when first calls overlap, so references and
    // pointers into the map stay good for later callers.
    static const auto SUMMONS = ListSummons();
    return SUMMONS;
}

bool CommonGame::IsCorrectSummonCost(SummonType summonType, int64_t costId) {
    const StoreSummonGachaData* summon = SummonGachaDataDic().Find(summonType);
    // Ticket-only sizes store `NO_REPLACEMENT`, which is -1, as their `replaceCostId`. Without the
    // test for a negative id, a `costId` of -1 would match them.
    return summon && costId >= 0 && std::ranges::any_of(summon->costs, [costId](const SummonCost& cost) {
               return cost.ticketId == costId || cost.replaceCostId == costId;
           });
}

}  // namespace ember
