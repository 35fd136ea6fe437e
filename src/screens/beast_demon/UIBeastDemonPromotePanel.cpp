/*
 * Runs three merge tabs and one replace tab over one list of free beast demons. The tab fixes the
 * grade, the grade fixes the list, and taps fill either the material slots or the single replace
 * choice; switches, taps and server answers are all drawn through DrawTab. Promoting and replacing
 * first ask for confirmation, then run a coroutine that locks input, awaits the server, plays an
 * effect and opens the result popup. While that effect runs, _isShowingResult holds back Redraw,
 * and the coroutine ends by choosing the current tab again, which also empties the material slots.
 */
#include "screens/beast_demon/UIBeastDemonPromotePanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Routine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/ports/CompanionScreens.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/beast_demon/UIBeastDemonCombineAllPopup.h"
#include "screens/beast_demon/UIBeastDemonCombineTreeLIstPopup.h"
#include "screens/beast_demon/UIBulkBeastDemonResultPopup.h"
#include "screens/carriage/CarriageNeighbours.h"
#include "screens/soul/CompanionSlotViews.h"
#include "screens/top_bar/UITopBar.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/types/LogSourceType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{31873};
constexpr TextId TITLE_TEXT{22393};
constexpr TextId REPLACE_TITLE_TEXT{31875};
constexpr TextId PROMOTE_DESC_TEXT{31770};
constexpr TextId EMPTY_SLOT_TEXT{31772};
constexpr TextId CHOOSE_TO_REPLACE_TEXT{31773};
constexpr TextId REPLACES_LEFT_TEXT{31774};
constexpr TextId NO_REPLACES_LEFT_TEXT{31775};
constexpr TextId REPLACE_CONFIRM_TEXT{31885};
constexpr TextId PROMOTE_CONFIRM_TEXT{31909};
// The merge tabs add their index to this grade: Advanced (0) lists grade 2, Rare (1) grade 3 and
// Heroic (2) grade 4. Reordering TabType would therefore change which grade a tab lists.
constexpr int FIRST_LISTED_GRADE = 2;
constexpr int REPLACE_GRADE = 5;
constexpr int SYSTEM_MESSAGE_FROM_GRADE = 5;
constexpr float MODEL_ORTH_SIZE = 0.65f;
constexpr double SLOT_FLASH_SECONDS = 0.5;
// The effect node is switched off after this many seconds whether or not the animation has ended,
// so a longer animation needs a larger number here.
constexpr double COMBINE_SECONDS = 2.0;
constexpr double REPLACE_SECONDS = 1.0;
constexpr const char* COMBINE_STATE = "CombineAni";
constexpr const char* REPLACE_STATE = "ReplaceAni";

using Player::BeastDemon;
using Player::BeastDemonCache;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

const vantel::SharedStaticDataWrapper& Shared() {
    return vantel::VantelStaticData::Get().Shared();
}

int ReplaceLimit() {
    return Shared().beastDemonConstData->legendaryGradeReplaceCount;
}

}  // namespace

REGISTER_COMPONENT(UIBeastDemonPromotePanel);

bool HasBeastDemonPromote() {
    return true;
}

void OpenBeastDemonPromotePanel() {
    // Nothing happens when the panel cannot be obtained.
    if (Ref<UIBeastDemonPromotePanel> panel = UIManagedPanel::Get<UIBeastDemonPromotePanel>()) {
        panel->Open();
    }
}

