/*
 * Pages through a list of beast demons and shows the awakening slots of each in a reused list
 * view. Open, Browse and Redraw each settle which beast demon is shown; the first two also put its
 * model on the stage, while Redraw leaves the model alone. The list view asks OnGetSlotCount how
 * many rows there are and OnUpdateSlot to fill them, and both count the normal slots first and the
 * extra ones after. A tap on a slot goes to OpenReplace, which hands the popup the shared beast
 * demon and the slot's current record.
 */
#include "screens/beast_demon/UIBeastDemonAwakeningPanel.h"

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/beast_demon/BeastDemonNeighbours.h"
#include "screens/beast_demon/UIAwakeningReplacePopup.h"
#include "screens/beast_demon/UIBeastDemonAwakeningChancePopup.h"
#include "screens/beast_demon/ViewBeastDemonAwakeningEffectSlot.h"
#include "screens/top_bar/UITopBar.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{31873};
constexpr TextId FIRST_IN_LIST_TEXT{31876};
constexpr TextId LAST_IN_LIST_TEXT{31877};
constexpr TextId AWAKENINGS_LEFT_TEXT{31880};
constexpr TextId OPENS_AT_STARS_TEXT{31737};
constexpr float MODEL_ORTH_SIZE = 0.65f;

using Player::BeastDemon;

}  // namespace

REGISTER_COMPONENT(UIBeastDemonAwakeningPanel);

bool HasBeastDemonAwakening() {
    return true;
}

// Does nothing when the panel cannot be found.
void OpenBeastDemonAwakeningPanel(Player::BeastDemonCache& cache, int index, const BeastDemonList& list) {
    if (Ref<UIBeastDemonAwakeningPanel> panel = UIManagedPanel::Get<UIBeastDemonAwakeningPanel>()) {
        panel->Open(cache, index, list);
    }
}

void UIBeastDemonAwakeningPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_slotListView", _slotListView);
    b("_buttonChance", _buttonChance);
    b("_textName", _textName);
    b("_goStars", _goStars);
    b("_textDesc", _textDesc);
    b("_imageModel", _imageModel);
    b("_uiButtonLeft", _uiButtonLeft);
    b("_uiButtonRight", _uiButtonRight);
    b.Handler("OnClickLeftArrow", &UIBeastDemonAwakeningPanel::OnClickLeftArrow);
    b.Handler("OnClickRightArrow", &UIBeastDemonAwakeningPanel::OnClickRightArrow);
    b.Handler("OnClickHelp", &UIBeastDemonAwakeningPanel::OnClickHelp);
    b.Handler("OnClickChance", &UIBeastDemonAwakeningPanel::OnClickChance);
}

void UIBeastDemonAwakeningPanel::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // Decided once, at the first Open: without the chance popup its button stays hidden.
    _buttonChance->SetActive(UIManagedPanel::Get<UIBeastDemonAwakeningChancePopup>() != nullptr);
    // The callbacks have to be in place before the first refresh. Open sets the beast demon before
    // it calls Init, since the slot count is taken from it.
    _slotListView->Init<ViewBeastDemonAwakeningEffectSlot>(this, &UIBeastDemonAwakeningPanel::OnUpdateSlot,
                                                           &UIBeastDemonAwakeningPanel::OnGetSlotCount);
    _slotListView->Refresh(true);
}

void UIBeastDemonAwakeningPanel::Open(Player::BeastDemonCache& beastDemonCache, int index,
                                      const BeastDemonList& beastDemonCaches) {
    // A copy of the list, so browsing keeps its order even if the caller's list changes later; the
    // beast demons themselves are shared.
    _beastDemonCaches = beastDemonCaches;
    _currentIndex = index;
    // Swaps the reference for the shared pointer that the model holds under the same pk id. For a
    // pk id the model does not have this is null: the panel still opens, but RefreshUI draws
    // nothing and the slot count is 0.
    _beastDemonCache = BeastDemon::ObtainBeastDemonPkIdMap->Find(beastDemonCache.PkId())
                           ? BeastDemon::ObtainBeastDemonPkIdMap->At(beastDemonCache.PkId())
                           : nullptr;
    Init();
    UIPanelStackManager::Instance().PushPanel(this);
    RefreshUI();
}

void UIBeastDemonAwakeningPanel::OnOpen() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UIBeastDemonAwakeningPanel::OnClose() {
    if (UITopBar* bar = UITopBar::Find()) {
        // The bar returns as CARRIAGE_PANEL, whatever it showed before the panel opened.
        bar->Show(TopBarType::CARRIAGE_PANEL);
    }
}

void UIBeastDemonAwakeningPanel::RefreshUI() {
    if (!_beastDemonCache) {
        return;
    }
    ShowModel();
    DrawPage();
}

void UIBeastDemonAwakeningPanel::Redraw() {
    if (!_beastDemonCache) {
        return;
    }
    // A fetch rebuilds the model's records: the page follows the same beast demon.
    const auto* fresh = BeastDemon::ObtainBeastDemonPkIdMap->Find(_beastDemonCache->PkId());
    // If the pk id is gone from the model, the page keeps its last drawing, and OpenReplace does
    // nothing while the pointer is null.
    _beastDemonCache = fresh ? *fresh : nullptr;
    if (_beastDemonCache) {
        DrawPage();
    }
}

