/*
 * Lets the player set up and run one alchemy recipe: results on top of a count and a list of
 * materials, then a countdown that can be cancelled. Open loads the recipe, and a change of the
 * count redraws the material rows, whose needs are multiplied by it. The start button checks the
 * materials and asks for confirmation; DuctilityRoutine then starts Timer, which ends in
 * TryDuctilityAsync and the server call. Chosen orbs and carriages live in Alchemy, shared with
 * the picker popups, while _isDuctility marks a running countdown and freezes the controls.
 */
#include "screens/alchemy/UIAlchemyDetailPopup.h"

#include <algorithm>
#include <charconv>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Wait.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/items/ItemRules.h"
#include "player/save/SaveLoadManager.h"
#include "screens/alchemy/UISelectCarriageInventoryPopup.h"
#include "screens/boss_dolls/UIBossDollSlotUpgradePopup.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/orbs/OrbStrike.h"
#include "screens/orbs/UISelectOrbInventoryPopup.h"
#include "screens/rewards/RewardSlots.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/AlchemyRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/LogSourceType.h"
#include "tables/types/MailType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/FigureField.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::Alchemy;

constexpr TextId EXP_TEXT{8966};
constexpr TextId NOT_ENOUGH_TEXT{15856};
constexpr TextId CONFIRM_TEXT{15857};
constexpr TextId COUNTING_TEXT{15999};
constexpr TextId SOLD_OUT_TEXT{16022};
constexpr TextId REFUSED_TEXT{11375};
// One step of the countdown; Timer waits this long between updates of the bar.
constexpr double TIMER_STEP_SECONDS = 0.01;
constexpr int NO_SLOT = -1;
// Passed to the orb picker as the set when the material row names none in its appendix.
constexpr int ANY_SET = -1;

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

MailType KindOf(const vantel::MailBundleDto& entry) {
    return static_cast<MailType>(entry.mailType);
}

/// Whether a carriage row takes any carriage of a grade rather than one carriage.
bool TakesAnyOfGrade(const vantel::MailBundleDto& entry) {
    // Such a row has no usable carriage id; the first appendix value is the grade that
    // ShowCarriageRow looks up. The check for an empty appendix is what makes the front() calls
    // there valid.
    return entry.itemId < 0 && !entry.appendix.empty();
}

/// The typed count, with anything that is not a whole number as 0.
int ParseCount(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12" gives 12 but "12a" gives 0. Empty text and numbers
    // too large for an int set an error and give 0 as well, which RefreshUI turns into 1.
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

std::string Red(std::string_view text) {
    return "<color=red>" + std::string(text) + "</color>";
}

}  // namespace

REGISTER_COMPONENT(ViewAlchemyItemSlot);
REGISTER_COMPONENT(UIAlchemyDetailPopup);

void ViewAlchemyItemSlot::Bind(Bindings& b) {
    b("UIItemSlot", UIItemSlot);
    b("_textTitle", _textTitle);
}

// The setters return the slot itself so that calls can be chained.
ViewAlchemyItemSlot& ViewAlchemyItemSlot::SetTextTitle(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

ViewAlchemyItemSlot& ViewAlchemyItemSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// Hides the title alone; SetActive hides the slot as a whole.
ViewAlchemyItemSlot& ViewAlchemyItemSlot::SetActiveItemName(bool active) {
    _textTitle->GetNode().SetActive(active);
    return *this;
}

void UIAlchemyDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_leftViewAlchemyItemSlot", _leftViewAlchemyItemSlot);
    b("_rightViewAlchemyItemSlot", _rightViewAlchemyItemSlot);
    b("_goLeftItemList", _goLeftItemList);
    b("_leftItemList", _leftItemList);
    b("_goRightItemList", _goRightItemList);
    b("_rightItemList", _rightItemList);
    b("_goExpWrap", _goExpWrap);
    b("_textExp", _textExp);
    b("_inputFieldCount", _inputFieldCount);
    b("_buttonMin", _buttonMin);
    b("_buttonMinus", _buttonMinus);
    b("_buttonPlus", _buttonPlus);
    b("_buttonMax", _buttonMax);
    b("_materialListView", _materialListView);
    b("_goDuctility", _goDuctility);
    b("_goCancel", _goCancel);
    b("_textDuctilityCount", _textDuctilityCount);
    b("_imageCancelBar", _imageCancelBar);
    b.Handler("TryMinus", &UIAlchemyDetailPopup::TryMinus);
    b.Handler("TryPlus", &UIAlchemyDetailPopup::TryPlus);
    b.Handler("TryMin", &UIAlchemyDetailPopup::TryMin);
    b.Handler("TryMax", &UIAlchemyDetailPopup::TryMax);
    b.Handler("OnClickDuctility", &UIAlchemyDetailPopup::OnClickDuctility);
    b.Handler("OnClickRateInfo", &UIAlchemyDetailPopup::OnClickRateInfo);
    b.Handler("OnClickCancel", &UIAlchemyDetailPopup::OnClickCancel);
    b.Handler("RefreshUI", &UIAlchemyDetailPopup::RefreshUI);
}