void UIBeastDemonPromotePanel::Bind(Bindings& b) {
    // The base class binds its own entries first. The quoted names below are keys separate from
    // the members, so renaming a member does not rename its key.
    UIManagedPanel::Bind(b);
    b("_uITabButtons", _uITabButtons);
    b("_listView", _listView);
    b("_goEmpty", _goEmpty);
    b("_materialSlots", _materialSlots);
    b("_goMaterial", _goMaterial);
    b("_textTitle", _textTitle);
    b("_textDesc", _textDesc);
    b("_buttonPromote", _buttonPromote);
    b("_buttonAutoChoice", _buttonAutoChoice);
    b("_buttonCombineAll", _buttonCombineAll);
    b("_buttonReplace", _buttonReplace);
    b("_imageCost", _imageCost);
    b("_textCost", _textCost);
    b("_imageModel", _imageModel);
    b("_goWarning", _goWarning);
    b("_goReplaceWarning", _goReplaceWarning);
    b("_goReplaceReddot", _goReplaceReddot);
    b("_goReddotCheck", _goReddotCheck);
    b("_goEffect", _goEffect);
    b("_animator", _animator);
    b.Handler("OnTabBtnClick", &UIBeastDemonPromotePanel::OnTabBtnClick);
    b.Handler("OnClickPromote", &UIBeastDemonPromotePanel::OnClickPromote);
    b.Handler("OnClickAutoChoice", &UIBeastDemonPromotePanel::OnClickAutoChoice);
    b.Handler("OnClickReplace", &UIBeastDemonPromotePanel::OnClickReplace);
    b.Handler("OnClickCombineAll", &UIBeastDemonPromotePanel::OnClickCombineAll);
    b.Handler("OnClickCombineTable", &UIBeastDemonPromotePanel::OnClickCombineTable);
    b.Handler("OnClickHelp", &UIBeastDemonPromotePanel::OnClickHelp);
    b.Handler("OnClickReplaceRedDot", &UIBeastDemonPromotePanel::OnClickReplaceRedDot);
}

// Opening

void UIBeastDemonPromotePanel::Init() {
    // The list's callbacks are registered once, however often the panel is opened. Redraw tests
    // the same flag, so it touches nothing before the list is ready.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _listView->Init<ViewBeastDemonSlot>(this, &UIBeastDemonPromotePanel::OnUpdateBeastDemonList,
                                        &UIBeastDemonPromotePanel::OnGetBeastDemonCount);
    _listView->Refresh(true);
}

void UIBeastDemonPromotePanel::Open() {
    // The list must have its callbacks before the tab is drawn, as drawing ends in a list refresh.
    // The tab is kept between openings, so a reopened panel returns to the one last used, with its
    // material slots emptied.
    Init();
    UIPanelStackManager::Instance().PushPanel(this);
    OnTabBtnClick(static_cast<int>(curTabType));
}

void UIBeastDemonPromotePanel::OnOpen() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIBeastDemonPromotePanel::OnClose() {
    if (UITopBar* bar = UITopBar::Find()) {
        // The bar comes back in its carriage form, whatever it showed before the panel hid it.
        bar->Show(TopBarType::CARRIAGE_PANEL);
    }
}

void UIBeastDemonPromotePanel::OnClickCombineAll() {
    if (Ref<UIBeastDemonCombineAllPopup> popup = UIManagedPanel::Get<UIBeastDemonCombineAllPopup>()) {
        popup->Open();
    }
}

void UIBeastDemonPromotePanel::OnClickCombineTable() {
    if (Ref<UIBeastDemonCombineTreeLIstPopup> popup =
            UIManagedPanel::Get<UIBeastDemonCombineTreeLIstPopup>()) {
        popup->Open();
    }
}

void UIBeastDemonPromotePanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIBeastDemonPromotePanel::OnClickReplaceRedDot() {
    // Flips the stored setting and moves only the check mark, so the list and the current choice
    // are left alone.
    const bool state = !User().Companions().IsBeastDemonReplaceReddot();
    User().Companions().SetIsBeastDemonReplaceReddot(state);
    _goReddotCheck->SetActive(state);
}

// Drawing

void UIBeastDemonPromotePanel::OnTabBtnClick(int index) {
    // The index is cast without a check and must be one of TabType's values, 0 to 3.
    curTabType = static_cast<TabType>(index);
    UITabButton::Choose(_uITabButtons, index);
    // Only the replace tab checks the choice against its list, so a choice carried into a merge
    // tab would stay there unchecked. Choosing the replace tab again keeps it.
    if (curTabType != TabType::Replace) {
        _selectChache = nullptr;
    }
    RefreshUI(true);
}

