/*
 * Shows the looks as a grid of icons under two tabs, previews the one tapped, and equips or
 * upgrades it. `curType` and `_curTabType` hold the choice; taps on icons and tabs change them and
 * call RefreshUI, which draws with `choosing` on, while Redraw draws the same state with it off.
 * Draw sets defaults, has the tab's list method fill `appearanceCaches` and the icons, then has
 * ShowSelectedSpecial correct the buttons and load the two upgrade rows that OnClickUpgrade
 * checks. The character's own look changes only on confirm.
 */
#include "screens/appearance/UIChangeAppearancePopup.h"

#include <algorithm>
#include <cmath>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/scene/Nodes.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/special_appearance/SpecialAppearance.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/hud/MainEntries.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/tweens/UITweens.h"

namespace ember {

namespace {

using Player::SpecialAppearance;
using Player::SpecialAppearanceCache;
using Player::SpecialAppearanceUpgradeCache;

constexpr TextId OBTAINED_TEXT{12797};
constexpr TextId NOT_REACHED_TEXT{10197};
constexpr TextId EQUIPPED_TEXT{10381};
constexpr TextId LAST_LEVEL_TEXT{12750};
constexpr TextId TOO_FEW_COPIES_TEXT{20868};
constexpr TextId UPGRADED_TEXT{12752};
constexpr TextId NOT_UPGRADED_TEXT{917514};
constexpr const char* SELECT_FX = "UI_Fx_Universal_Loop2";

CharacterRules& Character() {
    return UserInfoManager::Instance().Character();
}

const PromotionInfoData* PromotionRow(int64_t id) {
    return TableManager::PromotionInfoTable().TryGetValue(id);
}

/// The row at the level, or the nearest one. None for a look without upgrade rows.
std::shared_ptr<SpecialAppearanceUpgradeCache> UpgradeAt(int appearanceId, int level) {
    const SpecialAppearance::UpgradeList* rows =
        SpecialAppearance::SpecialAppearanceUpgradeIdMap->Find(appearanceId);
    if (!rows || rows->empty()) {
        return nullptr;
    }
    // With 6 rows, level 5 gives the last row and so does level 6. Asking for the level after the
    // last one therefore returns the current row again, which is how OnClickUpgrade recognises the
    // last level.
    return (*rows)[std::clamp(level, 0, static_cast<int>(rows->size()) - 1)];
}

// Gives 0 for a look without rows, so the test `Level() < rows - 1` compares with -1 and the
// upgrade button stays hidden.
int UpgradeRowCount(int appearanceId) {
    const SpecialAppearance::UpgradeList* rows =
        SpecialAppearance::SpecialAppearanceUpgradeIdMap->Find(appearanceId);
    return rows ? static_cast<int>(rows->size()) : 0;
}

/// The look of that type; an empty one for a type that the table does not know.
const SpecialAppearanceCache& SelectedOf(PromotionType type) {
    // Static, so that the reference returned for an unknown type stays valid after the call.
    static const SpecialAppearanceCache EMPTY;
    const auto* cache = SpecialAppearance::SpecialAppearanceTypeMap->Find(static_cast<int>(type));
    return cache ? **cache : EMPTY;
}

}  // namespace

REGISTER_COMPONENT(UIChangeAppearancePopup);

void UIChangeAppearancePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("NameText", NameText);
    b("CharacterImage", CharacterImage);
    b("IconHolder", IconHolder);
    b("IconPrefab", IconPrefab);
    b("TweenList", TweenList);
    b("_tabBtns", _tabBtns);
    b("_holdingEffecttViewSoulEffectSlots", _holdingEffecttViewSoulEffectSlots);
    b("_goHoldingEffectEmptyText", _goHoldingEffectEmptyText);
    b("_goSpecialAppearanceEmptyText", _goSpecialAppearanceEmptyText);
    b("_textObtained", _textObtained);
    b("_textCost", _textCost);
    b("_imageCost", _imageCost);
    b("costObj", _costObj);
    b("_buttonUpgrade", _buttonUpgrade);
    b("_buttonEquip", _buttonEquip);
    b("_buttonClose", _buttonClose);
    b("_buttonStat", _buttonStat);
    b("_scrollRect", _scrollRect);
    b.Handler("OnTabBtnClick", &UIChangeAppearancePopup::OnTabBtnClick);
}

