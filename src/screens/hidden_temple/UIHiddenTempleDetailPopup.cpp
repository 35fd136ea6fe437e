/*
 * Shows one altar with its levels, lets the player fill the orb slots of the next level and sends
 * the upgrade. Open loads the altar's level caches and SetUI picks the level to show; both lists
 * then draw themselves through the callbacks given in Init. The choice of orbs is not kept here
 * but in HiddenTemple's shared state, which the orb picker uses too, so each change of altar or
 * level has to go through ClearSelection. After a successful upgrade the same path runs again,
 * with a flag that asks for the animation.
 */
#include "screens/hidden_temple/UIHiddenTempleDetailPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/orbs/Orb.h"
#include "screens/commerce/UICommercePanel.h"
#include "screens/hidden_temple/HiddenTempleSlots.h"
#include "screens/hidden_temple/UIHiddenTempleOrbInventoryPopup.h"
#include "screens/hidden_temple/ViewHiddenTempleAltar.h"
#include "screens/orbs/OrbStrike.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

using Player::AltarCache;
using Player::AltarLevelCache;
using Player::HiddenTemple;
using Player::OrbCache;

constexpr TextId FIRST_ALTAR_TEXT{15812};
constexpr TextId LAST_ALTAR_TEXT{15813};
constexpr TextId AT_TOP_TEXT{15666};
constexpr TextId ORBS_MISSING_TEXT{15667};
constexpr TextId CONFIRM_TEXT{15676};
constexpr TextId LEVEL_TEXT{15668};
constexpr TextId REFUSED_TEXT{11375};
// Lies outside the valid indices, which start at 0, so it can stand for no slot picked.
constexpr int NO_SLOT = -1;
/// A requirement of no set.
constexpr int NO_SET = -1;

// Reads a list without trusting the index: a negative or too large one gives the fallback. At({5,
// 7}, 1, 0) is 7, and index 2 gives 0.
template <class Value>
Value At(const std::vector<Value>& values, int index, Value fallback) {
    return index >= 0 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)]
                                                                    : fallback;
}

}  // namespace

REGISTER_COMPONENT(UIHiddenTempleDetailPopup);

void UIHiddenTempleDetailPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewHiddenTempleAltar", _viewHiddenTempleAltar);
    b("_textTitle", _textTitle);
    b("_statListView", _statListView);
    b("_orbListView", _orbListView);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b.Handler("OnClickUpgrade", &UIHiddenTempleDetailPopup::OnClickUpgrade);
    b.Handler("OnClickLeft", &UIHiddenTempleDetailPopup::OnClickArrowLeft);
    b.Handler("OnClickRight", &UIHiddenTempleDetailPopup::OnClickArrowRight);
    b.Handler("OnClickOrbInven", &UIHiddenTempleDetailPopup::OnClickOrbInven);
}

// Serves the first opening and the arrows alike. The arrows pass isOpen as false, since the panel
// is already on the stack and must not be pushed again. The list is taken by value, so the arrows
// can pass _altarIds itself.
void UIHiddenTempleDetailPopup::Open(std::shared_ptr<AltarCache> cache, int index, std::vector<int> altarIds,
                                     bool isOpen) {
    _altarIds = std::move(altarIds);
    _currentAltarIndex = index;
    _currentAltarCache = std::move(cache);
    _isLevelUp = false;
    _altarLevelCaches.clear();
    // Levels are stored from 0, so the level shown as 1 sits at index 0.
    for (int level = 0; level < _currentAltarCache->MaxLevel(); ++level) {
        _altarLevelCaches.push_back(_currentAltarCache->GetLevelCache(level));
    }
    // Has to come before SetUI, which refreshes lists that need their callbacks by then.
    Init();
    SetUI();
    if (isOpen) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
}