void UIAlchemyDetailPopup::Open(std::shared_ptr<Player::AlchemyCache> alchemyCache) {
    _alchemyCache = std::move(alchemyCache);
    _isDuctility = false;
    // The material rows are read once per opening and index the list and the chosen carriages, so
    // a row number means the same material until the next Open.
    _mailBundleDtos = GameExtensions::GetMailBundleDtoArrayById(_alchemyCache->MaterialMailBundleId());
    Init();
    UIPanelStackManager::Instance().PushPanel(this);
    *Alchemy::CurrentUpgradeSlotIndex = NO_SLOT;
    // The choices belong to Alchemy and outlive this popup. They are cleared before SetUI draws
    // the rows, or orbs and carriages picked for another recipe would show up in this one.
    Alchemy::SelectedOrb->clear();
    Alchemy::SelectedObjectIndex->clear();
    SetUI();
}

void UIAlchemyDetailPopup::Init() {
    // Open runs for each recipe, but the list and the subscription are set up once: a second
    // subscription would run SetUI twice for one change.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _materialListView->Init<ViewBossDollUpgradeMaterialItemSlot>(this, &UIAlchemyDetailPopup::OnUpdateItem,
                                                                 &UIAlchemyDetailPopup::OnGetItemCount);
    // A change of the chosen materials thus goes through SetUI, which also puts the count back to
    // 1.
    Alchemy::OnChangeSlot->Subscribe(this, &UIAlchemyDetailPopup::SetUI);
}

void UIAlchemyDetailPopup::SetUI() {
    if (!_alchemyCache) {
        return;
    }
    Redraw();
    SetDuctilityUI();
    // Starts again from a single craft. Redraw, by contrast, keeps the count and just limits it.
    RefreshUI("1");
}

void UIAlchemyDetailPopup::Redraw() {
    if (!_alchemyCache) {
        return;
    }
    // The model reads the recipes again into new caches.
    if (std::shared_ptr<Player::AlchemyCache> fresh = Alchemy::GetAlchemyCache(_alchemyCache->Id())) {
        // When the model has no cache for the id, the old one stays, so the pointer does not
        // become null here.
        _alchemyCache = std::move(fresh);
    }
    ShowRecipe();
    // std::clamp needs a lower bound no greater than the upper one; GetMaxCount returns at least
    // 1, which guarantees that.
    _currentCount = std::clamp(_currentCount, 1, GetMaxCount());
    ShowFigureIn(*_inputFieldCount, _currentCount);
    _materialListView->Refresh(/*resetPosition=*/false);
}

void UIAlchemyDetailPopup::ShowRecipe() {
    const std::vector<vantel::MailBundleDto> results =
        GameExtensions::GetMailBundleDtoArrayById(_alchemyCache->ResultMailBundleId());
    // With several results, the first one gives the popup its title.
    const std::string title = results.empty()
                                  ? std::string()
                                  : CommonUI::GetItemName(results.front().itemId, KindOf(results.front()));
    ShowResults(results, *_leftViewAlchemyItemSlot, *_goLeftItemList, _leftItemList);
    _textTitle->SetText(title);
    _leftViewAlchemyItemSlot->SetTextTitle(title).SetActive(true);
    ShowGreatSuccess();
    _goExpWrap->SetActive(_alchemyCache->ObtainExp() > 0);
    _textExp->SetText(Localization::Dev(EXP_TEXT, _alchemyCache->ObtainExp()));
}

