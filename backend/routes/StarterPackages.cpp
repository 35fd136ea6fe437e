#include "backend/routes/StarterPackages.h"

#include "backend/common/Contenders.h"
#include "backend/common/Currencies.h"
#include "backend/framework/Call.h"
#include "backend/framework/Route.h"
#include "backend/framework/Schema.h"
#include "engine/json/Fields.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/ShopRows.h"

// The starter packages of `starterPackageData`, bought once each for the row's price currency: the price is
// taken here and the row's rewards are mailed. The store sells the same packages for money, against a
// purchase that the game opens here first and then reports as a grant.

namespace ember::backend {
namespace {

using namespace vantel;
using enum HttpMethod;

constexpr const char* PURCHASE_TAG = "starter package";
/// A package is sold once, so a purchase is of one.
constexpr int ONE_PACKAGE = 1;

const Schema SCHEMA{"starter_packages", {R"(
    CREATE TABLE starter_package_purchases (
        character INTEGER NOT NULL REFERENCES characters,
        package INTEGER NOT NULL,
        at INTEGER NOT NULL,
        PRIMARY KEY (character, package)
    ) STRICT
)"}};

bool IsBought(Context& context, int characterId, int packageId) {
    return context.db
        .First("SELECT package FROM starter_package_purchases WHERE character = ? AND package = ?",
               {characterId, packageId})
        .has_value();
}

/// Every package that the row waits for must have been bought first.
bool MayBuy(Context& context, int characterId, const StarterPackageData& row) {
    for (const int earlier : row.purchasePackageCondition) {
        if (!IsBought(context, characterId, earlier)) {
            return false;
        }
    }
    return !IsBought(context, characterId, row.id);
}

const StarterPackageData& ForSale(Context& context, int characterId, int packageId) {
    const StarterPackageData* row =
        context.Shared().starterPackageData.Find(&StarterPackageData::id, packageId);
    if (!row || !row->isService) {
        throw Refusal::ByRule("No such starter package is sold");
    }
    if (!MayBuy(context, characterId, *row)) {
        throw Refusal::ByRule("The starter package is not for sale to the character");
    }
    return *row;
}

void Deliver(Context& context, int characterId, const StarterPackageData& row) {
    context.db.Run("INSERT INTO starter_package_purchases VALUES (?, ?, ?)",
                   {characterId, row.id, context.now});
    Contenders::MailBundle(context, characterId, row.rewardMailBundleId, PURCHASE_TAG, ONE_PACKAGE,
                           row.nameLmk);
}

ResponseBase Purchase(Call& call, const Contenders::PurchaseBody& body) {
    Require(body.count == ONE_PACKAGE, "a purchase of one package");
    const StarterPackageData& row = ForSale(call, call.characterId, body.productId);
    if (row.priceAmount > 0) {
        Currencies::Spend(call, call.characterId, row.priceId, row.priceAmount);
    }
    Deliver(call, call.characterId, row);
    return {};
}

const Route ROUTES[] = {
    {POST, "/starter-package/{character}/purchase", Access::OwnCharacter, Purchase},
};

}  // namespace

void StarterPackages::GrantBought(Context& context, int characterId, int packageId) {
    Deliver(context, characterId, ForSale(context, characterId, packageId));
}

void StarterPackages::RequireForSale(Context& context, int characterId, int packageId) {
    ForSale(context, characterId, packageId);
}

}  // namespace ember::backend
