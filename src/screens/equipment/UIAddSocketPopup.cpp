/*
 * Lets the player pick a piece of equipment and pay to add one socket to it. The chosen piece is
 * held as SelectedDBKey, where zero means none, and drawing, the question and the change itself
 * all go by that key. A click on the button only asks; the confirmation calls
 * AddSocketToEquipment, which changes the local data and starts an upload. AfterUpload then either
 * plays the strike and the result or just draws the new state.
 */
#include "screens/equipment/UIAddSocketPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/crafting/CraftingRules.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "screens/equipment/UIEquipmentSlot.h"
#include "screens/equipment/UpgradeStrike.h"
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
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

// The same text id as ADD_LABEL_TEXT, so the prompt for an empty selection and the label of the
// confirm button share their wording.
constexpr TextId NO_PIECE_TEXT{10293};
constexpr TextId CHOOSE_FIRST_TEXT{9919};
constexpr TextId ADD_QUESTION_TEXT{10669};
constexpr TextId ADD_LABEL_TEXT{10293};
constexpr TextId CANCEL_LABEL_TEXT{10803};
constexpr TextId RESULT_TITLE_TEXT{10727};
constexpr TextId RESULT_DESC_TEXT{10409};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const ItemInfoData* RowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

}  // namespace

REGISTER_COMPONENT(UIAddSocketPopup);

void UIAddSocketPopup::Bind(Bindings& b) {
    UIEquipmentPickPopup::Bind(b);
    b("AddSocketBtn", AddSocketBtn);
    b.Handler("OnAddSocketBtnClick", &UIAddSocketPopup::OnAddSocketBtnClick);
}

void UIAddSocketPopup::SetUI() {
    // Cleared before the redraw, so that a piece picked earlier is neither shown nor used for the
    // button's state.
    SelectedDBKey = 0;
    RefreshUI(true);
}

void UIAddSocketPopup::RefreshUI(bool reset) {
    ShowSelection(NO_PIECE_TEXT, reset);
    ShowMaterial(GameVariables::AddSocketMaterialItemId);
    ShowStats(reset);
    // Without a row for the cost item, the cost and the button keep their earlier state, while the
    // selection, material and stats above are already drawn.
    if (!RowOf(GameVariables::AddSocketCostId)) {
        return;
    }
    CommonUI::SetCostImage(CostImage, GameVariables::AddSocketCostId);
    CommonUI::SetCostText(CostText, GameVariables::AddSocketCostValue);
    CanAddSocketToEquipmentErrorType error{};
    AddSocketBtn->DoClick(User().Crafting().CanAddSocketToEquipment(SelectedDBKey, error));
}

void UIAddSocketPopup::AdjustStats(EquipmentStatDesc& stats) const {
    // A socket changes no stat, so "after" is "now".
    stats.sortedNextStatList = stats.sortedStatList;
    stats.nextStatMap = stats.statMap;
}

bool UIAddSocketPopup::Offers(const UserEquipmentInfo& piece) const {
    // Keeps out records with the key zero, which would be taken for no selection here, and pieces
    // that already have as many sockets as the rules allow.
    return piece.DBKey != 0 && !User().Crafting().IsMaxEquipmentDefaultSocket(piece.DBKey);
}

int64_t UIAddSocketPopup::StatusItemId() const {
    return GameVariables::AddSocketCostId;
}

// Changes nothing by itself: it checks that there is something to ask about and opens the cost
// question, whose callback does the work.
void UIAddSocketPopup::OnAddSocketBtnClick() {
    if (SelectedDBKey == 0) {
        UINoticeManager::ShowDefaultNotice(CHOOSE_FIRST_TEXT);
        return;
    }
    // The key may no longer lead to a piece, and both the item row and the cost row are needed for
    // the question's name and icon, so the method ends quietly if one is missing.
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
    // The rules check once more on confirming, because the button's state and the question were
    // based on an earlier look. A refusal is explained by a notice, and no upload is started.
    if (!User().Crafting().AddSocketToEquipment(SelectedDBKey, error)) {
        User().Crafting().ShowAddSocketToEquipmentErrorNotice(error);
        return;
    }
    UploadWithLock(/*showLoading=*/false);
}

void UIAddSocketPopup::AfterUpload(bool isStored) {
    if (isStored) {
        // The show waits for a stored result, so the strike and the popup appear only after the
        // upload has succeeded.
        RestartRoutine(upgradeRoutine, UpgradeRoutine());
        return;
    }
    // The socket stands on this device all the same: show it, and the drill and gold it took, without the
    // show.
    RefreshUI(false);
}

Routine UIAddSocketPopup::UpgradeRoutine() {
    // The routine stays here until the strike has ended, so the result popup does not cover it.
    co_await UpgradeStrike::Play(&EquipmentSlot->GetNode(), &MaterialSlot->GetNode(), /*playSound=*/true);
    if (const Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
        popup->SetEquipmentUI(SelectedDBKey, Localization::Dev(RESULT_TITLE_TEXT),
                              Localization::Dev(RESULT_DESC_TEXT));
    }
    // Runs even if no popup could be opened, since the socket, the material and the cost have
    // changed either way. SelectedDBKey is kept, so the same piece stays chosen for another
    // socket.
    RefreshUI(false);
}

}  // namespace ember