void UIAlchemyDetailPopup::ShowResults(const std::vector<vantel::MailBundleDto>& results,
                                       ViewAlchemyItemSlot& single, Node& listWrap,
                                       const std::vector<Ref<UIItemSlot>>& list) {
    // One result uses the single large slot, two or more use the list; the two are not shown
    // together.
    const bool isList = results.size() >= 2;
    listWrap.SetActive(isList);
    single.UIItemSlot->GetNode().SetActive(!isList);
    if (isList) {
        // All slots are hidden first, so that a recipe with three results does not leave the
        // fourth and fifth of an earlier one visible. Results beyond the last slot are left out.
        for (const Ref<UIItemSlot>& slot : list) {
            slot->GetNode().SetActive(false);
        }
        for (size_t i = 0; i < results.size() && i < list.size(); ++i) {
            const vantel::MailBundleDto& entry = results[i];
            // The click keeps its own copy of the entry, because the results vector belongs to the
            // caller and is gone by the time of a tap.
            list[i]->SetUI(
                entry.itemId, Decimal(entry.itemCount),
                [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); }, KindOf(entry));
            list[i]->GetNode().SetActive(true);
        }
        return;
    }
    if (!results.empty()) {
        const vantel::MailBundleDto& entry = results.front();
        single.UIItemSlot->SetUI(
            entry.itemId, Decimal(entry.itemCount), entry.itemUpgrade,
            [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); }, KindOf(entry));
    }
}

void UIAlchemyDetailPopup::ShowGreatSuccess() {
    ViewAlchemyItemSlot& right = *_rightViewAlchemyItemSlot;
    // A negative bundle id means that the recipe has no great success: the right side then stays
    // visible as an empty, covered slot without a name.
    if (_alchemyCache->GreatSuccessMailBundleId() < 0) {
        right.UIItemSlot->SetEmpty();
        right.UIItemSlot->CoverObj->SetActive(true);
        right.UIItemSlot->GetNode().SetActive(true);
        right.SetActiveItemName(false).SetActive(true);
        _goRightItemList->SetActive(false);
        return;
    }
    const std::vector<vantel::MailBundleDto> results =
        GameExtensions::GetMailBundleDtoArrayById(_alchemyCache->GreatSuccessMailBundleId());
    ShowResults(results, right, *_goRightItemList, _rightItemList);
    const std::string title = results.empty()
                                  ? std::string()
                                  : CommonUI::GetItemName(results.front().itemId, KindOf(results.front()));
    right.SetTextTitle(title).SetActiveItemName(true).SetActive(true);
    // Takes off the cover that a recipe without a great success may have left on.
    right.UIItemSlot->CoverObj->SetActive(false);
}

// Reads _isDuctility, so the flag has to be set before the call. It serves both directions:
// starting shows the cancel button and blocks the count, ending restores them, and the bar goes
// back to empty either way.
void UIAlchemyDetailPopup::SetDuctilityUI() {
    _goDuctility->SetActive(!_isDuctility);
    _inputFieldCount->GetNode().SetActive(!_isDuctility);
    _goCancel->SetActive(_isDuctility);
    _imageCancelBar->SetFillAmount(0);
    // The count and the chosen materials are what the countdown crafts with: they hold still meanwhile.
    for (Button* button : {_buttonMin.Get(), _buttonMinus.Get(), _buttonPlus.Get(), _buttonMax.Get()}) {
        button->SetInteractable(!_isDuctility);
    }
    // The rows take their own clickable state from _isDuctility while they are drawn, so they need
    // a refresh too.
    _materialListView->Refresh(/*resetPosition=*/false);
}

void UIAlchemyDetailPopup::RefreshUI(const std::string& count) {
    const int typed = ParseCount(count);
    // Brings typed text into the allowed range: with a maximum of 5, "12" becomes 5, and "0", "-3"
    // or "abc" becomes 1. The field is then rewritten to show the number that counts.
    _currentCount = typed < 1 ? 1 : std::min(typed, GetMaxCount());
    ShowFigureIn(*_inputFieldCount, _currentCount);
    _materialListView->Refresh(true);
}

// RefreshUI has the last word: a count above the maximum is written here first and then corrected
// there.
void UIAlchemyDetailPopup::SetCount(int count) {
    _inputFieldCount->SetText(std::to_string(count));
    RefreshUI(std::to_string(count));
}