const Player::BeastDemonPromoteCache* UIBeastDemonPromotePanel::PromoteRow() const {
    // Promotion rows are looked up by the grade above the listed one: with grade 2 listed, the key
    // is 3. _curGrade is set in DrawTab, so the answer belongs to the tab last drawn. A missing
    // key and an empty list both give null.
    const auto* rows = BeastDemon::BeastDemonPromoteByIdMap->Find(_curGrade + 1);
    return rows && !rows->empty() ? rows->front().get() : nullptr;
}

const vantel::BeastDemonReplaceData* UIBeastDemonPromotePanel::ReplaceRow() const {
    const auto& rows = Shared().beastDemonReplaceData;
    // Without a choice there is no replace count to pick a row by, and an empty table has no row
    // to clamp to.
    if (!_selectChache || rows.empty()) {
        return nullptr;
    }
    // The row follows the number of replaces this beast demon has already had, so the price can
    // differ from one replace to the next. A count past the table still yields a row.
    return &rows.Clamped(_selectChache->ReplaceCount());
}

void UIBeastDemonPromotePanel::RefreshUI(bool reset) {
    // DrawTab hides the model image, so the model can only be shown after it.
    DrawTab(reset);
    if (curTabType == TabType::Replace) {
        ShowReplaceModel();
    }
}

void UIBeastDemonPromotePanel::Redraw() {
    // A state change during the effect would otherwise redraw the slots and hide the model in the
    // middle of it. The coroutine draws the tab itself once the effect is over.
    if (!_isInitialized || _isShowingResult) {
        return;
    }
    // Loading the model again would start its animation over.
    const bool modelShown = _imageModel->ActiveSelf();
    DrawTab(false);
    // DrawTab has hidden the image and may have dropped the choice. The image returns only if it
    // was on show before and its beast demon is still chosen.
    _imageModel->SetActive(modelShown && _selectChache);
}

// The order matters: the grade must be set before the list and the material slots read it, the
// list may drop the replace choice that the description and price depend on, and the list view is
// refreshed last because its rows show both the new list and the current choices.
void UIBeastDemonPromotePanel::DrawTab(bool reset) {
    ShowVisibility();
    _textTitle->SetText(TITLE_TEXT);
    const bool replace = curTabType == TabType::Replace;
    _curGrade = replace ? REPLACE_GRADE : FIRST_LISTED_GRADE + static_cast<int>(curTabType);
    ListBeastDemons();
    if (replace) {
        _textTitle->SetText(REPLACE_TITLE_TEXT);
    } else {
        SetMaterIal(reset);
    }
    SetDescText();
    _goEmpty->SetActive(_beastDemonCaches.empty());
    _listView->Refresh(false);
}

void UIBeastDemonPromotePanel::ListBeastDemons() {
    _beastDemonCaches = BeastDemonMaterials::FreeOfGrade(_curGrade);
    if (curTabType != TabType::Replace) {
        return;
    }
    // Only beast demons with star grade 0 can be replaced, so the others of this grade are left
    // out of the list.
    std::erase_if(_beastDemonCaches,
                  [](const std::shared_ptr<BeastDemonCache>& cache) { return cache->StarGrade() != 0; });
    // The choice outlives the panel; once worn, set in a preset or promoted elsewhere it is no longer
    // offered.
    const auto listed = [this](const std::shared_ptr<BeastDemonCache>& cache) {
        return cache->PkId() == _selectChache->PkId();
    };
    // The test for a choice must come first, as the lambda dereferences it. Beast demons are
    // compared by PkId because the list may hold a different cache object for the same one.
    if (_selectChache && std::ranges::none_of(_beastDemonCaches, listed)) {
        _selectChache = nullptr;
    }
}

