/*
 * Shows one owned orb with its two crafted effects and the price of drawing them again, and runs
 * that craft from the click through a confirmation to the server's answer. Open stores the orb and
 * draws it before the panel is pushed; a click checks the orb and the price, and TryCrafting then
 * sends the request and updates the orb, the items and the rows. A second popup lists what an orb
 * of the same grade can draw, one row for each orb type. It must get its orb before its first tab
 * is chosen, because choosing a tab fills the list from that orb.
 */
#include "screens/orbs/UICraftingOrbPopup.h"

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/orbs/OrbActionPopups.h"
#include "screens/orbs/OrbStrike.h"
#include "screens/orbs/UICraftingOrbPopupSlot.h"
#include "screens/orbs/ViewOrbCraftingChanceInfo.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "tables/TableManager.h"
#include "tables/ports/SharedData.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::Orb;
using Player::OrbCache;

constexpr TextId LOCKED_TEXT{15057};
constexpr TextId CONFIRM_TEXT{15028};
constexpr TextId CRAFTED_TEXT{15029};
constexpr TextId REFUSED_TEXT{11375};
/// `Orb0` to `Orb7`.
constexpr int ORB_TYPE_COUNT = 8;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

// An effect id is the row's index. With 5 rows, id 4 gives the last one, while 5 and -1 give null,
// so callers can pass the id of an orb that has no crafted effect.
const vantel::OrbCraftingEffectData* EffectRow(int effectId) {
    const auto& rows = SharedData().orbCraftingEffectData;
    return effectId >= 0 && effectId < std::ssize(rows) ? &rows[effectId] : nullptr;
}

const vantel::OrbCraftingEffectWrapperData* WrapperRow(int wrapperId) {
    const auto& rows = SharedData().orbCraftingEffectWrapperData;
    return wrapperId >= 0 && wrapperId < std::ssize(rows) ? &rows[wrapperId] : nullptr;
}

}  // namespace

REGISTER_COMPONENT(UICraftingOrbPopup);
REGISTER_COMPONENT(UIOrbCraftingChanceInfoPopup);

void OrbActionPopups::OpenCraftingPopup(const std::shared_ptr<Player::OrbCache>& orb) {
    if (Ref<UICraftingOrbPopup> popup = UIManagedPanel::Get<UICraftingOrbPopup>()) {
        popup->Open(orb);
    }
}

void UICraftingOrbPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_selectOrbSlot", _selectOrbSlot);
    b("_imageCraftingCost", _imageCraftingCost);
    b("_textCraftingCost", _textCraftingCost);
    b("_activeEffectSlot", _activeEffectSlot);
    b("_deActiveEffectSlot", _deActiveEffectSlot);
    b.Handler("OnClickCreafting", &UICraftingOrbPopup::OnClickCreafting);
    b.Handler("OnInfoBtnClick", &UICraftingOrbPopup::OnInfoBtnClick);
}

// The orb is stored and drawn before the push, so ShowStatusBar already finds its price when the
// panel opens.
void UICraftingOrbPopup::Open(std::shared_ptr<Player::OrbCache> orbCache) {
    _orbCache = std::move(orbCache);
    Redraw();
    UIPanelStackManager::Instance().PushPanel(this);
}

// Needs a stored orb, since it reads the grade straight from it; ShowStatusBar and Redraw check
// for one first.
const vantel::OrbCraftingData* UICraftingOrbPopup::CraftingRow() const {
    return SharedData().orbCraftingData.Find(&vantel::OrbCraftingData::grade, _orbCache->Grade());
}