int UIAlchemyDetailPopup::CarriageCountOf(size_t row, const vantel::MailBundleDto& entry) const {
    int id = entry.itemId;
    if (TakesAnyOfGrade(entry)) {
        const std::vector<int>& chosen = *Alchemy::SelectedObjectIndex;
        // A row of the any-of-grade kind without a choice yet counts as holding nothing.
        if (row >= chosen.size()) {
            return 0;
        }
        id = chosen[row];
    }
    const auto* carriage = Player::Carriage::CarriageIdMap->Find(id);
    return carriage ? (*carriage)->Count() : 0;
}

// Tells whether the player holds enough of one material for the given number of crafts. Orbs fall
// under the default and pass, since they are picked one by one and are counted in
// OnClickDuctility; they therefore do not limit GetMaxCount.
bool UIAlchemyDetailPopup::Covers(size_t row, const vantel::MailBundleDto& entry, int crafts) const {
    const int64_t need = entry.itemCount * crafts;
    switch (KindOf(entry)) {
        case MailType::Normal:
            return Items().CheckItemEnough(entry.itemId, Decimal(need));
        case MailType::Carriage:
            return CarriageCountOf(row, entry) >= need;
        default:
            return true;
    }
}

// Tries one craft more at a time until a material runs short. With 10 per production, 7 left, and
// a material that takes 3 of 10 held, the cap is 7; three crafts need 9 and pass, four need 12 and
// fail, so the result is 3.
int UIAlchemyDetailPopup::GetMaxCount() const {
    int most = _alchemyCache->QuantityPerProduction();
    if (_alchemyCache->ResetType() != vantel::ResetType::None) {
        most = std::min(_alchemyCache->LeftCurrQuantity(), most);
    }
    for (int crafts = 1; crafts <= most; ++crafts) {
        for (size_t row = 0; row < _mailBundleDtos.size(); ++row) {
            if (!Covers(row, _mailBundleDtos[row], crafts)) {
                // Returns 1 even when the first craft is not covered, so the field keeps a valid
                // count and the rows show what is lacking; OnClickDuctility does the refusing.
                return std::max(1, crafts - 1);
            }
        }
    }
    // With nothing left, most is 0 and the loop does not run; the count still stays at 1.
    return std::max(1, most);
}

void UIAlchemyDetailPopup::TryMinus() {
    if (_currentCount > 1) {
        SetCount(_currentCount - 1);
    }
}

void UIAlchemyDetailPopup::TryPlus() {
    // A recipe without a reset has no remaining quantity to respect. Materials are not looked at
    // here: if they cover 3 crafts, a step to 4 is brought back to 3 by RefreshUI.
    const bool limited = _alchemyCache->ResetType() != vantel::ResetType::None;
    if (_currentCount >= _alchemyCache->QuantityPerProduction() ||
        (limited && _currentCount >= _alchemyCache->LeftCurrQuantity())) {
        return;
    }
    SetCount(_currentCount + 1);
}

void UIAlchemyDetailPopup::TryMin() {
    SetCount(1);
}

void UIAlchemyDetailPopup::TryMax() {
    SetCount(GetMaxCount());
}

void UIAlchemyDetailPopup::OnClickRateInfo() {
    if (Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetDetailAlchemyRateInfoUI(_alchemyCache->GreatSuccessRate());
    }
}

// The timer is stopped through the flag: Timer sees it after its current step, leaves the loop and
// skips the craft. Nothing has to be given back, as materials are taken after the server's answer.
void UIAlchemyDetailPopup::OnClickCancel() {
    _isDuctility = false;
    SetDuctilityUI();
}

int UIAlchemyDetailPopup::ChosenOrbCount() const {
    // The list can hold null entries, so its size is not the number of chosen orbs.
    return static_cast<int>(
        std::ranges::count_if(*Alchemy::SelectedOrb, [](const auto& orb) { return orb != nullptr; }));
}

