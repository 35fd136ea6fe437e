#include <algorithm>

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/common/Progress.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "sdk/cloud/content_shop/ContentShopRecords.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

// The content shops sell the rows of `contentShopProductData`, each within its sale window and its limit for
// the period of its reset type, from its level on, and send what was bought by mail. A row that would sell a
// counted currency for an uncounted one is not on sale.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

/// The confirm popup offers no more than the limit, and a product without one no more than this.
constexpr int MAX_UNITS = 999;
constexpr const char* PURCHASE_TAG = "content shop purchase";

const Schema SCHEMA{"content_shop", {R"(
    CREATE TABLE content_shop_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        product INTEGER NOT NULL,
        period INTEGER NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (character, product)
    ) STRICT
)"}};

struct PurchaseBody {
    int shopType = 0;
    int productId = 0;
    int count = 0;

    void Describe(Fields& f) {
        f.Required("shopType", shopType);
        f.Required("productId", productId);
        f.Required("count", count);
    }
};

bool IsLimited(const ContentShopProductData& product) {
    return product.purchaseResetType != ResetType::None;
}

struct ContentShop {
    static constexpr SqlPart PURCHASES{"content_shop_purchases"};
};

int PurchasedNow(Context& context, int characterId, const ContentShopProductData& product) {
    return Contenders::PurchasedInPeriod<ContentShop>(context, characterId, product.id,
                                                      product.purchaseResetType);
}

bool IsSoldOut(Context& context, int characterId, const ContentShopProductData& product) {
    return IsLimited(product) && PurchasedNow(context, characterId, product) >= product.maxPurchaseCount;
}

/// A product whose goods hold a counted currency for a price that is not counted is never on sale.
bool IsSoldFor(Context& context, const ContentShopProductData& product) {
    return Currencies::IsSoldFor(context, {product.costKey, product.costValue},
                                 Contenders::BundleItems(context, product.mailBundleId));
}

bool IsOnSale(Context& context, const ContentShopProductData& product) {
    const DateTime now = context.now;
    const auto after = [&](const std::string& text) { return text.empty() || DateTime::Parse(text) <= now; };
    const auto before = [&](const std::string& text) { return text.empty() || now <= DateTime::Parse(text); };
    return product.isService && IsSoldFor(context, product) && after(product.sellStartTimeIsoString) &&
           before(product.sellEndTimeIsoString);
}

ContentShopProductDto ProductOf(Context& context, int characterId, const ContentShopProductData& product) {
    return {.id = product.id,
            .costKey = product.costKey,
            .costValue = product.costValue,
            .isService = product.isService && IsSoldFor(context, product),
            .purchaseResetType = static_cast<int>(product.purchaseResetType),
            .maxPurchaseCount = product.maxPurchaseCount,
            .mailBundleId = product.mailBundleId,
            .minLevel = product.minLevel,
            .sortingOrder = product.sortingOrder,
            .shopType = static_cast<int>(product.shopType),
            .nameLmk = product.nameLmk,
            .sellStartTimeIsoString = product.sellStartTimeIsoString,
            .sellEndTimeIsoString = product.sellEndTimeIsoString,
            .currentPurChaseCount = PurchasedNow(context, characterId, product),
            .mailBundles = Contenders::BundleItems(context, product.mailBundleId),
            .shopProductType = static_cast<int>(product.shopProductType),
            .conditionId = product.conditionId,
            .isLastStepUp = product.isLastStepUp,
            .worthValue = product.worthValue};
}

ResponseGetContentShopProduct GetProducts(Call& call) {
    const int shopType = call.QueryInt("shopType");
    std::vector<const ContentShopProductData*> products;
    for (const ContentShopProductData& product : call.Shared().contentShopProductData) {
        if (static_cast<int>(product.shopType) == shopType) {
            products.push_back(&product);
        }
    }
    std::ranges::stable_sort(products, {}, &ContentShopProductData::sortingOrder);
    ResponseGetContentShopProduct answer;
    for (const ContentShopProductData* product : products) {
        answer.purchasableProducts.push_back(ProductOf(call, call.characterId, *product));
    }
    return answer;
}

const ContentShopProductData& ProductFor(Call& call, const PurchaseBody& body) {
    const ContentShopProductData* product =
        call.Shared().contentShopProductData.Find(&ContentShopProductData::id, body.productId);
    if (!product || static_cast<int>(product->shopType) != body.shopType) {
        throw Refusal::ByRule("The shop has no such product");
    }
    return *product;
}

/// A step of a series is sold only once the step before it is sold out.
void RequireStepOpen(Call& call, const ContentShopProductData& product) {
    if (product.shopProductType == ShopProductType::Normal || product.conditionId < 0) {
        return;
    }
    const ContentShopProductData* before =
        call.Shared().contentShopProductData.Find(&ContentShopProductData::id, product.conditionId);
    if (!before || !IsSoldOut(call, call.characterId, *before)) {
        throw Refusal::ByRule("The step before is not sold out");
    }
}

bool IsGuidePack(const ContentShopProductData& product) {
    return product.shopType >= ShopType::NewUserEvent1 && product.shopType <= ShopType::NewUserEvent7;
}

/// A mail is titled by the product's name. A pack of the new player guide is named by its day and place
/// ("Day {0} Pack {1}"), which a mail's title cannot fill in, so it is titled by the guide's own name;
/// without that row, it reads as a delivery.
TextId MailTitleOf(Call& call, const ContentShopProductData& product) {
    if (!IsGuidePack(product)) {
        return product.nameLmk;
    }
    const auto* guide = call.Shared().contentsOpenInfo.Find(
        &ContentsOpenInfo::id, static_cast<int>(ContentsOpenType::NEW_USER_GUIDE_EVENT));
    return guide ? guide->nameLmk : TextId{};
}

ResponseBase Purchase(Call& call, const PurchaseBody& body) {
    Require(body.count > 0 && body.count <= MAX_UNITS, "The count is out of range");
    const ContentShopProductData& product = ProductFor(call, body);
    if (!IsOnSale(call, product)) {
        throw Refusal::ByRule("The product is not on sale");
    }
    Progress::RequireLevel(call, call.characterId, product.minLevel);
    RequireStepOpen(call, product);
    Contenders::PeriodPurchases<ContentShop> purchases(call, call.characterId, product.id,
                                                       product.purchaseResetType);
    if (!purchases.Allows(body.count,
                          IsLimited(product) ? std::optional(product.maxPurchaseCount) : std::nullopt)) {
        throw Refusal::ByRule("The product's limit is reached");
    }
    Currencies::Spend(call, call.characterId, product.costKey, int64_t{product.costValue} * body.count);
    purchases.Add(call, body.count);
    Contenders::MailBundle(call, call.characterId, product.mailBundleId, PURCHASE_TAG, body.count,
                           MailTitleOf(call, product));
    return {};
}

const Route ROUTES[] = {
    {GET, "/content-shop/{character}/product", Access::OwnCharacter, GetProducts},
    {POST, "/content-shop/{character}/product/purchase", Access::OwnCharacter, Purchase},
};

}  // namespace
}  // namespace ember::backend
