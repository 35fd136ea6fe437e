/*
 * Answers a shortage of a currency with a two-button popup, whose left button opens the shop that
 * fits the currency. Both public functions lead to that same popup.
 */
#include "screens/store/RedGemShortCut.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "player/ports/StoreScreens.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/ports/StoreOffers.h"
#include "tables/rows/ItemRows.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId GO_TO_STORE_TEXT{11767};

void OpenStoreOf(int64_t currencyId, TextId name) {
    // Demon gems have a shop of their own; for every other currency the gem store opens, whatever
    // the id.
    if (currencyId == GameVariables::DemonGemItemId) {
        OpenDemonGemShop(name);
    } else {
        OpenGemStore();
    }
}

}  // namespace

void CommonGame::ShowShortCutToRedGemProductOnNotEnoughCurrency(int64_t currencyId) {
    const ItemInfoData* currency = TableManager::ItemInfoTable().GetValue(currencyId);
    // An id without an item row has no name to show, so it is logged and no popup appears.
    if (!currency) {
        DebugWrapper::LogErrorFormat("미확인 아이템 출력 요구 - {0}", currencyId);
        return;
    }

    const std::string name = Localization::Dev(currency->Name);
    const TextId nameId = currency->Name;
    // The button is pressed after this function has returned, so the lambda holds copies of the id
    // and the name's text id, not references to locals.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(GO_TO_STORE_TEXT, name, name), BtnType::TWO_BTN,
        {.onLeftClick = [currencyId, nameId] { OpenStoreOf(currencyId, nameId); }});
}

void OfferRedGemProducts(int64_t itemId) {
    CommonGame::ShowShortCutToRedGemProductOnNotEnoughCurrency(itemId);
}

}  // namespace ember