void UIAlchemyDetailPopup::OnClickDuctility() {
    // A count still being typed gives up the keyboard first, so that the field shows what is crafted.
    _inputFieldCount->Blur();
    // Orbs are summed over the rows, because the chosen ones lie in one common list. Two orb rows
    // of 1 each at a count of 1 need 2 chosen orbs; other materials are checked row by row.
    int64_t orbsNeeded = 0;
    for (size_t row = 0; row < _mailBundleDtos.size(); ++row) {
        const vantel::MailBundleDto& entry = _mailBundleDtos[row];
        if (KindOf(entry) == MailType::Orb) {
            orbsNeeded += entry.itemCount * _currentCount;
        } else if (!Covers(row, entry, _currentCount)) {
            UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_TEXT);
            return;
        }
    }
    if (ChosenOrbCount() < orbsNeeded) {
        UINoticeManager::ShowDefaultNotice(NOT_ENOUGH_TEXT);
        return;
    }
    if (_alchemyCache->ResetType() != vantel::ResetType::None && _alchemyCache->LeftCurrQuantity() < 1) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIAlchemyDetailPopup::DuctilityRoutine)});
}

void UIAlchemyDetailPopup::DuctilityRoutine() {
    // Confirming again while a countdown runs has no effect, so one countdown leads to one craft.
    if (_isDuctility) {
        return;
    }
    _isDuctility = true;
    SetDuctilityUI();
    // After a quick cancel and restart, the old timer may still be waiting in its delay and would
    // find the flag set again. Cancelling its token before the new source is made keeps the two
    // from running together.
    _timerCts.Cancel();
    _timerCts = CancellationSource();
    Task<> timer = Timer(_timerCts.Token());
}

Task<> UIAlchemyDetailPopup::Timer(CancellationToken token) {
    const double seconds = SharedData().alchemyConstData->ductilitySeconds;
    double left = seconds;
    while (left > 0 && _isDuctility) {
        co_await DelayRealtime(TIMER_STEP_SECONDS, token);
        left -= TIMER_STEP_SECONDS;
        _textDuctilityCount->SetText(Localization::Dev(COUNTING_TEXT, _currentCount));
        // The bar fills as time runs out: with 2 seconds in total and 1.5 left, it stands at 0.25.
        // A total of 0 skips the loop, so there is no division by zero.
        _imageCancelBar->SetFillAmount(static_cast<float>(1 - left / seconds));
    }
    // The loop also ends when the flag is cleared, so it is tested again: a cancelled countdown
    // must not craft.
    if (_isDuctility) {
        Task<> craft = TryDuctilityAsync();
    }
}

