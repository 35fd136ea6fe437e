/*
 * Runs a popup that spends a scroll on one picked piece, in one of two modes that share the base
 * class's picking, stats and material display. SetUI fixes the mode and RefreshUI draws it; the
 * button asks for confirmation, and UpgradeEquipment then applies the upgrade through the rules.
 * There the modes part: a normal upgrade goes straight to the strike animation, while a blessed
 * one waits for an upload and continues in AfterUpload. The outcome travels as a number of levels
 * gained, 0 meaning no gain.
 */
#include "screens/equipment/UIBlessedEquipmentUpgradePopup.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/records/ItemRecords.h"
#include "player/rules/equipment/EquipmentRules.h"
#include "player/rules/equipment/EquipmentUpgradeRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/common_popups/SmallViews.h"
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
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {
namespace {

constexpr TextId NO_PIECE_TEXT{10816};
constexpr TextId CHOOSE_FIRST_TEXT{9919};
constexpr TextId UPGRADE_QUESTION_TEXT{9511};
constexpr TextId STAY_CHANCE_TEXT{32112};
constexpr TextId RISE_CHANCE_TEXT{32113};
constexpr TextId GAIN_CHANCE_TEXT{32114};
constexpr TextId UPGRADE_LABEL_TEXT{10975};
constexpr TextId CANCEL_LABEL_TEXT{10803};
constexpr TextId RESULT_TITLE_TEXT{10093};
constexpr TextId RESULT_DESC_TEXT{10439};
constexpr TextId NO_GAIN_TEXT{10421};
constexpr TextId NORMAL_CHANCE_TEXT{924211};
constexpr const char* CHANCE_FORMAT = "P0";
// Blessed chances are kept in hundredths while ShowChance takes a fraction, so a stored 25 is
// passed on as 0.25. Being a double, it also keeps whole-number chances from being cut to 0 by the
// division.
constexpr double PERCENT = 100;
constexpr int SERVER_SAVE_CHANCE = 100;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const ItemInfoData* RowOf(int64_t itemId) {
    return TableManager::ItemInfoTable().TryGetValue(itemId);
}

}  // namespace

REGISTER_COMPONENT(UIBlessedEquipmentUpgradePopup);

void UIBlessedEquipmentUpgradePopup::Bind(Bindings& b) {
    UIEquipmentPickPopup::Bind(b);
    b("_viewEquipmentUpgradeChances", _viewEquipmentUpgradeChances);
    b("_rectTransform", _rectTransform);
    b("UpgradeChanceText", UpgradeChanceText);
    b("UpgradeCostObj", UpgradeCostObj);
    b("UpgradeBtn", UpgradeBtn);
    b.Handler("OnUpgradeBtnClick", &UIBlessedEquipmentUpgradePopup::OnUpgradeBtnClick);
}

// The mode has to be set before RefreshUI, which reads it to choose the scroll, the fee and the
// chance rows. Clearing SelectedDBKey keeps an earlier pick from carrying over into the mode now
// opened.
void UIBlessedEquipmentUpgradePopup::SetUI(EquipmentUpgradePopupType popupType) {
    SelectedDBKey = 0;
    curPopupType = popupType;
    _rectTransform->SetHeight(popupType == EquipmentUpgradePopupType::BLESSED ? BLESSED_HEIGHT
                                                                              : NORMAL_HEIGHT);
    RefreshUI(true);
}

void UIBlessedEquipmentUpgradePopup::RefreshUI(bool reset) {
    ShowSelection(NO_PIECE_TEXT, reset);
    ShowStats(reset);
    // ShowChance switches rows on but never off, so they are all hidden first. Otherwise rows
    // filled by the blessed mode could stay visible beside the two that the normal mode uses.
    for (const Ref<ViewEquipmentUpgradeChance>& row : _viewEquipmentUpgradeChances) {
        row->SetActive(false);
    }
    if (curPopupType == EquipmentUpgradePopupType::BLESSED) {
        ShowBlessed();
    } else {
        ShowNormal();
    }
}

int64_t UIBlessedEquipmentUpgradePopup::ScrollId() const {
    return curPopupType == EquipmentUpgradePopupType::BLESSED ? GameVariables::BlessedEquipmentUpgradeScrollId
                                                              : GameVariables::NormalEquipmentUpgradeScrollId;
}

void UIBlessedEquipmentUpgradePopup::ShowBlessed() {
    ShowMaterial(ScrollId());
    UpgradeChanceText->GetNode().SetActive(false);
    // Without a table row for the fee item, neither the cost, the button nor the chances are
    // drawn, and OnUpgradeBtnClick refuses the blessed upgrade on the same condition.
    if (!RowOf(GameVariables::BlessedEquipmentUpgradeCostId)) {
        return;
    }
    UpgradeCostObj->SetActive(true);
    CommonUI::SetCostImage(CostImage, GameVariables::BlessedEquipmentUpgradeCostId);
    CommonUI::SetCostText(CostText, GameVariables::BlessedEquipmentUpgradeCostValue);
    UpgradeEquipmentWithBlessedScrollErrorType error{};
    UpgradeBtn->DoClick(
        User().EquipmentUpgrades().CanUpgradeEquipmentWithBlessedScroll(SelectedDBKey, error));

    const auto& chances = GameVariables::BlessedEquipmentUpgradeChances;
    // The index is the number of levels gained. With chances of 10, 50, 30 and 10, row 0 shows
    // staying at 0.1 and row 2 shows a gain of two levels at 0.3. The loop ends with the shorter
    // list, so a chance without a row is not shown.
    for (size_t k = 0; k < _viewEquipmentUpgradeChances.size() && k < chances.size(); ++k) {
        const std::string title = k == 0 ? Localization::Dev(STAY_CHANCE_TEXT)
                                         : Localization::Dev(GAIN_CHANCE_TEXT, static_cast<int>(k));
        ShowChance(k, title, chances[k] / PERCENT);
    }
}

void UIBlessedEquipmentUpgradePopup::ShowNormal() {
    ShowMaterial(ScrollId());
    UpgradeChanceText->GetNode().SetActive(true);
    UpgradeChanceText->SetText(Localization::Dev(NORMAL_CHANCE_TEXT));
    UpgradeCostObj->SetActive(false);
    UpgradeEquipmentWithNoralScrollErrorType error{};
    UpgradeBtn->DoClick(User().EquipmentUpgrades().CanUpgradeEquipmentWithNormalScroll(SelectedDBKey, error));

    const double chance = User().EquipmentUpgrades().GetEquipmentUpgradeChance();
    // The two rows are complements: a chance of 0.3 shows 0.7 for staying and 0.3 for rising.
    ShowChance(0, Localization::Dev(STAY_CHANCE_TEXT), 1 - chance);
    ShowChance(1, Localization::Dev(RISE_CHANCE_TEXT), chance);
}

void UIBlessedEquipmentUpgradePopup::ShowChance(size_t row, std::string_view title, double chance) {
    if (row >= _viewEquipmentUpgradeChances.size()) {
        return;
    }
    _viewEquipmentUpgradeChances[row]
        ->SetTextTitle(title)
        .SetTextValue(ToString(chance, CHANCE_FORMAT))
        .SetActive(true);
}

// A key of 0 stands for no piece, and a piece at the maximum level has nothing left to gain.
bool UIBlessedEquipmentUpgradePopup::Offers(const UserEquipmentInfo& piece) const {
    return piece.DBKey != 0 && piece.Upgrade < GameVariables::MaxEquipmentUpgrade;
}

int64_t UIBlessedEquipmentUpgradePopup::StatusItemId() const {
    return GameVariables::GoldItemId;
}

// Only asks; nothing is spent before the player confirms. The callback carries neither piece nor
// mode, so UpgradeEquipment reads SelectedDBKey and curPopupType as they stand at that moment.
// Missing scrolls or gold are not tested here but reported there.
void UIBlessedEquipmentUpgradePopup::OnUpgradeBtnClick() {
    if (SelectedDBKey == 0) {
        UINoticeManager::ShowDefaultNotice(CHOOSE_FIRST_TEXT);
        return;
    }
    const UserEquipmentInfo* piece = User().Equipment().GetEquipment(SelectedDBKey);
    const ItemInfoData* item = piece ? RowOf(piece->ItemId) : nullptr;
    if (!item) {
        return;
    }
    const std::string message = Localization::Dev(
        UPGRADE_QUESTION_TEXT,
        CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen, Localization::Dev(item->Name)));
    Ref<QuestionPopup> question;
    if (curPopupType == EquipmentUpgradePopupType::BLESSED) {
        const ItemInfoData* fee = RowOf(GameVariables::BlessedEquipmentUpgradeCostId);
        if (!fee) {
            return;
        }
        question = UIConfirmPopupManager::CreateCostConfirmPopup(
            message, fee->ResName, GameVariables::BlessedEquipmentUpgradeCostValue,
            Callback(this, &UIBlessedEquipmentUpgradePopup::UpgradeEquipment));
    } else {
        question = UIConfirmPopupManager::CreateConfirmPopup(
            message, BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, &UIBlessedEquipmentUpgradePopup::UpgradeEquipment)});
    }
    if (question) {
        question->SetBtnLabel(0, UPGRADE_LABEL_TEXT);
        question->SetBtnLabel(1, CANCEL_LABEL_TEXT);
    }
}

