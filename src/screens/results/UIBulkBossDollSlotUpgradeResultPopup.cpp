/*
 * Fills and closes a popup that tells how one star upgrade of an equipment slot went. Both public
 * entries hand over to Show, which keeps the caller's close callback, picks the background and
 * texts, and draws the slot with the star count after the try. The close button and the back key
 * take one path, OnBackBtnClick, which is where the stored callback runs. Show uses the bound
 * widgets unchecked, so Bind has to come first.
 */
#include "screens/results/UIBulkBossDollSlotUpgradeResultPopup.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/results/ResultCallbacks.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"

namespace ember {

namespace {

constexpr TextId SUCCESS_TITLE_TEXT{32174};
constexpr TextId SUCCESS_TEXT{32175};
constexpr TextId STARS_TEXT{32176};
constexpr TextId FAIL_TITLE_TEXT{32177};
constexpr TextId FAIL_TEXT{32178};
constexpr const char* ARROW = "▶";
constexpr const char* GAP = "      ";
constexpr const char* SLOT_EFFECT = "UI_Fx_Universal";

}  // namespace

REGISTER_COMPONENT(UIBulkBossDollSlotUpgradeResultPopup);

void UIBulkBossDollSlotUpgradeResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_textDesc", _textDesc);
    b("_textChangeCount", _textChangeCount);
    b("_itemSlot", _itemSlot);
    b("_itemIcon", _itemIcon);
    b("_itemStar", _itemStar);
    b("_itemStarNum", _itemStarNum);
    b("_goSuccessBack", _goSuccessBack);
    b("_goFailBack", _goFailBack);
    b("_buttonClose", _buttonClose);
    b.Handler("OnCloseBtnClick", &UIBulkBossDollSlotUpgradeResultPopup::OnCloseBtnClick);
}

// The close button is bound in the layout once and for all, which is what the first opening wires up.
void UIBulkBossDollSlotUpgradeResultPopup::OnOpen() {
    _init = true;
}

void UIBulkBossDollSlotUpgradeResultPopup::OnCloseBtnClick() {
    OnBackBtnClick();
}

void UIBulkBossDollSlotUpgradeResultPopup::OnBackBtnClick() {
    // The callback runs before the base class handles the back press, while the grid popups that
    // override this method run theirs after it; a callback that depends on panel order must allow
    // for that.
    RunCloseCallback(_callback);
    UIManagedPanel::OnBackBtnClick();
}

void UIBulkBossDollSlotUpgradeResultPopup::UpgradeSuccessUI(int beforeStars, int afterStars,
                                                            ItemType itemType,
                                                            std::function<void()> callback) {
    Show(true, beforeStars, afterStars, itemType, std::move(callback));
}

void UIBulkBossDollSlotUpgradeResultPopup::UpgradeFailUI(int beforeStars, int afterStars, ItemType itemType,
                                                         std::function<void()> callback) {
    Show(false, beforeStars, afterStars, itemType, std::move(callback));
}

void UIBulkBossDollSlotUpgradeResultPopup::Show(bool isSuccess, int beforeStars, int afterStars,
                                                ItemType itemType, std::function<void()> callback) {
    // Each show overwrites the callback of the one before, so a second result shown without a
    // close in between drops the first caller's callback unrun.
    _callback = std::move(callback);
    _goSuccessBack->SetActive(isSuccess);
    _goFailBack->SetActive(!isSuccess);
    if (isSuccess) {
        CommonUI::AddRectangeFx(Color::White(), &GetNode());
    }
    _textTitle->SetText(Localization::Dev(isSuccess ? SUCCESS_TITLE_TEXT : FAIL_TITLE_TEXT));
    _textDesc->SetText(Localization::Dev(isSuccess ? SUCCESS_TEXT : FAIL_TEXT));
    // A failed try that cost no stars has no change to tell, so the line is emptied, which also
    // wipes what an earlier result left there. A failure from 3 to 2 stars reads 3 ▶ 2 in the
    // wording of STARS_TEXT, with the arrow and the 2 in bright red; a success writes the line
    // whatever the counts.
    if (!isSuccess && beforeStars == afterStars) {
        _textChangeCount->SetText("");
    } else {
        const char* color =
            isSuccess ? GameVariables::HexColorString_BrightGreen : GameVariables::HexColorString_BrightRed;
        _textChangeCount->SetText(
            Localization::Dev(STARS_TEXT, beforeStars) + GAP + CommonUI::AddColorToString(color, ARROW) +
            GAP + CommonUI::AddColorToString(color, Localization::Dev(STARS_TEXT, afterStars)));
    }
    UpdateItemSlot(itemType, afterStars);
    if (Node* effect = ResourceManager::Instance().AddFx(ResourceType::FX_UI, SLOT_EFFECT, _itemSlot.Get())) {
        if (Image* image = effect->GetComponent<Image>()) {
            image->SetColor(Color::White());
        }
    }
}

void UIBulkBossDollSlotUpgradeResultPopup::UpdateItemSlot(ItemType itemType, int stars) {
    // At zero stars the star and its number are hidden together, and the number keeps its old text
    // unseen until a later nonzero count rewrites it.
    const bool hasStars = stars != 0;
    _itemStar->GetNode().SetActive(hasStars);
    _itemStarNum->GetNode().SetActive(hasStars);
    if (hasStars) {
        _itemStarNum->SetText(std::to_string(stars));
    }
    _itemIcon->SetColor(Color::Black());
    CommonUI::SetDefaultEquipmentIcon(_itemIcon, itemType);
}

}  // namespace ember