Task<> UIAlchemyDetailPopup::TryDuctilityAsync() {
    // Recipe and count are held in locals across the waits below, because a redraw can replace
    // _alchemyCache or change _currentCount. The request and the later deduction then use the same
    // values.
    const std::shared_ptr<Player::AlchemyCache> recipe = _alchemyCache;
    const int count = _currentCount;
    std::vector<int> orbPkIds;
    for (const auto& orb : *Alchemy::SelectedOrb) {
        if (orb) {
            orbPkIds.push_back(orb->OrbPkId());
        }
    }
    // Lives in the coroutine until it ends, so the lock spans the server call and the reloads and
    // is released after a refusal as well.
    const InputLock lock(true);
    PlayOrbStrike(_leftViewAlchemyItemSlot->GetNode());
    PlayOrbStrike(_rightViewAlchemyItemSlot->GetNode());
    const std::vector<vantel::MailBundleDto> materials =
        GameExtensions::GetMailBundleDtoArrayById(recipe->MaterialMailBundleId());
    const bool usesOrbs =
        std::ranges::any_of(materials, [](const auto& m) { return KindOf(m) == MailType::Orb; });
    const bool usesCarriages =
        std::ranges::any_of(materials, [](const auto& m) { return KindOf(m) == MailType::Carriage; });
    const vantel::ResponseAlchemyCraft res =
        co_await Alchemy::AsyncAlchemyCraft(recipe->Id(), count, orbPkIds, *Alchemy::SelectedObjectIndex);
    if (res.IsSuccess()) {
        // The server has taken the materials; the game's own count follows only now, so a refusal keeps them.
        for (const vantel::MailBundleDto& material : materials) {
            // Just normal items are deducted by hand: 4 per craft at a count of 3 uses 12. Orbs
            // and carriages are brought up to date by loading their lists again below.
            if (KindOf(material) == MailType::Normal) {
                Items().UseItem(material.itemId, Decimal(material.itemCount * count), LogSourceType::alchemy);
            }
        }
        SaveLoadManager::SaveChangedDataToServer(100);
        if (usesOrbs) {
            co_await Player::Orb::AsyncGetOrbList();
        }
        if (usesCarriages) {
            co_await Player::Carriage::AsyncGetCarriageList();
        }
        // The model has read the recipe's count again after the craft, into a new cache; adding this one on
        // top would count it twice, and keeping the old cache would offer what is no longer left.
        if (std::shared_ptr<Player::AlchemyCache> fresh = Alchemy::GetAlchemyCache(recipe->Id())) {
            _alchemyCache = std::move(fresh);
        }
    } else {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    // Cleared before SetUI, which reads the flag to unlock the buttons and rows. This happens
    // after success and refusal alike.
    _isDuctility = false;
    SetUI();
}

void UIAlchemyDetailPopup::OnUpdateItem(int index, ViewBossDollUpgradeMaterialItemSlot& slot) {
    const vantel::MailBundleDto& entry = _mailBundleDtos[static_cast<size_t>(index)];
    // The need grows with the count: 4 per craft at a count of 3 shows 12. That is why a change of
    // the count has to refresh the list.
    const int64_t need = entry.itemCount * _currentCount;
    if (entry.itemId >= 0 && KindOf(entry) != MailType::Orb && KindOf(entry) != MailType::Carriage) {
        ShowItemRow(entry, need, slot);
    } else if (KindOf(entry) == MailType::Orb) {
        ShowOrbRow(index, entry, need, slot);
    } else if (KindOf(entry) == MailType::Carriage) {
        ShowCarriageRow(index, entry, need, slot);
    }
}

void UIAlchemyDetailPopup::ShowItemRow(const vantel::MailBundleDto& entry, int64_t need,
                                       ViewBossDollUpgradeMaterialItemSlot& slot) {
    const Decimal have = Items().GetItemCount(entry.itemId);
    std::string haveText = CommonUI::GetCostText(have);
    if (have < Decimal(need)) {
        haveText = Red(haveText);
    }
    slot.UIItemSlot->SetUI(
        entry.itemId, 0, entry.itemUpgrade,
        [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); }, KindOf(entry));
    // The buttons and clicks are reset explicitly, so that a row which showed an orb or a carriage
    // before does not keep them.
    slot.SetTextItemName(CommonUI::GetItemName(entry.itemId, KindOf(entry)))
        .SetTextItemAmount(haveText + "/" + CommonUI::GetCostText(Decimal(need)))
        .SetActiveBlock(false)
        .SetActiveUnSelected(false)
        .SetActiveChangeIcon(false)
        .SetEnableSelectedButton(false)
        .OnClickSelected({})
        .OnClickUnSelected({})
        .SetActive(true);
}

void UIAlchemyDetailPopup::ShowOrbRow(int index, const vantel::MailBundleDto& entry, int64_t need,
                                      ViewBossDollUpgradeMaterialItemSlot& slot) {
    const std::shared_ptr<Player::OrbCache>* found = Player::Orb::OrbIdMap->Find(entry.itemId);
    if (!found || !*found) {
        ShowUnknownOrbRow(need, slot);
        return;
    }
    const Player::OrbCache& catalogue = **found;
    // The choice is looked up by row index, so two rows asking for the same orb keep separate
    // choices.
    const std::shared_ptr<Player::OrbCache> chosen = Alchemy::GetUpgradeSlot(index);
    const int setId = entry.appendix.empty() ? ANY_SET : entry.appendix.front();
    const std::string have = chosen ? "1" : Red("0");
    const int type = static_cast<int>(catalogue.OrbType());
    const int grade = catalogue.Grade();
    const int level = entry.itemUpgrade;
    slot.UIItemSlot->SetUI(
        entry.itemId, 0, entry.itemUpgrade,
        [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); }, KindOf(entry));
    // Without a choice the row is blocked and a tap opens the picker; with one, a tap takes the
    // orb out again. The clicks capture plain values, since the catalogue reference is not valid
    // to rely on after this method returns.
    slot.SetTextItemName(catalogue.Name())
        .SetTextItemAmount(Format("{0}/{1}", have, need))
        .SetActiveBlock(!chosen)
        .SetActiveUnSelected(chosen != nullptr)
        .SetActiveChangeIcon(false)
        .SetEnableSelectedButton(!chosen)
        .OnClickSelected([index, type, grade, level, setId] {
            *Alchemy::CurrentUpgradeSlotIndex = index;
            // The picker is not told the row in Open, so the index has to be in
            // CurrentUpgradeSlotIndex beforehand.
            if (Ref<UISelectOrbInventoryPopup> picker = UIManagedPanel::Get<UISelectOrbInventoryPopup>()) {
                picker->Open(type, grade, level, setId, Player::OrbDetailType::Alchemy);
            }
        })
        .OnClickUnSelected([this, chosen] {
            Alchemy::TryRemoveUpgradeSlot(chosen);
            // Passing the current count redraws the rows without going back to 1.
            RefreshUI(std::to_string(_currentCount));
        })
        .SetInteractable(!_isDuctility)
        .SetActive(true);
}