void UIBeastDemonPromotePanel::ShowVisibility() {
    const bool replace = curTabType == TabType::Replace;
    _goMaterial->SetActive(!replace);
    _buttonCombineAll->SetActive(!replace);
    _buttonAutoChoice->SetActive(!replace);
    _buttonPromote->SetActive(!replace);
    _goWarning->SetActive(!replace);
    _buttonReplace->GetNode().SetActive(replace);
    _goReplaceWarning->SetActive(replace);
    _goReplaceReddot->SetActive(replace);
    // The model starts hidden on every draw; RefreshUI or Redraw brings it back when a choice
    // calls for it.
    _imageModel->SetActive(false);
    _goReddotCheck->SetActive(User().Companions().IsBeastDemonReplaceReddot());
}

void UIBeastDemonPromotePanel::ShowReplaceModel() {
    UIModeling* modeling = UIModeling::FindStage();
    // Without a choice or a modeling stage the image stays hidden, as DrawTab left it.
    if (!_selectChache || !modeling) {
        return;
    }
    _imageModel->SetActive(true);
    modeling
        ->Show(_imageModel.Get(), ResourceType::PREFAB_BEAST_DEMON, _selectChache->PrefabResName(), Vector3{},
               false, true)
        .SetOrthSize(MODEL_ORTH_SIZE);
}

void UIBeastDemonPromotePanel::SetMaterIal(bool reset) {
    // A reset throws away the chosen materials and lays out the slots of the current grade's
    // promotion; without a promotion row they stay cleared. A plain refresh, as after a tap, only
    // draws the slots as they are.
    if (reset) {
        _slots.Clear();
        if (const Player::BeastDemonPromoteCache* row = PromoteRow()) {
            _slots.Build(*row, 0);
        }
    }
    _slots.Draw(_materialSlots);
}

void UIBeastDemonPromotePanel::SetDescText() {
    // The price is hidden first and shown again only at the end, so the merge tabs and a replace
    // tab without a choice show none.
    _imageCost->SetActive(false);
    _textCost->GetNode().SetActive(false);
    if (curTabType != TabType::Replace) {
        _textDesc->SetText(PROMOTE_DESC_TEXT);
        return;
    }
    _buttonReplace->DoClick(_selectChache != nullptr);
    const vantel::BeastDemonReplaceData* row = ReplaceRow();
    if (!row) {
        _textDesc->SetText(CHOOSE_TO_REPLACE_TEXT);
        return;
    }
    // With a limit of 3 and one replace made, 2 are left. A count above the limit shows 0 instead
    // of a negative number.
    const int left = std::max(0, ReplaceLimit() - _selectChache->ReplaceCount());
    _textDesc->SetText(Localization::Dev(REPLACES_LEFT_TEXT, left, ReplaceLimit()));
    CommonUI::SetCostImage(_imageCost, row->replaceCurrencyKey);
    _textCost->SetText(Format("{0}", row->replaceCurrencyAmount));
    _imageCost->SetActive(true);
    _textCost->GetNode().SetActive(true);
}

void UIBeastDemonPromotePanel::OnUpdateBeastDemonList(int index, ViewBeastDemonSlot& view) {
    const BeastDemonCache& cache = *_beastDemonCaches.at(static_cast<size_t>(index));
    // A row is marked if it is a chosen material or the beast demon chosen to replace.
    const bool selected =
        _slots.Contains(cache.PkId()) || (_selectChache && _selectChache->PkId() == cache.PkId());
    BeastDemonMaterials::DrawCandidate(view, cache, selected);
    // The tap carries the row's index, not a beast demon, and is resolved against the list at the
    // time of the tap. The view must therefore be refreshed whenever _beastDemonCaches changes, as
    // DrawTab does.
    view.SetOnClickDetail([this, index] { OnClickBeastDemon(index); });
}

// Choosing

void UIBeastDemonPromotePanel::OnClickBeastDemon(int index) {
    // A copy of the pointer, because RefreshUI below replaces the list that holds it.
    const std::shared_ptr<BeastDemonCache> cache = _beastDemonCaches.at(static_cast<size_t>(index));
    if (curTabType == TabType::Replace) {
        // Tapping the chosen beast demon again clears the choice; tapping another one moves it.
        const bool same = _selectChache && _selectChache->PkId() == cache->PkId();
        _selectChache = same ? nullptr : cache;
    } else {
        _slots.Toggle(cache->PkId(), cache->StarGrade());
    }
    RefreshUI(false);
}