void UIHiddenTempleDetailPopup::Init() {
    // Open runs for each altar the player looks at; without this guard the lists would be set up
    // and the event subscribed again each time.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _statListView->Init<ViewHiddenTempleEffectSlot>(this, &UIHiddenTempleDetailPopup::OnUpdateStatList,
                                                    &UIHiddenTempleDetailPopup::OnGetStatCount);
    _orbListView->Init<ViewHiddenTempleOrbSlot>(this, &UIHiddenTempleDetailPopup::OnUpdateOrbList,
                                                &UIHiddenTempleDetailPopup::OnGetOrbCount);
    HiddenTemple::OnChangeSlot->Subscribe(this, &UIHiddenTempleDetailPopup::ChangeUI);
    _viewHiddenTempleAltar->SetOnClick(nullptr);
}

int UIHiddenTempleDetailPopup::OnGetOrbCount() const {
    // With no level there are no rows, which is what lets OnUpdateOrbList use the level without a
    // null check.
    return _currentAltarLevelCache ? _currentAltarLevelCache->RequirementCount() : 0;
}

// Empties the shared choice and points it at the level now shown, so _currentAltarLevelCache has
// to be set before the call.
void UIHiddenTempleDetailPopup::ClearSelection() {
    *HiddenTemple::CurrentUpgradeSlotIndex = NO_SLOT;
    HiddenTemple::SelectedOrb->clear();
    *HiddenTemple::CurrentUpgradeLevel = _currentAltarLevelCache;
}

void UIHiddenTempleDetailPopup::SetUI() {
    const AltarCache& altar = *_currentAltarCache;
    // The number of finished levels is also the index of the next one. With 10 levels, 3 upgrades
    // select index 3, and 10 upgrades are held at 9. With no levels the result is 0, and the
    // lookup below then gives null.
    _selectLevel = std::max(std::min(altar.UpgradeCount(), LevelCount() - 1), 0);
    _currentAltarLevelCache = At(_altarLevelCaches, _selectLevel, std::shared_ptr<AltarLevelCache>{});
    ClearSelection();
    DrawAltar();
    // Reads and clears the flag in one step, so the animation plays once per upgrade and not at
    // the next change of altar.
    if (std::exchange(_isLevelUp, false)) {
        _viewHiddenTempleAltar->PlayLevelUp();
    }
    RefreshUI(true);
}

void UIHiddenTempleDetailPopup::Redraw() {
    if (!_currentAltarCache) {
        // Nothing has been opened yet, so there is nothing to draw.
        return;
    }
    // The model reads the altars again into new caches.
    if (const std::shared_ptr<AltarCache>* current =
            HiddenTemple::AltarCaches->Find(_currentAltarCache->Id())) {
        _currentAltarCache = *current;
    }
    DrawAltar();
    // The selected level, the chosen orbs and the scroll position stay as they are, unlike in
    // SetUI.
    RefreshUI(/*reset=*/false);
}

void UIHiddenTempleDetailPopup::DrawAltar() {
    const AltarCache& altar = *_currentAltarCache;
    // An altar named A with 3 of 10 levels reads "A(3/10)".
    _textTitle->SetText(Format("{0}({1}/{2})", altar.Name(), altar.UpgradeCount(), altar.MaxLevel()));
    _viewHiddenTempleAltar->SetLevel(altar.UpgradeCount(), altar.MaxLevel());
    _viewHiddenTempleAltar->SetAltarIcon(altar.IconResName());
    _viewHiddenTempleAltar->SetLabel(altar.Name());
}

void UIHiddenTempleDetailPopup::RefreshUI(bool reset) {
    _statListView->Refresh(false);
    // Scrolls to the next level as a share of the list: 3 of 10 gives 0.3. The count is checked
    // first because it is the divisor.
    if (reset && LevelCount() > 0) {
        _statListView->MoveTo(static_cast<float>(_currentAltarCache->UpgradeCount()) /
                              static_cast<float>(LevelCount()));
    }
    _orbListView->Refresh(false);
    _uiButtonLeft->DoClick(_currentAltarIndex > 0);
    // The size is made an int before the subtraction, so an empty list gives -1 instead of
    // wrapping round. With three altars, index 0 passes false on the left and true on the right.
    _uiButtonRight->DoClick(_currentAltarIndex < static_cast<int>(_altarIds.size()) - 1);
}

