#include <algorithm>
#include <set>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Integrated.h"
#include "backend/common/Rewards.h"
#include "backend/framework/Call.h"
#include "backend/framework/Listener.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "backend/routes/Orbs.h"
#include "engine/base/Random.h"
#include "engine/json/Json.h"
#include "sdk/cloud/alchemy/AlchemyRecords.h"
#include "tables/shared/AlchemyRows.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/MailType.h"

// Alchemy: recipes crafted some times at once, each production by its recipe's rows, with a chance of a great
// success, within the recipe's limit for its period.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// A new character's alchemy level.
constexpr int FIRST_LEVEL = 1;
/// The most productions in one call; far above any recipe's limit.
constexpr int MAX_QUANTITY = 1000;
/// Korean time leads universal time by this much, and its midnight starts every period.
constexpr TimeSpan KOREAN_OFFSET = TimeSpan::FromHours(9);
constexpr int64_t DAYS_PER_WEEK = 7;
constexpr int MONTHS_PER_YEAR = 12;
/// A recipe without a period has one that never ends.
constexpr int64_t NO_PERIOD = 0;

const Schema SCHEMA{"alchemies", {R"(
    CREATE TABLE alchemists (
        character INTEGER PRIMARY KEY REFERENCES characters,
        level INTEGER NOT NULL,
        exp REAL NOT NULL
    ) STRICT;
    CREATE TABLE alchemy_counts (
        character INTEGER NOT NULL REFERENCES characters,
        recipe INTEGER NOT NULL,
        period INTEGER NOT NULL,
        quantity INTEGER NOT NULL,
        PRIMARY KEY (character, recipe)
    ) STRICT
)"}};

struct CraftBody {
    int alchemyId = 0;
    int quantity = 0;
    std::vector<int> orbPkIds;
    std::vector<int> carriageIds;

    void Describe(Fields& f) {
        f.Required("alchemyId", alchemyId);
        f.Required("quantity", quantity);
        f.Required("orbPkIds", orbPkIds);
        f.Required("carriageIds", carriageIds);
    }
};

int64_t KoreanDayNumber(DateTime utc) {
    return (utc + KOREAN_OFFSET).Ticks() / TimeSpan::TICKS_PER_DAY;
}

/// The period of a recipe's count at a moment: its Korean day, week (from Sunday) or month.
int64_t PeriodOf(ResetType reset, DateTime now) {
    const DateTime korean = now + KOREAN_OFFSET;
    switch (reset) {
        case ResetType::Daily:
            return KoreanDayNumber(now);
        case ResetType::Weekly:
            // Weeks were once numbered from Monday, the calendar's first day. A week keeps the number of the
            // six days after its Sunday, so that the counts already kept stay in their weeks.
            return KoreanDayNumber(Contenders::KoreanWeekStart(now)) / DAYS_PER_WEEK + 1;
        case ResetType::Montly:
            return static_cast<int64_t>(korean.Year()) * MONTHS_PER_YEAR + korean.Month();
        default:
            return NO_PERIOD;
    }
}

int CountOf(Context& context, int characterId, const AlchemyData& recipe) {
    const std::optional<Row> row = context.db.First(
        "SELECT * FROM alchemy_counts WHERE character = ? AND recipe = ?", {characterId, recipe.id});
    if (!row || row->Int64("period") != PeriodOf(recipe.resetType, context.now)) {
        return 0;
    }
    return row->Int("quantity");
}

ResponseGetMyAlchemy AlchemyOf(Context& context, int characterId) {
    ResponseGetMyAlchemy answer;
    answer.level = FIRST_LEVEL;
    if (const std::optional<Row> row =
            context.db.First("SELECT * FROM alchemists WHERE character = ?", {characterId})) {
        answer.level = row->Int("level");
        answer.exp = row->Real("exp");
    }
    for (const AlchemyData& recipe : context.Shared().alchemyData) {
        if (const int count = CountOf(context, characterId, recipe); count > 0) {
            answer.alchemyData.push_back({.id = recipe.id, .currQuantity = count});
        }
    }
    return answer;
}

/// Whether the recipe may make what it makes. A price of which the server holds nothing (an orb, a currency
/// that it counts) was never seen earned, so it makes none of a currency that the server counts; one thing
/// that it holds bounds the crafts, whatever else the recipe takes. Free crafts are the table's to give.
bool IsSoldFor(Context& context, const AlchemyData& recipe) {
    const std::vector<MailBundleDto> materials =
        Contenders::BundleItems(context, recipe.materialMailBundleId);
    const std::vector<MailBundleDto> goods =
        Currencies::GoodsOf(context, {recipe.resultMailBundleId, recipe.greatSuccessMailBundleId});
    return materials.empty() || std::ranges::any_of(materials, [&](const MailBundleDto& material) {
               return static_cast<MailType>(material.mailType) != MailType::Normal ||
                      Currencies::IsSoldFor(context, {material.itemId, material.itemCount}, goods);
           });
}

/// Takes what `quantity` productions consume: the items, and the orbs named, each of the kind the bundle
/// asks for and neither set nor locked.
void TakeMaterials(Call& call, const AlchemyData& recipe, const CraftBody& body) {
    std::vector<int> orbIds;
    for (const MailBundleDto& material : Contenders::BundleItems(call, recipe.materialMailBundleId)) {
        const int64_t count = material.itemCount * body.quantity;
        switch (static_cast<MailType>(material.mailType)) {
            case MailType::Normal:
                Currencies::Spend(call, call.characterId, material.itemId, count);
                break;
            case MailType::Orb:
                orbIds.insert(orbIds.end(), static_cast<size_t>(count), material.itemId);
                break;
            default:
                throw Refusal::ByRule("The recipe asks for what alchemy cannot take");
        }
    }
    Require(body.carriageIds.empty(), "The recipe takes no carriages");
    Require(body.orbPkIds.size() == orbIds.size(), "The orbs do not match the recipe");
    Require(std::set(body.orbPkIds.begin(), body.orbPkIds.end()).size() == body.orbPkIds.size(),
            "An orb is named twice");
    std::vector<int> named;
    for (const int orbPkId : body.orbPkIds) {
        named.push_back(Orbs::FreeOrb(call, call.characterId, orbPkId).orbId);
    }
    std::ranges::sort(named);
    std::ranges::sort(orbIds);
    if (named != orbIds) {
        throw Refusal::ByRule("The orbs do not match the recipe");
    }
    for (const int orbPkId : body.orbPkIds) {
        Orbs::Remove(call, call.characterId, orbPkId);
    }
}

void AddBundles(std::vector<MailBundleDto>& crafted, const std::vector<MailBundleDto>& bundles) {
    for (const MailBundleDto& bundle : bundles) {
        const auto same = std::ranges::find_if(crafted, [&](const MailBundleDto& made) {
            return made.mailType == bundle.mailType && made.itemId == bundle.itemId;
        });
        if (same != crafted.end()) {
            same->itemCount += bundle.itemCount;
        } else {
            crafted.push_back(bundle);
        }
    }
}

void GainExp(Call& call, double gained) {
    ResponseGetMyAlchemy state = AlchemyOf(call, call.characterId);
    state.exp += gained;
    for (const AlchemyLevelData& row : call.Shared().alchemyLevelData) {
        if (row.level != state.level || row.isMaxLevel || row.needExpForNextLevel <= 0 ||
            state.exp < row.needExpForNextLevel) {
            continue;
        }
        state.exp -= row.needExpForNextLevel;
        ++state.level;
    }
    call.db.Run("REPLACE INTO alchemists VALUES (?, ?, ?)", {call.characterId, state.level, state.exp});
}

ResponseGetMyAlchemy Get(Call& call) {
    return AlchemyOf(call, call.characterId);
}

ResponseAlchemyCraft Craft(Call& call, const CraftBody& body) {
    Require(body.quantity > 0 && body.quantity <= MAX_QUANTITY, "The quantity is out of range");
    const AlchemyData* recipe = call.Shared().alchemyData.Find(&AlchemyData::id, body.alchemyId);
    if (!recipe || !recipe->enable) {
        throw Refusal::ByRule("No such recipe");
    }
    if (AlchemyOf(call, call.characterId).level < recipe->minAlchemyLevel) {
        throw Refusal::ByRule("The alchemy level is too low");
    }
    const int made = CountOf(call, call.characterId, *recipe);
    if (recipe->resetType != ResetType::None && made + body.quantity > recipe->maxProduceCount) {
        throw Refusal::ByRule("The recipe's limit is reached");
    }
    if (!IsSoldFor(call, *recipe)) {
        throw Refusal::ByRule("The recipe makes what the server counts from what it does not");
    }
    TakeMaterials(call, *recipe, body);

    // Each production gives its bundle once, as the game shows it; the recipe's quantity per production is
    // only the most productions that the game asks for at once.
    ResponseAlchemyCraft answer;
    for (int k = 0; k < body.quantity; ++k) {
        const bool great = call.random.NextDouble() < recipe->greatSuccessRate;
        answer.greatSuccessCount += great ? 1 : 0;
        AddBundles(answer.craftedBundles,
                   Contenders::BundleItems(
                       call, great ? recipe->greatSuccessMailBundleId : recipe->resultMailBundleId));
    }
    // The game adds ordinary items itself, and the server counts those that it keeps as the game does.
    AnnounceRewards(call, call.characterId, answer.craftedBundles);
    call.db.Run("REPLACE INTO alchemy_counts VALUES (?, ?, ?, ?)",
                {call.characterId, recipe->id, PeriodOf(recipe->resetType, call.now), made + body.quantity});
    GainExp(call, recipe->obtainExp * body.quantity);
    return answer;
}

void AddAlchemy(Context& context, const IntegratedLoad& load) {
    load.answer.alchemy = JsonValue(AlchemyOf(context, load.characterId));
}

const Listener<IntegratedLoad> ON_LOAD{AddAlchemy};

const Route ROUTES[] = {
    {GET, "/alchemy/{character}", Access::OwnCharacter, Get},
    {POST, "/alchemy/{character}/craft", Access::OwnCharacter, Craft},
};

}  // namespace
}  // namespace ember::backend