void UIChangeAppearancePopup::OnOpen() {
    // Each opening starts from the look the character has, dropping a choice that was tapped
    // earlier but not confirmed.
    curType = Character().GetAppearanceType();
    Init();
    // Also does the first drawing, so `curType` and the button handlers have to be set before it.
    // The tab is the one that holds the current look.
    OnTabBtnClick(
        static_cast<int>(SelectedOf(curType).IsSpecialAppearance() ? TabType::Special : TabType::Normal));
    // Comes after the drawing, because ShowSpecialList may move the scroll position itself.
    _scrollRect->SetVerticalNormalizedPosition(1);
}

void UIChangeAppearancePopup::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _buttonClose->SetOnClick(this, &UIChangeAppearancePopup::OnBackBtnClick);
    _buttonUpgrade->SetOnClick(this, &UIChangeAppearancePopup::OnClickUpgrade);
    _buttonEquip->SetOnClick(this, &UIChangeAppearancePopup::OnConfirmBtnClick);
    // The side button's action is fetched and run at the tap, not when the handler is set.
    _buttonStat->SetOnClick(this,
                            [] { MainEntries::SideButton(SideButtonType::SPECIAL_APPEARANCE_STATS)({}); });
}

void UIChangeAppearancePopup::OnTabBtnClick(int index) {
    _curTabType = static_cast<TabType>(index);
    // The position in `_tabBtns` is the TabType value: 0 for the plain looks, 1 for the special
    // ones. Reordering the bound buttons would open the wrong list.
    for (size_t i = 0; i < _tabBtns.size(); ++i) {
        _tabBtns[i]->DoClick(static_cast<int>(i) == index);
    }
    RefreshUI();
}

// Icons are made on demand and shared by both tabs. The list only grows; Draw hides those beyond
// the current tab's entries.
UICharacterIcon& UIChangeAppearancePopup::IconAt(size_t index) {
    while (IconList.size() <= index) {
        IconList.emplace_back(IconPrefab.Instantiate<UICharacterIcon>(IconHolder));
    }
    return *IconList[index];
}

// Remembers the effect it adds, so that the next choosing draw can switch it off before another
// icon is marked.
void UIChangeAppearancePopup::MarkSelected(UICharacterIcon& icon) {
    if (ResourceManager* resources = ResourceManager::Find()) {
        if (Node* fx = resources->AddFx(ResourceType::FX_UI, SELECT_FX, &icon.GetNode())) {
            selectFxObj = fx;
        }
    }
}

void UIChangeAppearancePopup::RefreshUI() {
    Draw(/*choosing=*/true);
}

// Does nothing before the first opening, when no look has been read into `curType` yet.
void UIChangeAppearancePopup::Redraw() {
    if (_isInitialized) {
        Draw(/*choosing=*/false);
    }
}