// The index is that of the altar now shown. If the neighbour is not among the caches, the popup
// stays on the current altar.
void UIHiddenTempleDetailPopup::OnClickLeft(int index) {
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_ALTAR_TEXT);
        return;
    }
    if (const std::shared_ptr<AltarCache>* altar =
            HiddenTemple::AltarCaches->Find(_altarIds[static_cast<size_t>(index - 1)])) {
        Open(*altar, index - 1, _altarIds, false);
    }
}

void UIHiddenTempleDetailPopup::OnClickRight(int index) {
    if (index >= static_cast<int>(_altarIds.size()) - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_ALTAR_TEXT);
        return;
    }
    if (const std::shared_ptr<AltarCache>* altar =
            HiddenTemple::AltarCaches->Find(_altarIds[static_cast<size_t>(index + 1)])) {
        Open(*altar, index + 1, _altarIds, false);
    }
}

// Any level can be looked at, finished or not, but changing it drops the orbs chosen so far. The
// altar itself is not redrawn, as its progress is the same.
void UIHiddenTempleDetailPopup::OnClickLevel(int level) {
    _selectLevel = level;
    _currentAltarLevelCache = At(_altarLevelCaches, level, std::shared_ptr<AltarLevelCache>{});
    ClearSelection();
    RefreshUI(false);
}

void UIHiddenTempleDetailPopup::OnUpdateStatList(int index, ViewHiddenTempleEffectSlot& slot) {
    const std::shared_ptr<AltarLevelCache>& level = _altarLevelCaches[static_cast<size_t>(index)];
    slot.SetTextGrade(Localization::Dev(LEVEL_TEXT, index + 1))
        .SetTextStat(level ? CommonUI::GetStatValueText(level->EffectType(), level->EffectValue()) : "")
        .SetActiveLocked(index >= _currentAltarCache->UpgradeCount())
        .SetActiveSelected(index == _selectLevel)
        .SetOnClick([this, index] { OnClickLevel(index); });
}

void UIHiddenTempleDetailPopup::OnUpdateOrbList(int index, ViewHiddenTempleOrbSlot& slot) {
    const AltarLevelCache& level = *_currentAltarLevelCache;
    const std::shared_ptr<OrbCache> chosen = HiddenTemple::GetUpgradeSlot(index);
    const int upgradeCount = _currentAltarCache->UpgradeCount();
    // Orbs can be put in only for the next level. With 3 upgrades that is index 3; finished levels
    // and later ones are both locked, and so is the last level of a full altar.
    const bool locked = _selectLevel != upgradeCount;
    // The requirement lists run in parallel, one entry per slot; a list that is too short gives no
    // set, or 0.
    const int setId = At(level.SetIds(), index, NO_SET);
    const int enchant = At(level.Levels(), index, 0);
    const auto type = static_cast<vantel::OrbType>(At(level.Types(), index, 0));
    const int grade = At(level.Rarities(), index, 0);
    // Without a chosen orb the slot shows the required kind; the level text below is that of the
    // requirement in both cases.
    const OrbCache& shown = chosen ? *chosen : Player::Orb::Get(type, grade);
    const bool hasSet = setId >= 0;
    slot.SetImageGrade(shown.Grade())
        .SetImageIcon(shown.ResName())
        .SetTextLevel(ViewOrbSlot::LevelText(enchant));
    if (hasSet) {
        slot.SetImageSetIcon(Format("ui_icon_orb_set_{0}", setId));
    }
    const bool marketOpen = !SharedData().contentsLock->commerce;
    // With 3 upgrades and no orb chosen, index 2 is locked but uncovered, index 3 is covered but
    // not locked, and index 4 is both.
    slot.SetActiveBlock(!chosen && _selectLevel >= upgradeCount)
        .SetActiveLock(locked)
        .SetActiveSetIcon(hasSet)
        .SetActiveUnSelected(chosen != nullptr)
        .SetActiveCommerce(!chosen && marketOpen)
        .SetOnClickSelected([this, index, locked] {
            // The value dates from the last draw of the row, so a change in progress needs a
            // refresh of the list to take effect here.
            if (locked) {
                return;
            }
            *HiddenTemple::CurrentUpgradeSlotIndex = index;
            if (Ref<UIHiddenTempleOrbInventoryPopup> picker =
                    UIManagedPanel::Get<UIHiddenTempleOrbInventoryPopup>()) {
                picker->Open(_currentAltarLevelCache, index);
            }
        })
        .SetOnClickUnSelected([this, chosen] {
            // The lambda holds its own reference to the orb, so the orb outlives its removal from
            // the slot.
            HiddenTemple::TryRemoveUpgradeSlot(chosen);
            RefreshUI(false);
        })
        .SetOnClickCommerce([type, grade, setId, enchant] {
            // Searches by the requirement's values, copied when the row was drawn, and uses
            // nothing of the popup.
            UIManagedPanel::Get<UICommercePanel>()->OpenSearchOrb(Player::Orb::Get(type, grade), setId,
                                                                  enchant, vantel::ObjectType::Orb);
        });
}

