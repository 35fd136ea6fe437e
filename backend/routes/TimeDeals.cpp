#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Progress.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/json/Fields.h"
#include "sdk/cloud/time_deal/TimeDealRecords.h"
#include "tables/GameVariables.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

// The time deals: the rows of `timedealProductData`, by the operator's calendar and the server's clock. A row
// with sale times runs within them; one without runs for the Korean week, or for a Korean day when it resets
// daily, the daily rows taking turns by the parity of their sorting order, so that another day brings other
// offers. Each sells within its limit for the period of its reset, from its level on, paid here before its
// goods are mailed. A deal that would sell a counted currency for an uncounted one is not offered.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* PURCHASE_TAG = "time deal";
/// The most units of a deal without limit, as the popup offers them.
constexpr int UNLIMITED_UNITS = 99;
/// A deal paid by watching an ad costs no currency here.
constexpr int AD_ITEM = static_cast<int>(GameVariables::ADItemId);

const Schema SCHEMA{"time_deals", {R"(
    CREATE TABLE time_deal_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT
)"}};

struct TimeDealShop {
    static constexpr SqlPart PURCHASES{"time_deal_purchases"};
};

struct Sale {
    DateTime start;
    DateTime end;
};

bool IsEvenDay(DateTime koreanDayStart) {
    const auto dayNumber = static_cast<int64_t>((koreanDayStart - DateTime::MinValue()).TotalDays());
    return dayNumber % 2 == 0;
}

/// The sale that holds `now`, or none when the row is not on sale.
std::optional<Sale> SaleOf(const TimedealProductData& row, DateTime now) {
    if (!row.isService) {
        return std::nullopt;
    }
    const std::optional<DateTime> from = DateTime::TryParse(row.sellStartTimeIsoString);
    const std::optional<DateTime> until = DateTime::TryParse(row.sellEndTimeIsoString);
    if (from || until) {
        const Sale sale{.start = from.value_or(now), .end = until.value_or(DateTime::MaxValue())};
        return sale.start <= now && now < sale.end ? std::optional(sale) : std::nullopt;
    }
    if (row.sellType != ResetType::Daily) {
        const DateTime weekStart = Contenders::KoreanWeekStart(now);
        return Sale{.start = weekStart, .end = weekStart + TimeSpan::FromDays(7)};
    }
    const DateTime today = Contenders::KoreanDayStart(now);
    if (IsEvenDay(today) != (row.sortingOrder % 2 == 0)) {
        return std::nullopt;
    }
    return Sale{.start = today, .end = today + TimeSpan::FromDays(1)};
}

int PurchasedNow(Context& context, int characterId, const TimedealProductData& row) {
    return Contenders::PurchasedInPeriod<TimeDealShop>(context, characterId, row.id, row.sellType);
}

TimeDealProductDto ProductOf(Context& context, int characterId, const TimedealProductData& row,
                             const Sale& sale) {
    TimeDealProductDto dto;
    dto.id = row.id;
    dto.nameLmk = row.nameLmk;
    dto.priceCurrencyId = row.priceCurrencyId;
    dto.priceCurrencyAmount = row.priceCurrencyAmount;
    dto.sellStartTimeIsoString = Contenders::KoreanTimeText(sale.start);
    dto.sellEndTimeIsoString = Contenders::KoreanTimeText(sale.end);
    dto.sellType = row.sellType;
    dto.sellCount = row.sellCount;
    dto.currentPurchasedCount = PurchasedNow(context, characterId, row);
    for (const int bundle : row.mailBundleIds) {
        std::ranges::copy(Contenders::BundleItems(context, bundle), std::back_inserter(dto.mailBundles));
    }
    dto.minLevel = row.minLevel;
    dto.localizedNames = row.localizedNames;
    dto.tag = row.tag;
    dto.localizedTabNames = row.localizedTabNames;
    dto.quantityPerPurchase = UNLIMITED_UNITS;
    dto.worthValue = row.worthValue;
    return dto;
}

/// An ad pays for the unit that the deal's limit allows; any other price that the server does not count buys
/// no counted currency.
bool IsSoldFor(Context& context, const TimedealProductData& row) {
    return row.priceCurrencyId == AD_ITEM ||
           Currencies::IsSoldFor(context, {row.priceCurrencyId, row.priceCurrencyAmount},
                                 Currencies::GoodsOf(context, row.mailBundleIds));
}

ResponseGetTimeDealProduct GetPurchasable(Call& call) {
    ResponseGetTimeDealProduct answer;
    for (const TimedealProductData& row : call.Shared().timedealProductData) {
        if (!IsSoldFor(call, row)) {
            continue;
        }
        if (const std::optional<Sale> sale = SaleOf(row, call.now)) {
            answer.products.push_back(ProductOf(call, call.characterId, row, *sale));
        }
    }
    std::ranges::stable_sort(answer.products, {}, [&](const TimeDealProductDto& product) {
        return call.Shared().timedealProductData.Find(&TimedealProductData::id, product.id)->sortingOrder;
    });
    return answer;
}

/// The units that a period sells, or none for a deal without limit, which only the popup's most limits.
std::optional<int> LimitOf(const TimedealProductData& row) {
    if (!IsCountedLimit(row.sellType)) {
        return std::nullopt;
    }
    return row.sellCount;
}

ResponsePurchaseTimeDealProduct Purchase(Call& call, const Contenders::PurchaseBody& body) {
    const TimedealProductData* row =
        call.Shared().timedealProductData.Find(&TimedealProductData::id, body.productId);
    if (!row || !SaleOf(*row, call.now) || !IsSoldFor(call, *row)) {
        throw Refusal::ByRule("The time deal is not on sale");
    }
    Progress::RequireLevel(call, call.characterId, row->minLevel);
    Require(body.count >= 1 && body.count <= UNLIMITED_UNITS, "a purchase of one to the popup's most");
    Contenders::PeriodPurchases<TimeDealShop> purchases(call, call.characterId, row->id, row->sellType);
    // An ad pays for one unit only.
    if (!purchases.Allows(body.count, LimitOf(*row)) || (row->priceCurrencyId == AD_ITEM && body.count > 1)) {
        throw Refusal::ByRule("The time deal's limit is reached");
    }
    if (row->priceCurrencyId != AD_ITEM) {
        Currencies::Spend(call, call.characterId, row->priceCurrencyId,
                          int64_t{row->priceCurrencyAmount} * body.count);
    }
    purchases.Add(call, body.count);
    for (const int bundle : row->mailBundleIds) {
        Contenders::MailBundle(call, call.characterId, bundle, PURCHASE_TAG, body.count, row->nameLmk);
    }
    return {};
}

const Route ROUTES[] = {
    {GET, "/timedeal/{character}/purchasable", Access::OwnCharacter, GetPurchasable},
    {POST, "/timedeal/{character}/purchase/shop", Access::OwnCharacter, Purchase},
};

}  // namespace
}  // namespace ember::backend