void UIBeastDemonPromotePanel::OnClickAutoChoice() {
    for (const std::shared_ptr<BeastDemonCache>& cache : _beastDemonCaches) {
        // Skips those already chosen, so materials the player picked by hand stay and none is
        // offered twice. The rest are offered in list order.
        if (!_slots.Contains(cache->PkId())) {
            _slots.Fill(cache->PkId(), cache->StarGrade());
        }
    }
    RefreshUI(false);
}

// Promoting

void UIBeastDemonPromotePanel::OnClickPromote() {
    const Player::BeastDemonPromoteCache* row = PromoteRow();
    // The slot count is tested as well because a cleared set of slots has no first entry for the
    // split below.
    if (!row || _slots.Size() == 0 || _slots.HasEmpty()) {
        UINoticeManager::ShowDefaultNotice(EMPTY_SLOT_TEXT);
        return;
    }
    const std::vector<int>& chosen = _slots.PkIds();
    // The first slot's beast demon goes in a list of its own and the others in a second one: slots
    // holding 11, 12 and 13 give {11} and {12, 13}.
    std::vector<std::vector<int>> materials{{chosen.front()}, {chosen.begin() + 1, chosen.end()}};
    const int id = row->Id();
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(PROMOTE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = [this, id, materials] { Task<> promote = PromoteRoutine(id, materials); }});
}

Task<> UIBeastDemonPromotePanel::PromoteRoutine(int promoteDataId, std::vector<std::vector<int>> materials) {
    // Held until the coroutine ends, so no tap can change the slots while the answer or the effect
    // is pending.
    const InputLock lock(true);
    const vantel::ResponsePromoteBeastDemon res =
        co_await BeastDemon::AsyncPromoteBeastDemonGrade(promoteDataId, std::move(materials));
    if (res.IsSuccess()) {
        _isShowingResult = true;
        for (const Ref<ViewBeastDemonSlot>& view : _materialSlots) {
            view->SetTextEffect(true);
        }
        co_await WaitSecondsRealtime(SLOT_FLASH_SECONDS);
        co_await PlayEffect(COMBINE_STATE, COMBINE_SECONDS);
        // An answer without a beast demon is looked up as NO_PK_ID; when the lookup finds nothing,
        // the result popup is skipped.
        const int pkId = res.resultBeastDemon ? res.resultBeastDemon->pkId : BeastDemonCache::NO_PK_ID;
        const auto* made = BeastDemon::ObtainBeastDemonPkIdMap->Find(pkId);
        Ref<UIBulkBeastDemonResultPopup> result = UIManagedPanel::Get<UIBulkBeastDemonResultPopup>();
        if (made && result) {
            const BeastDemonCache& cache = **made;
            const auto& awakenings = Shared().beastDemonAwakeningData;
            // The popup compares the slot counts of the two grades: for a new beast demon of grade
            // 4, the rows of grades 3 and 4.
            const auto* before = awakenings.Find(&vantel::BeastDemonAwakeningData::grade, cache.Grade() - 1);
            const auto* after = awakenings.Find(&vantel::BeastDemonAwakeningData::grade, cache.Grade());
            UIPanelStackManager::Instance().PushPanel(&*result);
            // Without an awakening row a grade shows no slots.
            result->SetBeastDemonCombineUI(cache, before ? static_cast<int>(before->slots.size()) : 0,
                                           after ? static_cast<int>(after->slots.size()) : 0);
            if (cache.Grade() >= SYSTEM_MESSAGE_FROM_GRADE && cache.IsComplete()) {
                CompanionScreens::SendDemonPowerSystemMessage(SummonItemType::BEAST_DEMON, cache.Id());
            }
        }
    }
    // Reached after a refusal too, so the panel never stays closed to redraws. Choosing the tab
    // again then clears the materials and reads the list anew.
    _isShowingResult = false;
    OnTabBtnClick(static_cast<int>(curTabType));
}