void UICraftingOrbPopup::Redraw() {
    if (!_orbCache) {
        return;
    }
    // An orb that left the list is drawn as it was last held.
    if (std::shared_ptr<OrbCache> current = Orb::FindOwned(_orbCache->OrbPkId())) {
        _orbCache = std::move(current);
    }
    _selectOrbSlot->SetOrb(*_orbCache, nullptr).SetActiveEquip(false);
    if (const vantel::OrbCraftingData* row = CraftingRow()) {
        _textCraftingCost->SetText(std::to_string(row->priceCurrencyAmount));
        if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(row->priceCurrencyId)) {
            ResourceManager::SetSprite(_imageCraftingCost, ResourceType::ATLAS_PUBLIC, item->ResName);
        }
    }
    _activeEffectSlot->CraftingSetUI(_orbCache->CraftedEquippedEffectId());
    _deActiveEffectSlot->CraftingSetUI(_orbCache->CraftedUnequippedEffectId());
    // Other panels use the status bar too, so a redraw behind one of them leaves it alone;
    // OnMaximize sets it again when this popup returns to the front.
    if (PopupStatusBar::IsInFront(*this)) {
        ShowStatusBar();
    }
}

// Checks the lock, then the price row, then the player's items, and stops at the first that fails.
// Nothing is sent or spent before the confirmation's left button is clicked.
void UICraftingOrbPopup::OnClickCreafting() {
    if (_orbCache->IsLocked()) {
        UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
        return;
    }
    const vantel::OrbCraftingData* row = CraftingRow();
    if (!row) {
        return;
    }
    if (!Items().CheckItemEnough(row->priceCurrencyId, row->priceCurrencyAmount)) {
        CommonUI::ShowLackOfResourceNotice(row->priceCurrencyId);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this] { Task<> craft = TryCrafting(); })});
}

Task<> UICraftingOrbPopup::TryCrafting() {
    // The lock lives in the coroutine's frame, so it holds through the wait for the server and
    // ends on every way out, the refusal included.
    const InputLock lock;
    // Redraw can put another object into _orbCache during the wait. This copy keeps the orb that
    // was sent alive and is the one updated afterwards.
    const std::shared_ptr<OrbCache> orb = _orbCache;
    // Copied by value, so the price taken after the answer is the one read before the request.
    const vantel::OrbCraftingData row = *CraftingRow();
    PlayOrbStrike(_selectOrbSlot->GetNode());
    const vantel::ResponseOrbCrafting res = co_await Orb::AsyncCraftingOrb({orb->OrbPkId()});
    // The empty check also guards front() below. Leaving here keeps the orb's effects and the
    // player's items as they were.
    if (!res.IsSuccess() || res.craftingResult.empty()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    const auto& crafted = res.craftingResult.front();
    orb->UpdateCreaftingData(crafted.craftedEquippedEffectId, crafted.craftedUnequippedEffectId);
    Items().UseItem(row.priceCurrencyId, row.priceCurrencyAmount, LogSourceType::orb_crafting);
    UINoticeManager::ShowDefaultNotice(CRAFTED_TEXT);
    // The answer may arrive when the popup already holds another orb object; its rows must not
    // flash for this craft. Redraw comes first, so that the flash plays over the new effects.
    if (_orbCache == orb) {
        Redraw();
        Flash(*_activeEffectSlot, crafted.craftedEquippedEffectId, _activeFlash);
        Flash(*_deActiveEffectSlot, crafted.craftedUnequippedEffectId, _deActiveFlash);
    }
}

// The row's earlier flash is dropped first, so two crafts in quick succession don't pile flashes
// on one row. An id without a row only clears the old flash.
void UICraftingOrbPopup::Flash(UICraftingOrbPopupSlot& slot, int effectId, Ref<Node>& held) {
    Node& root = *slot.FxRoot();
    CommonUI::DropFlashFx(root, held);
    if (const vantel::OrbCraftingEffectData* effect = EffectRow(effectId)) {
        held = CommonUI::FlashOnce(CommonUI::GetGradeColor(effect->grade, 1), root);
    }
}

void UICraftingOrbPopup::OnInfoBtnClick() {
    if (Ref<UIOrbCraftingChanceInfoPopup> popup = PushPanel<UIOrbCraftingChanceInfoPopup>()) {
        // The orb goes in before the tab is chosen: OnTabBtnClick refreshes the list at once, and
        // without an orb the list counts no rows. Tab 0 is the active effect.
        popup->SetOrb(_orbCache);
        popup->OnTabBtnClick(0);
    }
}

void UICraftingOrbPopup::ShowStatusBar() const {
    const vantel::OrbCraftingData* row = _orbCache ? CraftingRow() : nullptr;
    PopupStatusBar::ShowCurrency(*this, row ? row->priceCurrencyId : 0);
}

void UICraftingOrbPopup::OnOpen() {
    ShowStatusBar();
}

void UICraftingOrbPopup::OnMaximize() {
    ShowStatusBar();
}

void UICraftingOrbPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

void UIOrbCraftingChanceInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("SlotListView", SlotListView);
    b("_uITabButtons", _uITabButtons);
    b.Handler("OnTabBtnClick", &UIOrbCraftingChanceInfoPopup::OnTabBtnClick);
}

