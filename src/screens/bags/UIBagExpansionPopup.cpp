/*
 * Sells growth of the orb bag or the beast demon bag by a chosen number of steps. Open picks the
 * bag and gathers its price rows, SetUI reads the step reached and sets the range of the quantity
 * control, and SetQuantityView adds up price and final size for a quantity. OnClickUpgrade checks
 * that sum, and ExpandRoutine sends the request and charges the cost only once it has succeeded.
 * The choice of rows, of the present step and of the request hangs on _bagCategory, so Open sets
 * it before anything else.
 */
#include "screens/bags/UIBagExpansionPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/rules/items/ItemRules.h"
#include "screens/carriage/UICarriagePanel.h"
#include "screens/hud/PopupStatusBar.h"
#include "screens/widgets/QuantityCost.h"
#include "tables/shared/ItemGrowthRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/Icons.h"
#include "ui/controls/QuantityController.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId EXPANDED_TEXT{15542};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* ORB_PLUS = "+5";
constexpr const char* ORB_MINUS = "-5";
constexpr const char* BEAST_DEMON_PLUS = "+1";
constexpr const char* BEAST_DEMON_MINUS = "-1";
constexpr const char* SIZE_FORMAT = "{0} ▶ <color=#61FF8A>{1}</color>";

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

}  // namespace

REGISTER_COMPONENT(UIBagExpansionPopup);

void BagExpansionScreens::OpenBagExpansionPopup(BagCategory bagCategory) {
    if (Ref<UIBagExpansionPopup> popup = UIManagedPanel::Get<UIBagExpansionPopup>()) {
        popup->Open(bagCategory);
    }
}

void UIBagExpansionPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_quantityController", _quantityController);
    b("_textCurrentCount", _textCurrentCount);
    b("_imageCost", _imageCost);
    b("_textCostAmount", _textCostAmount);
    b("_textPlus", _textPlus);
    b("_textMinus", _textMinus);
    b.Handler("OnClickUpgrade", &UIBagExpansionPopup::OnClickUpgrade);
    b.Handler("SetQuantityView", &UIBagExpansionPopup::SetQuantityView);
}

// Gives both bags' steps in one form, a list of row pointers indexed by step. The beast demon list
// is filled by Open, so it is empty until then.
const UIBagExpansionPopup::Rows& UIBagExpansionPopup::StepRows() const {
    return _bagCategory == BagCategory::Orb ? *Player::BagExpansion::BagExpansionData : _beastDemonRows;
}

// The step as the player's data has it, not yet checked against the rows; SetUI clamps it before
// using it as an index.
int UIBagExpansionPopup::CurrentStep() const {
    return _bagCategory == BagCategory::Orb ? *Player::BagExpansion::BagId
                                            : Player::BeastDemon::StatusCache->BagId();
}

