/*
 * Carries the shared flow of a popup that works on one picked piece. A tap on the slot opens the
 * picker, whose answer sets SelectedDBKey and calls the derived popup's RefreshUI; Redraw takes
 * the same way without a reset. ShowSelection and ShowStats both read that key, where 0 means that
 * nothing is picked. UploadWithLock and OnUploaded enclose an upload with the input lock and pass
 * the result on to AfterUpload.
 */
#include "screens/equipment/UIEquipmentPickPopup.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/equipment/UIEquipmentListPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/NameTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr const char* UNKNOWN_PROBLEM_LOG = "알 수 없는 문제 발생";
constexpr const char* SLOT_EFFECT = "UI_Fx_Universal_Loop3";
const Color SLOT_EFFECT_COLOR{1, 1, 1, 1};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

void UIEquipmentPickPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EquipmentSlot", EquipmentSlot);
    b("MaterialSlot", MaterialSlot);
    b("NameText", NameText);
    b("StatDescListView", StatDescListView);
    b("EmptyStatTextObj", EmptyStatTextObj);
    b("CostImage", CostImage);
    b("CostText", CostText);
}

void UIEquipmentPickPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    StatDescListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIEquipmentPickPopup::OnUpdateStat,
                                                         &UIEquipmentPickPopup::StatLineCount);
}

// Without a pick the slot shows the empty weapon form and the name line shows `noPieceText`. A key
// whose piece can't be found is only logged, and slot and name stay as they were. A tap opens the
// picker in both drawn forms.
void UIEquipmentPickPopup::ShowSelection(TextId noPieceText, bool reset) {
    const auto onClick = [this](UIEquipmentSlot&) { OnEquipmentSlotClick(); };
    if (SelectedDBKey != 0) {
        if (const UserEquipmentInfo* piece = User().Equipment().GetEquipment(SelectedDBKey)) {
            EquipmentSlot->SetUI(piece->DBKey, piece->ItemId, piece->Upgrade, /*isEquipped=*/false, onClick,
                                 nullptr, 0);
            CommonUI::SetItemName(NameText, piece->ItemId, piece->Upgrade);
        } else {
            DebugWrapper::LogError(UNKNOWN_PROBLEM_LOG);
        }
    } else {
        EquipmentSlot->SetDefaultUI(ItemType::WEAPON, onClick);
        NameText->SetText(Localization::Dev(noPieceText));
    }
    ShowSlotGlow(reset);
}

void UIEquipmentPickPopup::ShowSlotGlow(bool restart) {
    // The glow counts as playing only while it exists, still hangs under this slot and is switched
    // on itself. If one of these fails, a new one is added even without `restart`.
    const bool isPlaying = slotFx && slotFx->Parent() == &EquipmentSlot->GetNode() && slotFx->ActiveSelf();
    if (isPlaying && !restart) {
        return;
    }
    if (slotFx) {
        // The old glow is switched off before its reference is replaced, so that two never show on
        // the slot together.
        slotFx->SetActive(false);
    }
    slotFx = CommonUI::AddRectangeFx(SLOT_EFFECT, SLOT_EFFECT_COLOR, &EquipmentSlot->GetNode());
}

// No pick, or a piece that is gone, gives an empty description, which clears the rows and brings
// up the empty text. AdjustStats has to run before the refresh, because the rows are drawn from
// `desc`.
void UIEquipmentPickPopup::ShowStats(bool reset) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(SelectedDBKey);
    desc = piece && SelectedDBKey != 0
               ? CommonGame::GetEquipmentStatDesc(User(), piece->ItemId, piece->DBKey, piece->Upgrade,
                                                  EquipmentOwnerType::PLAYER)
               : EquipmentStatDesc{};
    AdjustStats(desc);
    StatDescListView->Refresh(reset);
    EmptyStatTextObj->SetActive(desc.sortedStatList.empty());
}

void UIEquipmentPickPopup::AdjustStats(EquipmentStatDesc& /*stats*/) const {}

void UIEquipmentPickPopup::ShowMaterial(int64_t itemId) {
    shownMaterialId = itemId;
    const Decimal held = User().Items().GetItemCount(itemId);
    MaterialSlot->SetUI(itemId, held, nullptr);
    MaterialSlot->SetCountText(held, 1);
}

void UIEquipmentPickPopup::Redraw() {
    RefreshUI(false);
}

// Both lambdas hold a plain `this`, so the popup must live as long as the picker can call them.
// The picker calls back before it closes, so RefreshUI runs while the picker is still open.
void UIEquipmentPickPopup::OnEquipmentSlotClick() {
    const Ref<UIEquipmentListPopup> picker = PushPanel<UIEquipmentListPopup>();
    if (!picker) {
        return;
    }
    picker->SetUI([this](const UserEquipmentInfo& piece) { return Offers(piece); },
                  [this](UIEquipmentSlot& slot) {
                      SelectedDBKey = slot.DBKey();
                      RefreshUI(true);
                  });
}

void UIEquipmentPickPopup::UploadWithLock(bool showLoading) {
    // The lock is taken before the upload starts: if the answer came from within SaveAll, a lock
    // taken afterwards would have nothing left to release it.
    uploadLock.emplace(showLoading);
    // Without the manager no upload would ever answer, and the lock would stay.
    if (!SaveLoadManager::Find()) {
        OnUploaded(false);
        return;
    }
    SaveLoadManager::SaveAll(Callback(this, &UIEquipmentPickPopup::OnUploaded));
}

void UIEquipmentPickPopup::OnUploaded(bool isStored) {
    // Released before AfterUpload, which may begin another upload: a reset after it would drop the
    // new lock instead of the old one.
    uploadLock.reset();
    AfterUpload(isStored);
}

// Rows are counted by the stats after the change, so an AdjustStats that adds a line to that list
// also adds a row. The empty text is decided by `sortedStatList` instead.
int UIEquipmentPickPopup::StatLineCount() const {
    return static_cast<int>(desc.sortedNextStatList.size());
}

void UIEquipmentPickPopup::OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& slot) {
    CommonGame::SetEquipmentStatSlot(User(), SelectedDBKey, index, slot, desc);
}

void UIEquipmentPickPopup::OnOpen() {
    PopupStatusBar::Show(*this, {StatusItemId()});
}

// OnMinimize took the bar away, so it has to be shown again here as on opening.
void UIEquipmentPickPopup::OnMaximize() {
    PopupStatusBar::Show(*this, {StatusItemId()});
}

void UIEquipmentPickPopup::OnMinimize() {
    PopupStatusBar::Hide(*this);
}

void UIEquipmentPickPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