void UIHiddenTempleDetailPopup::OnClickUpgrade() {
    if (HiddenTemple::CanUpgradeArtifact()) {
        UIConfirmPopupManager::CreateConfirmPopup(
            Localization::Dev(CONFIRM_TEXT), BtnType::TWO_BTN,
            {.onLeftClick = Callback(this, [this] { Task<> upgrade = TryUpgradeAsync(); })});
        return;
    }
    UINoticeManager::ShowDefaultNotice(_currentAltarCache->IsMaxLevel() ? AT_TOP_TEXT : ORBS_MISSING_TEXT);
}

Task<> UIHiddenTempleDetailPopup::TryUpgradeAsync() {
    // Own references keep this altar and level alive across the wait, even if the popup's fields
    // change meanwhile.
    const std::shared_ptr<AltarCache> altar = _currentAltarCache;
    const std::shared_ptr<AltarLevelCache> level = _currentAltarLevelCache;
    std::vector<int> orbPkIds;
    for (const std::shared_ptr<OrbCache>& orb : HiddenTemple::GetUpgradeSlots()) {
        // Slots without an orb are null and are left out of the request.
        if (orb) {
            orbPkIds.push_back(orb->OrbPkId());
        }
    }
    // A local of the coroutine, so it lives through the wait and ends on both the refused and the
    // successful way out.
    const InputLock lock(true);
    // Starts before the answer is known, so it also plays when the upgrade is refused.
    PlayOrbStrike(_viewHiddenTempleAltar->GetNode());
    const vantel::ResponseBase res =
        co_await HiddenTemple::AsyncHiddenTempleRegister(altar->Id(), level->Id(), std::move(orbPkIds));
    if (!res.IsSuccess()) {
        // The player keeps the choice to offer again.
        HiddenTemple::KeepSelectionOfNewList();
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    // The model and the flag have to change before SetUI, which picks the next level from the
    // model and uses up the flag.
    HiddenTemple::LevelUp(*altar);
    _isLevelUp = true;
    SetUI();
}

void UIHiddenTempleDetailPopup::OnClickOrbInven() {
    Player::Orb::OpenOrbPopUp();
}

void UIHiddenTempleDetailPopup::OnClose() {
    // RefreshUI scrolls only the stat list, so the orb list is put back to its start here for the
    // next opening.
    _orbListView->MoveTo(0);
    HiddenTemple::SelectedOrb->clear();
}

}  // namespace ember