void UIBagExpansionPopup::Open(BagCategory bagCategory) {
    _bagCategory = bagCategory;
    // The entries point into the model's own rows, so the list is collected afresh on each
    // opening.
    _beastDemonRows.clear();
    for (const vantel::BagExpansionData& row : *Player::BeastDemon::BagExpansionData) {
        _beastDemonRows.push_back(&row);
    }
    // With no rows the last index would be -1, and the clamp in SetUI would get an upper bound
    // below its lower one.
    if (StepRows().empty()) {
        return;
    }
    // Comes before the push because the status bar shown by OnOpen needs the _costId that SetUI
    // sets.
    SetUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

void UIBagExpansionPopup::SetUI() {
    const Rows& rows = StepRows();
    const int last = static_cast<int>(rows.size()) - 1;
    _bagId = std::clamp(CurrentStep(), 0, last);
    _bagExpansionData = rows[static_cast<size_t>(_bagId)];
    _costId = _bagExpansionData->costKey;
    _minQuantity = 1;
    // With five rows and step 1, last is 4 and three steps remain. On the last row the difference
    // is 0, and the range stays 1 to 1.
    _maxQuantity = std::max(_minQuantity, last - _bagId);
    const bool isOrb = _bagCategory == BagCategory::Orb;
    _textPlus->SetText(isOrb ? ORB_PLUS : BEAST_DEMON_PLUS);
    _textMinus->SetText(isOrb ? ORB_MINUS : BEAST_DEMON_MINUS);
    _quantityController->Initialize(_minQuantity, _maxQuantity);
    SetQuantityView(_minQuantity);
    CommonUI::SetCostImage(_imageCost, _costId);
}

void UIBagExpansionPopup::Redraw() {
    if (!_bagExpansionData) {
        return;  // never filled
    }
    // Read before SetUI, which initializes the control again. If 3 was chosen and only 2 steps are
    // left now, the clamp below keeps 2.
    const int chosen = _quantityController->GetCurrentQuantity();
    SetUI();
    const int kept = std::clamp(chosen, _minQuantity, _maxQuantity);
    _quantityController->SetToCurrentQuantity(kept);
    SetQuantityView(kept);
    if (PopupStatusBar::IsInFront(*this)) {
        ShowStatusBar();
    }
}

// A step's price stands in the row it leaves, the size in the row it reaches. From step 2 with
// quantity 3, the prices of rows 2, 3 and 4 are summed and the size of row 5 is shown, as long as
// the list goes that far.
void UIBagExpansionPopup::SetQuantityView(int quantity) {
    const Rows& rows = StepRows();
    const int last = static_cast<int>(rows.size()) - 1;
    _amount = 0;
    _nextBagExpansionData = _bagExpansionData;
    for (int i = _bagId; i < _bagId + quantity && i <= last; ++i) {
        _nextBagExpansionData = rows[static_cast<size_t>(std::min(i + 1, last))];
        _amount += rows[static_cast<size_t>(i)]->costValue;
    }
    ShowQuantityCost(*_textCostAmount, _costId, _amount, std::to_string(_amount));
    _textCurrentCount->SetText(
        Format(SIZE_FORMAT, _bagExpansionData->bagCount, _nextBagExpansionData->bagCount));
}

void UIBagExpansionPopup::OnClickUpgrade() {
    if (!CanPayOrNotify(_costId, _amount)) {
        return;
    }
    Task<> expand = ExpandRoutine();
}

Task<vantel::ResponseBase> UIBagExpansionPopup::Expand(int steps) const {
    if (_bagCategory == BagCategory::Orb) {
        return Player::BagExpansion::AsyncBagExpand(steps);
    }
    return Player::BeastDemon::AsyncBeastDemonBagExpand(steps);
}

void UIBagExpansionPopup::RefreshBagScreen() const {
    if (_bagCategory == BagCategory::BeastDemon) {
        if (Ref<UICarriagePanel> panel = UIManagedPanel::Get<UICarriagePanel>()) {
            panel->RefreshUI();
        }
    }
    // The orb bag follows the state by itself.
}

Task<> UIBagExpansionPopup::ExpandRoutine() {
    // A local of the coroutine, so it is held across the wait and let go on either way out.
    const InputLock lock(true);
    // Copied before the wait, because a redraw during it can rewrite _costId and _amount; the
    // charge must match the price that was checked.
    const int64_t costId = _costId;
    const int amount = _amount;
    const vantel::ResponseBase res = co_await Expand(_quantityController->GetCurrentQuantity());
    if (!res.IsSuccess()) {
        // Open as it was, for another try.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // A refused request returns above, so it costs nothing.
    Items().UseItem(costId, amount, LogSourceType::bag_expansion);
    UINoticeManager::ShowDefaultNotice(EXPANDED_TEXT);
    RefreshBagScreen();
    CloseWithAbove();
}

// The bar counts what the steps are priced in, so the holding sits beside the price.
void UIBagExpansionPopup::ShowStatusBar() const {
    PopupStatusBar::ShowCurrency(*this, _costId);
}

void UIBagExpansionPopup::OnOpen() {
    ShowStatusBar();
}

void UIBagExpansionPopup::OnMaximize() {
    ShowStatusBar();
}

void UIBagExpansionPopup::OnClose() {
    PopupStatusBar::Hide(*this);
}

}  // namespace ember