void UIChangeAppearancePopup::Draw(bool choosing) {
    if (choosing) {
        // The old mark goes first, since the chosen look may have no icon in the tab about to be
        // drawn; then no icon is marked.
        Common::SetActive(selectFxObj, false);
        ShowModel();
    }
    const SpecialAppearanceCache& selected = SelectedOf(curType);
    NameText->SetText(CommonUI::GetPromotionName(curType));
    _textObtained->SetText(selected.ObtainedLmk() < 0
                               ? std::string{}
                               : Localization::Dev(OBTAINED_TEXT, selected.ObtainedName()));
    // From here to the cost the popup is set up as for a plain look: no effects, no upgrade, equip
    // allowed. ShowSelectedSpecial overrides this for a special look, and what it leaves alone
    // keeps these values.
    for (const Ref<ViewSoulEffectSlot>& row : _holdingEffecttViewSoulEffectSlots) {
        row->SetActive(false);
    }
    _goHoldingEffectEmptyText->SetActive(true);
    _buttonUpgrade->SetActive(false);
    _buttonEquip->SetActive(true);
    _costObj->SetActive(selected.IsSpecialAppearance());

    if (_curTabType == TabType::Special) {
        ShowSpecialList(choosing);
    } else {
        ShowNormalList(choosing);
    }
    // An icon in use stays shown, so that the mark on the chosen one runs on.
    for (size_t i = appearanceCaches.size(); i < IconList.size(); ++i) {
        IconList[i]->SetActive(false);
    }
    // Goes by the chosen look and not by the tab, so a special look keeps its effects and cost on
    // screen while the plain looks are listed.
    if (selected.IsSpecialAppearance()) {
        ShowSelectedSpecial(selected);
    }
    _goSpecialAppearanceEmptyText->SetActive(appearanceCaches.empty());
    // A redraw after a data change stops here, so the tweens do not start over without a tap.
    if (!choosing) {
        return;
    }
    for (const Ref<UITweenScale>& tween : TweenList) {
        tween->Ready();
        tween->StartTween();
    }
}

void UIChangeAppearancePopup::ShowModel() {
    if (UIModeling::Find()) {
        // The prefab is named after the type's number: type 7 loads `player_7`.
        UIModeling::Instance().Show(CharacterImage, ResourceType::PREFAB_CHARACTER,
                                    Format("player_{0}", static_cast<int>(curType)), {}, false, true);
    } else {
        // Without the stage for models, the portrait stands in.
        ResourceManager::SetSprite(CharacterImage, ResourceType::ATLAS_PUBLIC,
                                   CommonUI::GetPromotionIcon(curType));
    }
}

void UIChangeAppearancePopup::ShowSpecialList(bool choosing) {
    appearanceCaches.clear();
    for (const std::shared_ptr<SpecialAppearanceCache>& cache : *SpecialAppearance::SpecialAppearances) {
        if (cache->IsOpen()) {
            appearanceCaches.push_back(cache);
        }
    }
    // Two stable sorts make one order: the later one, by grade from high to low, decides, and the
    // earlier one, by type, remains among equal grades. Types 11, 12 and 10 with grades 2, 5 and 2
    // end up as 12, 10, 11.
    std::ranges::stable_sort(appearanceCaches, {}, &SpecialAppearanceCache::AppearanceType);
    std::ranges::stable_sort(appearanceCaches, std::greater{}, &SpecialAppearanceCache::Grade);

    const std::vector<int>& fresh = Character().NewAppearanceList();
    for (size_t i = 0; i < appearanceCaches.size(); ++i) {
        // An own shared pointer for the tap handler to capture. The tap calls RefreshUI, which
        // clears `appearanceCaches`, and a reference into that list would then dangle.
        const std::shared_ptr<SpecialAppearanceCache> entry = appearanceCaches[i];
        UICharacterIcon& icon = IconAt(i);
        if (choosing && entry->AppearanceType() == static_cast<int>(curType)) {
            MarkSelected(icon);
            const int rows = static_cast<int>(std::floor((IconList.size() - 1) / ICONS_A_ROW));
            if (rows > 0) {
                _scrollRect->SetVerticalNormalizedPosition(1.f - static_cast<float>(i / ICONS_A_ROW) / rows);
            }
        }
        icon.SetActive(true);
        icon.SetUI(static_cast<PromotionType>(entry->AppearanceType()), [this, entry] {
            // Taken off the new list before RefreshUI, so that the drawing no longer counts the
            // look as new. The red dot then stays only if the look can be upgraded.
            Character().RemoveNewAppearanceList(entry->Id());
            curType = static_cast<PromotionType>(entry->AppearanceType());
            RefreshUI();
        });
        icon.SetCoverObj(!entry->HasSpecialAppearance());
        const bool canUpgrade = SpecialAppearance::CanUpgrade(*entry);
        const bool isNew = std::ranges::find(fresh, entry->Id()) != fresh.end();
        icon.ShowReddot(isNew || canUpgrade);
    }
}