void UIAlchemyDetailPopup::ShowUnknownOrbRow(int64_t need, ViewBossDollUpgradeMaterialItemSlot& slot) {
    // An orb that the tables lack, as the server may name: none can be picked for it.
    slot.UIItemSlot->SetActive(false);
    slot.SetTextItemName("")
        .SetTextItemAmount(Format("{0}/{1}", Red("0"), need))
        .SetActiveBlock(true)
        .SetActiveUnSelected(false)
        .SetActiveChangeIcon(false)
        .SetEnableSelectedButton(false)
        .OnClickSelected({})
        .OnClickUnSelected({})
        .SetActive(true);
}

void UIAlchemyDetailPopup::ShowCarriageRow(int index, const vantel::MailBundleDto& entry, int64_t need,
                                           ViewBossDollUpgradeMaterialItemSlot& slot) {
    const auto row = static_cast<size_t>(index);
    // A reference to the shared list, not a copy: what is added here is also what
    // AsyncAlchemyCraft receives.
    std::vector<int>& chosen = *Alchemy::SelectedObjectIndex;
    if (TakesAnyOfGrade(entry) && chosen.size() < row + 1) {
        // Until the player picks, the first carriage of the grade is the choice, or 0 when the
        // grade has none.
        const auto* grade = Player::Carriage::CarriageGradeMap->Find(entry.appendix.front());
        chosen.push_back(grade && !grade->empty() ? grade->front()->Id() : 0);
    }
    const int carriageId = TakesAnyOfGrade(entry) && row < chosen.size() ? chosen[row] : entry.itemId;
    // Read after the default choice has been added, because CarriageCountOf gives 0 for a row that
    // lies past the end of the list.
    const int have = CarriageCountOf(row, entry);
    const std::string haveText = have < need ? Red(std::to_string(have)) : std::to_string(have);
    const auto* carriage = Player::Carriage::CarriageIdMap->Find(carriageId);
    slot.UIItemSlot->SetUI(
        carriageId, 0, entry.itemUpgrade, [entry](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(entry); },
        KindOf(entry));
    slot.SetTextItemName(carriage ? (*carriage)->Name() : std::string())
        .SetTextItemAmount(Format("{0}/{1}", haveText, need))
        .SetActiveBlock(false)
        .SetActiveUnSelected(false)
        .SetActiveChangeIcon(TakesAnyOfGrade(entry))
        .SetEnableSelectedButton(TakesAnyOfGrade(entry))
        .OnClickSelected([index, entry, carriage] {
            // A row that names one carriage offers no choice, so a tap must not open the picker.
            if (!TakesAnyOfGrade(entry)) {
                return;
            }
            *Alchemy::CurrentUpgradeSlotIndex = index;
            const int grade = carriage ? (*carriage)->Grade() : entry.appendix.front();
            UISelectCarriageInventoryPopup::OpenPicker(grade, index);
        })
        .OnClickUnSelected({})
        .SetInteractable(!_isDuctility)
        .SetActive(true);
}

// Closing during the countdown must not lead to a craft: the token ends the wait, and the cleared
// flag stops Timer even if its delay has just returned. The next opening then starts unlocked,
// with the list at its first row.
void UIAlchemyDetailPopup::OnClose() {
    _timerCts.Cancel();
    _isDuctility = false;
    _materialListView->MoveTo(0);
}

}  // namespace ember
