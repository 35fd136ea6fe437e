#include "screens/equipment/UIAddSocketPopup.h"

#include "core/log/DebugWrapper.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/equipment/UIEquipmentInfoPopupStatSlot.h"
#include "screens/equipment/UIEquipmentListPopup.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/equipment/UpgradeStrike.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/items/UIItemSlot.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr TextId NO_PIECE_TEXT{10293};
constexpr TextId CHOOSE_FIRST_TEXT{9919};
constexpr TextId ADD_QUESTION_TEXT{10669};
constexpr TextId ADD_LABEL_TEXT{10293};
constexpr TextId CANCEL_LABEL_TEXT{10803};
constexpr TextId RESULT_TITLE_TEXT{10727};
constexpr TextId RESULT_DESC_TEXT{10409};
constexpr const char* UNKNOWN_PROBLEM_LOG = "알 수 없는 문제 발생";
constexpr const char* SLOT_EFFECT = "UI_Fx_Universal_Loop3";
const Color SLOT_EFFECT_COLOR{1, 1, 1, 1};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const ItemInfoData* RowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

}  // namespace

REGISTER_COMPONENT(UIAddSocketPopup);

void UIAddSocketPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EquipmentSlot", EquipmentSlot);
    b("MaterialSlot", MaterialSlot);
    b("NameText", NameText);
    b("StatDescListView", StatDescListView);
    b("EmptyStatTextObj", EmptyStatTextObj);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("AddSocketBtn", AddSocketBtn);
    b.Handler("OnAddSocketBtnClick", &UIAddSocketPopup::OnAddSocketBtnClick);
}

void UIAddSocketPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    StatDescListView->Init<UIEquipmentInfoPopupStatSlot>(this, &UIAddSocketPopup::OnUpdateStat,
                                                         &UIAddSocketPopup::StatLineCount);
}

void UIAddSocketPopup::SetUI() {
    SelectedDBKey = 0;
    RefreshUI(true);
}

void UIAddSocketPopup::RefreshUI(bool reset) {
    ShowSelection();
    const int64_t material = GameVariables::AddSocketMaterialItemId;
    const Decimal held = User().Items().GetItemCount(material);
    MaterialSlot->SetUI(material, held, nullptr);
    MaterialSlot->SetCountText(held, 1);
    ShowStats(reset);
    if (!RowOf(GameVariables::AddSocketCostId)) {
        return;
    }
    CommonUI::SetCostImage(CostImage, GameVariables::AddSocketCostId);
    CommonUI::SetCostText(CostText, GameVariables::AddSocketCostValue);
    CanAddSocketToEquipmentErrorType error{};
    AddSocketBtn->DoClick(User().Crafting().CanAddSocketToEquipment(SelectedDBKey, error));
}

void UIAddSocketPopup::ShowSelection() {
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
        NameText->SetText(Localization::Dev(NO_PIECE_TEXT));
    }
    if (equipmentSlotFxObj) {
        equipmentSlotFxObj->SetActive(false);
    }
    equipmentSlotFxObj = CommonUI::AddRectangeFx(SLOT_EFFECT, SLOT_EFFECT_COLOR, &EquipmentSlot->GetNode());
}

void UIAddSocketPopup::ShowStats(bool reset) {
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(SelectedDBKey);
    desc = piece && SelectedDBKey != 0
               ? CommonGame::GetEquipmentStatDesc(User(), piece->ItemId, piece->DBKey, piece->Upgrade,
                                                  EquipmentOwnerType::PLAYER)
               : EquipmentStatDesc{};
    // A socket changes no stat, so "after" is "now".
    desc.sortedNextStatList = desc.sortedStatList;
    desc.nextStatMap = desc.statMap;
    StatDescListView->Refresh(reset);
    EmptyStatTextObj->SetActive(desc.sortedStatList.empty());
}

void UIAddSocketPopup::OnEquipmentSlotClick() {
    const Ref<UIEquipmentListPopup> picker = PushPanel<UIEquipmentListPopup>();
    if (!picker) {
        return;
    }
    picker->SetUI(
        [](const UserEquipmentInfo& piece) {
            return piece.DBKey != 0 && !User().Crafting().IsMaxEquipmentDefaultSocket(piece.DBKey);
        },
        [this](UIEquipmentSlot& slot) {
            SelectedDBKey = slot.DBKey();
            RefreshUI(true);
        });
}

void UIAddSocketPopup::OnAddSocketBtnClick() {
    if (SelectedDBKey == 0) {
        UINoticeManager::ShowDefaultNotice(CHOOSE_FIRST_TEXT);
        return;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(SelectedDBKey);
    const ItemInfoData* item = piece ? RowOf(piece->ItemId) : nullptr;
    const ItemInfoData* gold = RowOf(GameVariables::AddSocketCostId);
    if (!item || !gold) {
        return;
    }
    const std::string message = Localization::Dev(
        ADD_QUESTION_TEXT,
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, Localization::Dev(item->Name)));
    if (const Ref<UICostConfirmPopup> question = UIConfirmPopupManager::CreateCostConfirmPopup(
            message, gold->ResName, GameVariables::AddSocketCostValue,
            Callback(this, &UIAddSocketPopup::AddSocketToEquipment))) {
        question->SetBtnLabel(0, ADD_LABEL_TEXT);
        question->SetBtnLabel(1, CANCEL_LABEL_TEXT);
    }
}

void UIAddSocketPopup::AddSocketToEquipment() {
    CanAddSocketToEquipmentErrorType error{};
    if (!User().Crafting().AddSocketToEquipment(SelectedDBKey, error)) {
        User().Crafting().ShowAddSocketToEquipmentErrorNotice(error);
        return;
    }
    uploadLock.emplace(/*showLoading=*/false);
    // Without the manager no upload would ever answer, and the lock would stay.
    if (!SaveLoadManager::Find()) {
        AfterUpload(false);
        return;
    }
    SaveLoadManager::SaveAll(Callback(this, &UIAddSocketPopup::AfterUpload));
}

void UIAddSocketPopup::AfterUpload(bool isStored) {
    uploadLock.reset();
    // A failed upload leaves the socket added here, without the show.
    if (isStored) {
        RestartRoutine(upgradeRoutine, UpgradeRoutine());
    }
}

Routine UIAddSocketPopup::UpgradeRoutine() {
    co_await UpgradeStrike::Play(&EquipmentSlot->GetNode(), &MaterialSlot->GetNode(), /*playSound=*/true);
    if (const Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
        popup->SetEquipmentUI(SelectedDBKey, Localization::Dev(RESULT_TITLE_TEXT),
                              Localization::Dev(RESULT_DESC_TEXT));
    }
    RefreshUI(false);
}

int UIAddSocketPopup::StatLineCount() const {
    return static_cast<int>(desc.sortedNextStatList.size());
}

void UIAddSocketPopup::OnUpdateStat(int index, UIEquipmentInfoPopupStatSlot& slot) {
    CommonGame::SetEquipmentStatSlot(User(), SelectedDBKey, index, slot, desc);
}

void UIAddSocketPopup::OnOpen() {
    PopupStatusBar::Show({GameVariables::AddSocketCostId});
}

void UIAddSocketPopup::OnMaximize() {
    PopupStatusBar::Show({GameVariables::AddSocketCostId});
}

void UIAddSocketPopup::OnMinimize() {
    PopupStatusBar::Hide();
}

void UIAddSocketPopup::OnClose() {
    PopupStatusBar::Hide();
}

}  // namespace ember