void UIChangeAppearancePopup::ShowNormalList(bool choosing) {
    appearanceCaches = *SpecialAppearance::Appearances;
    for (size_t i = 0; i < appearanceCaches.size(); ++i) {
        // Plain looks are numbered from 1 and the list from 0: entry 0 is type 1, entry 3 is type
        // 4. The order of `Appearances` has to keep to that.
        const auto look = static_cast<PromotionType>(i + 1);
        const auto* promotions = TableManager::CachedPromotionInfoTable().GetValue(look);
        UICharacterIcon& icon = IconAt(i);
        // A type without promotions hides its icon but keeps its place, so the icons after it
        // still match their types.
        if (!promotions || promotions->empty()) {
            icon.SetActive(false);
            continue;
        }
        icon.SetActive(true);
        // The type's first promotion stands for the whole type; CanChangeAppearance compares
        // types, so any of its rows would give the same answer.
        const int64_t promotionId = promotions->front()->Id;
        icon.SetUI(promotionId, [this](UICharacterIcon& tapped) { OnCharacterIconClick(tapped); });
        if (choosing && look == curType) {
            MarkSelected(icon);
        }
        icon.SetCoverObj(!CanChangeAppearance(promotionId));
        icon.ShowReddot(false);
    }
}

void UIChangeAppearancePopup::ShowSelectedSpecial(const SpecialAppearanceCache& selected) {
    // The buttons go by what is held, also for a look whose upgrade rows are missing.
    const int rows = UpgradeRowCount(selected.Id());
    const bool isSpecialTab = _curTabType == TabType::Special;
    // With 6 rows the button shows for levels 0 to 4 and goes at 5. On the plain tab both buttons
    // are hidden while a special look is chosen.
    _buttonUpgrade->SetActive(selected.HasSpecialAppearance() && selected.Level() < rows - 1 && isSpecialTab);
    _buttonEquip->SetActive(selected.HasSpecialAppearance() && isSpecialTab);

    // A look not held shows the row for level 0. These two rows are also what OnClickUpgrade works
    // with, so they have to follow the chosen look.
    _upgradeCache = UpgradeAt(selected.Id(), selected.HasSpecialAppearance() ? selected.Level() : 0);
    _nextUpgradeCache = UpgradeAt(selected.Id(), selected.Level() + 1);
    if (!_upgradeCache || !_nextUpgradeCache) {
        return;
    }
    SetEffect(*_upgradeCache, *_nextUpgradeCache);
    // The cost comes from the current level's row, not the next one's, and is the same number that
    // OnClickUpgrade compares with the copies held.
    _textCost->SetText(CountGauge::Pair(selected.Count(), _upgradeCache->UpgradeCount()));
    ResourceManager::SetSprite(_imageCost, ResourceType::ATLAS_PUBLIC, selected.ResName());
    // Replaces the plain name that Draw has set: level 3 puts "+3" before it, level 0 leaves it as
    // it was.
    if (_upgradeCache->Level() >= 1) {
        NameText->SetText(Format("+{0} {1}", _upgradeCache->Level(), CommonUI::GetPromotionName(curType)));
    }
}