// The rules' return value tells whether the attempt took place, not whether the piece rose. A
// refused attempt ends with its notice, while a blessed one that gains 0 levels, or a normal one
// with isSuccess false, still goes on to saving and the animation.
void UIBlessedEquipmentUpgradePopup::UpgradeEquipment() {
    EquipmentUpgradeRules& upgrades = User().EquipmentUpgrades();
    if (curPopupType == EquipmentUpgradePopupType::BLESSED) {
        int gained = 0;
        UpgradeEquipmentWithBlessedScrollErrorType error{};
        if (!upgrades.UpgradeEquipmentWithBlessedScroll(SelectedDBKey, gained, error)) {
            upgrades.ShowUpgradeEquipmentWithBlessedScrollErrorNotice(error);
            return;
        }
        // Kept in a member because AfterUpload is told only whether the data was stored, and set
        // before the upload starts so that it is ready when the answer comes.
        pendingResult = gained;
        UploadWithLock(/*showLoading=*/true);
        return;
    }
    bool isSuccess = false;
    UpgradeEquipmentWithNoralScrollErrorType error{};
    if (!upgrades.UpgradeEquipmentWithNormalScroll(SelectedDBKey, isSuccess, error)) {
        upgrades.ShowUpgradeEquipmentWithNormalScrollErrorNotice(error);
        return;
    }
    SaveLoadManager::SaveChangedDataToServer(SERVER_SAVE_CHANCE, {LocalSaveDataType::ITEM});
    StartUpgradeRoutine(isSuccess ? 1 : 0);
}

