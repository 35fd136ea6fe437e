/*
 * Reacts to a shortage of an item with a store offer for certain gems or a plain notice for the
 * rest.
 */
#include "tables/wording/LackOfResource.h"

#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/StoreOffers.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Lookup.h"
#include "ui/notices/UINoticeManager.h"

namespace ember::CommonUI {

namespace {

constexpr TextId NOT_ENOUGH_TEXT{9546};

}  // namespace

void ShowLackOfResourceNotice(int64_t itemId, bool isAuto) {
    // An id without a row ends here, before the gem checks, so it brings neither offer nor notice.
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(itemId);
    if (!item) {
        return;
    }

    // With isAuto set, both store branches are skipped and gems too get the plain notice, so a
    // repeating action does not bring up the store each time.
    if (!isAuto && (itemId == GameVariables::BlueGemItemId || itemId == GameVariables::GemItemId)) {
        OfferCurrencyStore(itemId);
    } else if (!isAuto && itemId == GameVariables::DemonGemItemId) {
        OfferRedGemProducts(itemId);
    } else {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(NOT_ENOUGH_TEXT, Highlighted(NameOf(item))));
    }
}

}  // namespace ember::CommonUI
