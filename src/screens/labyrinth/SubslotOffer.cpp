/*
 * Sells the sub-slots one at a time, in table order. NextSubslotRow finds the row whose price
 * applies, OfferSubslot shows that price and hands the confirmed row to its callback, and
 * BuySubslot asks the server and then takes the price from the local items.
 */
#include "screens/labyrinth/SubslotOffer.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "player/UserInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/rules/items/ItemRules.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/LackOfResource.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId SUBSLOT_PRICE_TEXT{22031};

}  // namespace

const vantel::DemonTownLabyrinthExpeditionSubslotData* NextSubslotRow() {
    const vantel::Table<vantel::DemonTownLabyrinthExpeditionSubslotData>& rows =
        SharedData().demonTownLabyrinthExpeditionSubslotData;
    // The smaller of the maximum and the table size decides: a maximum of 5 with 3 rows gives a
    // last index of 2, so 3 open sub-slots leave no row.
    const int last = std::min(*Player::Labyrinth::MaxSubslotCount, static_cast<int>(rows.size())) - 1;
    const int opened = *Player::Labyrinth::OpenedSubslotCount;
    // With every sub-slot open there is nothing left to buy, however many views the screen has.
    if (last < 0 || opened > last) {
        return nullptr;
    }
    // The count of open sub-slots is the index of the next row: 2 open gives the third row. A
    // negative count reads as 0.
    return &rows[static_cast<size_t>(std::max(opened, 0))];
}

void OfferSubslot(const vantel::DemonTownLabyrinthExpeditionSubslotData& row,
                  std::function<void(const vantel::DemonTownLabyrinthExpeditionSubslotData&)> buy) {
    const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row.currencyKey);
    if (!item) {
        return;
    }
    UIConfirmPopupManager::CreateCostConfirmPopup(
        Localization::Dev(SUBSLOT_PRICE_TEXT), item->ResName, Decimal(row.currencyAmount),
        [row, buy = std::move(buy)] {
            // Checked on confirmation, since the balance can change while the popup is open.
            if (!UserInfoManager::Instance().Items().CheckItemEnough(row.currencyKey,
                                                                     Decimal(row.currencyAmount))) {
                CommonUI::ShowLackOfResourceNotice(row.currencyKey);
                return;
            }
            buy(row);
        });
}

// The row is taken by value so that the coroutine still has it after the wait.
Task<bool> BuySubslot(vantel::DemonTownLabyrinthExpeditionSubslotData row) {
    const vantel::ResponseGetLabyrinthGateAll answer =
        co_await Player::Labyrinth::AsyncDemonTownLabyrinthSubslotOpen(true);
    if (!answer.IsSuccess()) {
        co_return false;
    }
    UserInfoManager::Instance().Items().UseItem(row.currencyKey, Decimal(row.currencyAmount),
                                                LogSourceType::demon_town_labyrinth_sub_soul_slot);
    co_return true;
}

}  // namespace ember