void UIChangeAppearancePopup::SetEffect(const SpecialAppearanceUpgradeCache& current,
                                        const SpecialAppearanceUpgradeCache& next) {
    const SpecialAppearanceCache& selected = SelectedOf(curType);
    const auto& types = current.HoldingEffecttTypes();
    const auto& values = current.HoldingEffecttValues();
    _goHoldingEffectEmptyText->SetActive(types.empty());
    // Clears the rows here too, so that a call from outside Draw leaves no row of a look with more
    // effects.
    for (const Ref<ViewSoulEffectSlot>& row : _holdingEffecttViewSoulEffectSlots) {
        row->SetActive(false);
    }
    // Stops at the shortest of the three lists: 3 types with 2 values and 4 rows fill 2 rows.
    for (size_t j = 0; j < types.size() && j < _holdingEffecttViewSoulEffectSlots.size() && j < values.size();
         ++j) {
        const SpecialAppearance::SoulEffectCache* effect =
            SpecialAppearance::SpecialAppearanceEffectTypeMap->Find(types[j]);
        const std::string name = effect ? effect->Name : std::string{};
        const std::string format = effect ? effect->Format : std::string{};
        ViewSoulEffectSlot& row = *_holdingEffecttViewSoulEffectSlots[j];
        const float value = values[j];
        // Without a value in the next row the current one is used again, so the effect shows no
        // rise.
        const float nextValue =
            j < next.HoldingEffecttValues().size() ? next.HoldingEffecttValues()[j] : value;
        // A held look whose effect goes from 5 to 8 shows both numbers. A look not held shows 0 to
        // 5, what getting it would add. In the other cases, such as a held look at its last level,
        // the value stands alone.
        if (selected.HasSpecialAppearance() && nextValue > value) {
            row.SetUI(name, value, nextValue, format);
        } else if (!selected.HasSpecialAppearance() && value > 0) {
            row.SetUI(name, 0, value, format);
        } else {
            row.SetUI(name, value, format);
        }
        row.SetActive(true);
    }
}

// A type counts as reached when the current promotion's type is the same or higher: at type 3,
// types 1 to 3 are open. If either row is missing the answer is no. The covers and the tap check
// both use this, so they agree.
bool UIChangeAppearancePopup::CanChangeAppearance(int64_t promotionId) const {
    const PromotionInfoData* row = PromotionRow(promotionId);
    const PromotionInfoData* current = PromotionRow(Character().GetPromotion());
    return row && current && current->PromotionType >= row->PromotionType;
}

void UIChangeAppearancePopup::OnCharacterIconClick(UICharacterIcon& icon) {
    const PromotionInfoData* row = PromotionRow(icon.Id);
    if (!row) {
        return;
    }
    if (!CanChangeAppearance(icon.Id)) {
        UINoticeManager::ShowDefaultNotice(NOT_REACHED_TEXT);
        return;
    }
    // Changes the preview only; the character keeps its look until OnConfirmBtnClick.
    curType = row->PromotionType;
    RefreshUI();
}

void UIChangeAppearancePopup::OnConfirmBtnClick() {
    Character().SetAppearanceType(curType);
    UINoticeManager::ShowDefaultNotice(EQUIPPED_TEXT);
    OnBackBtnClick();
}

void UIChangeAppearancePopup::OnClickUpgrade() {
    // Either row is empty when the look has no upgrade rows, and there is nothing to compare.
    if (!_upgradeCache || !_nextUpgradeCache) {
        return;
    }
    // At the last level both pointers hold the same row, because UpgradeAt clamps, so the levels
    // are equal.
    if (_upgradeCache->Level() >= _nextUpgradeCache->Level()) {
        UINoticeManager::ShowDefaultNotice(LAST_LEVEL_TEXT);
        return;
    }
    if (SelectedOf(curType).Count() < _upgradeCache->UpgradeCount()) {
        UINoticeManager::ShowDefaultNotice(TOO_FEW_COPIES_TEXT);
        return;
    }
    Task<> upgrade = UpgradeRoutine();
}

Task<> UIChangeAppearancePopup::UpgradeRoutine() {
    // Lives in the coroutine's frame, so it is held while the answer is awaited and until the
    // redraw is done.
    const InputLock lock(true);
    const SpecialAppearanceCache& selected = SelectedOf(curType);
    // Id and level are read before the wait; `selected` is not used after it.
    const vantel::ResponseUpgradeSpecialAppearance res =
        co_await SpecialAppearance::AsyncUpgradeSpecialAppearance(selected.Id(), selected.Level());
    UINoticeManager::ShowDefaultNotice(res.IsSuccess() ? UPGRADED_TEXT : NOT_UPGRADED_TEXT);
    // Runs after a failure as well, so the popup shows what the model holds now.
    RefreshUI();
}

}  // namespace ember