void UIBlessedEquipmentUpgradePopup::AfterUpload(bool isStored) {
    if (isStored) {
        StartUpgradeRoutine(pendingResult);
        return;
    }
    // The upgrade stands on this device all the same: show the scroll, the fee and the level it left.
    RefreshUI(false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UIBlessedEquipmentUpgradePopup::StartUpgradeRoutine(int result) {
    RestartRoutine(upgradeRoutine, UpgradeRoutine(result));
}

// The strike plays first and RefreshUI comes last, so this routine does not give the outcome away
// on the slots early. RefreshUI(false) then shows the new level and the remaining scrolls, and
// battle power is updated after that.
Routine UIBlessedEquipmentUpgradePopup::UpgradeRoutine(int result) {
    co_await UpgradeStrike::Play(&EquipmentSlot->GetNode(), &MaterialSlot->GetNode(), /*playSound=*/true);
    if (result != 0) {
        if (const Ref<UIBulkUpgradeResultPopup> popup = PushPanel<UIBulkUpgradeResultPopup>()) {
            popup->SetEquipmentUI(SelectedDBKey, Localization::Dev(RESULT_TITLE_TEXT),
                                  Localization::Dev(RESULT_DESC_TEXT, result));
        }
    } else {
        UINoticeManager::ShowDefaultNotice(NO_GAIN_TEXT);
    }
    RefreshUI(false);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

}  // namespace ember