void UIBeastDemonAwakeningPanel::DrawPage() {
    const int count = static_cast<int>(_beastDemonCaches.size());
    // In a list of three, index 0 gives false for left and true for right, and index 2 the
    // reverse. A single entry gives false for both.
    _uiButtonLeft->DoClick(_currentIndex > 0);
    _uiButtonRight->DoClick(_currentIndex < count - 1);
    _textDesc->SetText(
        Localization::Dev(AWAKENINGS_LEFT_TEXT, BeastDemon::StatusCache->LeftAwakeningCount()));
    _textName->SetText(_beastDemonCache->Name());
    for (size_t i = 0; i < _goStars.size(); ++i) {
        // Star grades count from 0, so grade 0 lights one star and grade 2 lights three.
        _goStars[i]->SetActive(static_cast<int>(i) <= _beastDemonCache->StarGrade());
    }
    _slotListView->Refresh(false);
}

// Expects a beast demon to be set; RefreshUI checks that before the call.
void UIBeastDemonAwakeningPanel::ShowModel() {
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling) {
        return;
    }
    modeling
        ->Show(_imageModel.Get(), ResourceType::PREFAB_BEAST_DEMON,
               Format("beastDemon_{0}", _beastDemonCache->ResId()), Vector3{}, false, true)
        .SetOrthSize(MODEL_ORTH_SIZE);
}

// Browsing

void UIBeastDemonAwakeningPanel::OnClickLeft(int index) {
    // The index is the place now shown, not the one to go to, so 0 already has nothing before it.
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_IN_LIST_TEXT);
        return;
    }
    Browse(index - 1);
}

void UIBeastDemonAwakeningPanel::OnClickRight(int index) {
    // The size becomes an int before 1 is taken off, so an empty list gives -1 instead of wrapping
    // round, and index 0 gets the notice.
    if (index >= static_cast<int>(_beastDemonCaches.size()) - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_IN_LIST_TEXT);
        return;
    }
    Browse(index + 1);
}

// Each caller has checked the end of the list it moves towards; at throws for an index outside it.
void UIBeastDemonAwakeningPanel::Browse(int index) {
    _currentIndex = index;
    _beastDemonCache = _beastDemonCaches.at(static_cast<size_t>(index));
    RefreshUI();
}

void UIBeastDemonAwakeningPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIBeastDemonAwakeningPanel::OnClickChance() {
    if (Ref<UIBeastDemonAwakeningChancePopup> popup =
            UIManagedPanel::Get<UIBeastDemonAwakeningChancePopup>()) {
        popup->Open();
    }
}

// The slots

int UIBeastDemonAwakeningPanel::OnGetSlotCount() const {
    // Without a beast demon or an awakening row there are no slots, which is what lets
    // OnUpdateSlot use both without a check.
    const vantel::BeastDemonAwakeningData* row =
        _beastDemonCache ? _beastDemonCache->AwakeningData() : nullptr;
    return row ? static_cast<int>(row->slots.size() + row->extraSlots.size()) : 0;
}

void UIBeastDemonAwakeningPanel::OnUpdateSlot(int index, ViewBeastDemonAwakeningEffectSlot& view) {
    const vantel::BeastDemonAwakeningData& row = *_beastDemonCache->AwakeningData();
    const auto normal = static_cast<int>(row.slots.size());
    // Extra slots are numbered from 0 again. With 3 normal and 2 extra slots, index 4 is extra
    // slot 1.
    const bool isExtra = index >= normal;
    const int slotNumber = isExtra ? index - normal : index;
    const auto position = static_cast<size_t>(slotNumber);
    const int element = isExtra ? row.extraSlots.at(position) : row.slots.at(position);
    // Set on every draw, because a view can be reused for another slot. The slot is captured by
    // value, as these locals are gone by the time of the tap.
    view.SetEmpty(element).SetOnClickDetail(
        [this, isExtra, slotNumber] { OpenReplace(isExtra, slotNumber); });
    const vantel::BeastDemonawAkeningAbilitySlotDto* slot =
        BeastDemonAwakening::FindSlot(*_beastDemonCache, isExtra, slotNumber);
    // An extra slot that already shows an ability returns here too, so it is never drawn locked,
    // even when the star grade falls short.
    if ((slot && view.ShowAbility(slot->equippedAbility, element)) || !isExtra) {
        return;
    }
    // An extra slot with no entry in the list needs grade 0, so it counts as open.
    const int needed = position < row.extraSlotStarGrades.size() ? row.extraSlotStarGrades[position] : 0;
    if (_beastDemonCache->StarGrade() < needed) {
        // Taking the handler away again keeps a locked slot from opening the popup. The text adds
        // 1 because star grades count from 0: a needed grade of 4 reads as 5.
        view.SetActiveLock(true)
            .SetTextOpenCondition(Localization::Dev(OPENS_AT_STARS_TEXT, needed + 1))
            .SetOnClickDetail(nullptr);
    }
}

void UIBeastDemonAwakeningPanel::OpenReplace(bool isExtraSlot, int slotNumber) {
    Ref<UIAwakeningReplacePopup> popup = UIManagedPanel::Get<UIAwakeningReplacePopup>();
    if (!popup || !_beastDemonCache) {
        return;
    }
    // Read at the tap: an awakening since the row was drawn has changed it.
    const vantel::BeastDemonawAkeningAbilitySlotDto* slot =
        BeastDemonAwakening::FindSlot(*_beastDemonCache, isExtraSlot, slotNumber);
    // The popup gets its own copy of the record, or none for a slot that has never been awakened.
    // It writes its results into the same shared beast demon, so they show here when the page is
    // next drawn.
    popup->Open(_beastDemonCache, slot ? std::optional(*slot) : std::nullopt, slotNumber, isExtraSlot, {});
}

}  // namespace ember