void UIOrbCraftingChanceInfoPopup::OnTabBtnClick(int index) {
    // The list is set up on the first tab choice and only once; it has to happen before the
    // Refresh and MoveTo below.
    if (!_isInitialized) {
        _isInitialized = true;
        SlotListView->Init<ViewOrbCraftingChanceInfo>(this, &UIOrbCraftingChanceInfoPopup::OnUpdateItem,
                                                      &UIOrbCraftingChanceInfoPopup::OnGetItemCount);
    }
    // Set before the refresh, because OnUpdateItem reads it to pick the effects of each row.
    curTabType = static_cast<TabType>(index);
    UITabButton::Choose(_uITabButtons, index);
    SlotListView->Refresh(true);
    if (_orbCache) {
        // Scrolls to the orb's own type as a share of the list: type 2 gives 2 / 8 = 0.25. Without
        // the cast to float, a division of whole numbers would give 0 for all eight types.
        SlotListView->MoveTo(static_cast<float>(_orbCache->OrbType()) / ORB_TYPE_COUNT);
    }
}

// Counting 0 rows without an orb also keeps OnUpdateItem from reading the grade of a null orb.
int UIOrbCraftingChanceInfoPopup::OnGetItemCount() const {
    return _orbCache ? ORB_TYPE_COUNT : 0;
}

void UIOrbCraftingChanceInfoPopup::OnUpdateItem(int index, ViewOrbCraftingChanceInfo& row) {
    // Rows are reused while scrolling, so the slots of the previous type are hidden before any
    // early return.
    for (const Ref<ViewOrbCraftingChanceSlot>& slot : row.Slots()) {
        slot->GetNode().SetActive(false);
    }
    const OrbCache* kind = nullptr;
    // The row's index is the orb type. The first orb with that type and the shown grade stands for
    // its kind and supplies the name and both wrapper ids.
    for (const auto& orb : *Orb::Orbs) {
        if (static_cast<int>(orb->OrbType()) == index && orb->Grade() == _orbCache->Grade()) {
            kind = orb.get();
            break;
        }
    }
    if (!kind) {
        return;
    }
    row.SetTextName(kind->Name());
    const int wrapperId = curTabType == TabType::Active ? kind->ActiveCraftingEffectWrapperId()
                                                        : kind->DeactiveCraftingEffectWrapperId();
    const vantel::OrbCraftingEffectWrapperData* wrapper = WrapperRow(wrapperId);
    if (!wrapper) {
        return;
    }
    const std::vector<Ref<ViewOrbCraftingChanceSlot>>& slots = row.Slots();
    // Stops at the shortest of the three: 5 effects with 4 rates and 6 slots fill 4 slots, and the
    // others stay hidden.
    for (size_t k = 0; k < wrapper->effectIds.size() && k < slots.size() && k < wrapper->rates.size(); ++k) {
        slots[k]->SetUI(wrapper->effectIds[k], wrapper->rates[k]);
        slots[k]->GetNode().SetActive(true);
    }
}

}  // namespace ember