// The state name is taken by value because the coroutine outlives the caller's argument while it
// waits.
Task<> UIBeastDemonPromotePanel::PlayEffect(std::string state, double seconds) {
    _goEffect->SetActive(true);
    _animator->PlayFromStart(state);
    co_await WaitSecondsRealtime(seconds);
    _goEffect->SetActive(false);
}

// Replacing

void UIBeastDemonPromotePanel::OnClickReplace() {
    if (!_selectChache) {
        UINoticeManager::ShowDefaultNotice(CHOOSE_TO_REPLACE_TEXT);
        return;
    }
    // The limit is checked before the price, so a beast demon with no replaces left never reaches
    // the confirmation.
    if (_selectChache->ReplaceCount() >= ReplaceLimit()) {
        UINoticeManager::ShowDefaultNotice(NO_REPLACES_LEFT_TEXT);
        return;
    }
    const vantel::BeastDemonReplaceData* row = ReplaceRow();
    const ItemInfoData* currency =
        row ? TableManager::ItemInfoTable().TryGetValue(row->replaceCurrencyKey) : nullptr;
    if (!currency) {
        return;
    }
    const std::string name = CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                                        CommonUI::GetItemName(row->replaceCurrencyKey));
    const int64_t key = row->replaceCurrencyKey;
    const int amount = row->replaceCurrencyAmount;
    // Key, amount and PkId are copied for the confirmation, so the price charged is the one its
    // text names, even if the choice changes meanwhile.
    const int pkId = _selectChache->PkId();
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(REPLACE_CONFIRM_TEXT, name, amount),
                                              BtnType::TWO_BTN, {.onLeftClick = [this, key, amount, pkId] {
                                                  // Whether the player can pay is checked on
                                                  // confirming, not on opening, so it reflects what is
                                                  // held at that moment.
                                                  if (!User().Items().CheckItemEnough(key, amount)) {
                                                      CommonUI::ShowLackOfResourceNotice(key);
                                                      return;
                                                  }
                                                  Task<> replace = ReplaceRoutine(pkId, key, amount);
                                              }});
}

Task<> UIBeastDemonPromotePanel::ReplaceRoutine(int pkId, int64_t currencyKey, int amount) {
    const InputLock lock(true);
    const vantel::ResponseReplceBeastDemon res = co_await BeastDemon::AsyncReplaceBeastDemon(pkId);
    if (res.IsSuccess() && res.replaceBeastDemon) {
        _isShowingResult = true;
        // The choice takes the server's data at once, provided it is still the beast demon that
        // was sent.
        if (_selectChache && _selectChache->PkId() == pkId) {
            _selectChache->UpdateServerData(*res.replaceBeastDemon);
        }
        // The server has taken the same price already; this keeps the bag's count in step with it.
        User().Items().UseItem(currencyKey, amount, LogSourceType::beast_demon_awakening);
        co_await PlayEffect(REPLACE_STATE, REPLACE_SECONDS);
        const auto* replaced = BeastDemon::ObtainBeastDemonPkIdMap->Find(res.replaceBeastDemon->pkId);
        Ref<UIBulkBeastDemonResultPopup> result = UIManagedPanel::Get<UIBulkBeastDemonResultPopup>();
        if (replaced && result) {
            UIPanelStackManager::Instance().PushPanel(&*result);
            result->SetBeastDemonReplaceUI(**replaced);
        }
    }
    _isShowingResult = false;
    // The model rebuilt its caches: the selection follows the same beast demon.
    if (_selectChache) {
        const auto* fresh = BeastDemon::ObtainBeastDemonPkIdMap->Find(_selectChache->PkId());
        // A beast demon that is no longer owned leaves no choice. This comes before the tab is
        // drawn, as the description and the model read the choice.
        _selectChache = fresh ? *fresh : nullptr;
    }
    OnTabBtnClick(static_cast<int>(curTabType));
}

}  // namespace ember
