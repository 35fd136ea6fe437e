/*
 * Runs the window that lists souls, wings and egos on a tab each, with a fourth tab for choosing
 * the looks the character wears. Tab taps pass the checks in OnTabBtnClick before SwitchTab sets
 * curTabType and redraws; the lists then fill their cards from row vectors rebuilt from the
 * models. On the looks tab a choice stays pending in three id fields and shows on the preview
 * until TrySaveAsync sends all three together. Leaving that tab or closing the window with unsaved
 * choices asks first.
 */
#include "screens/soul/UISoulInventoryPanel.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "battle/actors/GameActor.h"
#include "battle/actors/GamePlayer.h"
#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "player/UserInfoManager.h"
#include "player/models/companions/CompanionUpgrades.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/SoulNeighbours.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {

namespace {

constexpr TextId LOCKED_TEXT{11734};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId SOUL_HELP_TEXT{12768};
constexpr TextId WING_HELP_TEXT{14112};
constexpr TextId EGO_HELP_TEXT{15703};
constexpr TextId APPEARANCE_HELP_TEXT{21527};
constexpr TextId SAVE_LOOKS_QUESTION_TEXT{21528};
constexpr TextId LOOKS_SAVED_TEXT{21494};
constexpr TextId REFUSED_TEXT{11375};

/// The two rows in front of every look list.
constexpr int DEFAULT_LOOK_ROW = 0;
constexpr int NO_LOOK_ROW = 1;
// Look lists hold this many placeholder rows, so index 2 is the first row that stands for a held
// companion.
constexpr int FIXED_LOOK_ROWS = 2;
constexpr float PREVIEW_ORTHOGRAPHIC_SIZE = 0.7f;
constexpr Vector3 PREVIEW_OFFSET{0, 0, 0};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

CompanionRules& Companions() {
    return User().Companions();
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Owned first, then unlocked, then higher grade, then higher id.
template <class Cache>
auto SortKey(const Cache& cache) {
    // A kind whose cache has no IsLock() counts as unlocked; the test is made at compile time, so
    // such a kind still compiles.
    bool unlocked = true;
    if constexpr (requires { cache.IsLock(); }) {
        unlocked = !cache.IsLock();
    }
    // Tuples compare from left to right and true ranks above false, so a held row of grade 1 comes
    // before an unheld one of grade 5, and the id decides only between rows equal in all else.
    return std::tuple(cache.IsHeld(), unlocked, cache.Grade(), cache.Id());
}

/// The open rows of a kind, the held ones only for a look list, in display order.
template <class Cache>
std::vector<std::shared_ptr<Cache>> RowsOf(const std::vector<std::shared_ptr<Cache>>& all, bool heldOnly) {
    // Holds shared pointers to the model's own caches, so sorting here leaves the model's order
    // alone while the cards still read live data.
    std::vector<std::shared_ptr<Cache>> rows;
    for (const std::shared_ptr<Cache>& cache : all) {
        if (cache->IsOpen() && (!heldOnly || cache->IsHeld())) {
            rows.push_back(cache);
        }
    }
    // The comparison is reversed to put the greatest key first.
    std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return SortKey(*a) > SortKey(*b); });
    return rows;
}

/// A look list: the default look and no look in front of the held rows.
template <class Cache>
std::vector<std::shared_ptr<Cache>> LookRowsOf(const std::vector<std::shared_ptr<Cache>>& all) {
    std::vector<std::shared_ptr<Cache>> rows = RowsOf(all, true);
    // Added after the sort so that they stay at 0 and 1. Both are default-built placeholders whose
    // contents FillLookCard does not read. Three held companions thus give five rows, and the list
    // is never empty.
    rows.insert(rows.begin(), {std::make_shared<Cache>(), std::make_shared<Cache>()});
    return rows;
}

void SetIcon(DemonPowerCard& card, ResourceType atlas, const std::string& resName) {
    card.SetImageIcon(ResourceManager::GetSprite(atlas, resName));
}

/// A card of a soul, wing or ego tab. `onTap` opens its popup.
template <class Cache, class Upgrades>
void FillTabCard(DemonPowerCard& card, const Cache& cache, ResourceType atlas, const Upgrades& upgrades,
                 const std::vector<int>& newIds, std::function<void()> onTap) {
    CommonUI::SetGradeColor(&card.ImageGrade(), cache.Grade());
    SetIcon(card, atlas, cache.ResName());
    // The red dot has two causes, a new id or a possible upgrade, and either one is enough to show
    // it.
    const bool canUpgrade = Player::CanUpgradeCompanion(cache, upgrades);
    // Every mark is set, the unused ones to false or empty text, so that nothing from a card's
    // earlier filling remains. The lock mark follows IsHeld() here, while the tap in TapTabCard is
    // turned away by IsLock(): a card can show the mark and still open its popup.
    card.SetActiveRedDot(Contains(newIds, cache.Id()) || canUpgrade)
        .SetTextLevel("")
        .SetTextCount("")
        .SetActiveEquip(cache.IsEquip())
        .SetActiveOutLine(cache.IsEquip())
        .SetActiveLock(!cache.IsHeld())
        .SetActiveRelease(false)
        .SetActiveIcon(true)
        .SetActiveDefault(false)
        .SetActiveEmpty(false)
        .SetActive(true)
        .SetOnClickDetail(std::move(onTap));
}

/// A card of a look list; `pending` and `worn` are the kind's looks, `choose` picks one.
template <class Cache>
void FillLookCard(DemonPowerCard& card, int index, const Cache& cache, ResourceType atlas, int pending,
                  int worn, std::function<void(int)> choose) {
    const bool isFixed = index < FIXED_LOOK_ROWS;
    // Turns the row into the id that is stored and sent: row 0 gives DEFAULT_LOOK, row 1 gives
    // NO_LOOK, and from row 2 on it is the companion's own id.
    const int look = index == DEFAULT_LOOK_ROW ? UISoulInventoryPanel::DEFAULT_LOOK
                     : index == NO_LOOK_ROW    ? UISoulInventoryPanel::NO_LOOK
                                               : cache.Id();
    // The fixed rows take grade 0 and no sprite, since their caches are placeholders.
    CommonUI::SetGradeColor(&card.ImageGrade(), isFixed ? 0 : cache.Grade());
    if (!isFixed) {
        SetIcon(card, atlas, cache.ResName());
    }
    // The fixed rows can be chosen by everyone, whatever their placeholder would say.
    const bool held = isFixed || cache.IsHeld();
    // The equip mark follows the saved look and the outline the pending one. With look 3 saved and
    // look 7 just chosen, card 3 keeps the mark and card 7 has the outline until the choice is
    // saved.
    card.SetActiveRedDot(false)
        .SetTextLevel("")
        .SetTextCount("")
        .SetActiveEquip(worn == look)
        .SetActiveOutLine(pending == look)
        .SetActiveDefault(index == DEFAULT_LOOK_ROW)
        .SetActiveEmpty(index == NO_LOOK_ROW)
        .SetActiveIcon(!isFixed)
        .SetActiveLock(!held)
        .SetActiveRelease(false)
        .SetActive(true)
        .SetOnClickDetail([choose = std::move(choose), look, held] {
            // Tapping a card that is not held does nothing. Both values were fixed when the card
            // was filled, so the tap does not touch the cache.
            if (held) {
                choose(look);
            }
        });
}

/// Tapping a tab card: its popup, or the lock's notice, and then it is no longer new.
template <class Cache, class Open, class RemoveNew>
void TapTabCard(DemonPowerCard& card, std::shared_ptr<Cache> cache, int index,
                std::vector<std::shared_ptr<Cache>> rows, bool canUpgrade, Open open, RemoveNew removeNew,
                const std::vector<int>& newIds) {
    // As in SortKey, a kind without IsLock() is never locked.
    bool isLocked = false;
    if constexpr (requires { cache->IsLock(); }) {
        isLocked = cache->IsLock();
    }
    if (isLocked) {
        UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
    } else {
        // The popup gets the whole list and this row's index in it, so the index must belong to
        // the same ordering as the rows. The rows are this call's own copy and can be moved away.
        open(*cache, cache->IsHeld(), index, std::move(rows));
    }
    // Runs for a locked row too: a tap that only brought the notice also takes the id off the new
    // list.
    removeNew(cache->Id());
    // The new list is read after the removal, so the dot normally goes out here, unless an upgrade
    // was possible when the card was filled.
    card.SetActiveRedDot(Contains(newIds, cache->Id()) || canUpgrade);
}

/// The look shown on the preview: a pending default is what is equipped, if anything.
template <class Record>
int PreviewLook(int pending, const std::optional<Record>& equipped, int Record::* idOf) {
    // NO_LOOK also returns here, since it is a real choice and must not fall back to what is
    // equipped.
    if (pending != UISoulInventoryPanel::DEFAULT_LOOK) {
        return pending;
    }
    // Only the default gets this far. With soul 7 equipped it previews 7, and with nothing
    // equipped it previews no look. The member pointer lets one function read the id from the
    // three record types.
    return equipped ? (*equipped).*idOf : UISoulInventoryPanel::NO_LOOK;
}

}  // namespace

REGISTER_COMPONENT(UISoulInventoryPanel);

void UISoulInventoryPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uITabButtons", _uITabButtons);
    b("_soulListView", _soulListView);
    b("_wingListView", _wingListView);
    b("_egoListView", _egoListView);
    b("_goSoulEmpty", _goSoulEmpty);
    b("_goWingLock", _goWingLock);
    b("_goEgoLock", _goEgoLock);
    b("_buttonDemonDeal", _buttonDemonDeal);
    b("_buttonDemonWing", _buttonDemonWing);
    b("_buttonDemonEgo", _buttonDemonEgo);
    b("_buttonStat", _buttonStat);
    b("_buttonOrbStat", _buttonOrbStat);
    b("_characterImage", _characterImage);
    b("_goAppearanceWrap", _goAppearanceWrap);
    b("_buttonAppearanceSave", _buttonAppearanceSave);
    b("_soulAppearanceReuseScrollView", _soulAppearanceReuseScrollView);
    b("_wingAppearanceReuseScrollView", _wingAppearanceReuseScrollView);
    b("_egoAppearanceReuseScrollView", _egoAppearanceReuseScrollView);
    b("_uITabButtonAppearances", _uITabButtonAppearances);
    b("_goSoulAppearanceEmpty", _goSoulAppearanceEmpty);
    b("_goWingAppearanceEmpty", _goWingAppearanceEmpty);
    b("_goEgoAppearanceEmpty", _goEgoAppearanceEmpty);
    // The two tab handlers receive the index of the tapped button; the remaining handlers take no
    // argument.
    b.Handler("OnTabBtnClick", &UISoulInventoryPanel::OnTabBtnClick);
    b.Handler("OnAppearanceTabBtnClick", &UISoulInventoryPanel::OnAppearanceTabBtnClick);
    b.Handler("OnCloseBtnClick", &UISoulInventoryPanel::OnCloseBtnClick);
    b.Handler("OnHelpBtnClick", &UISoulInventoryPanel::OnHelpBtnClick);
    b.Handler("OnStatBtnClick", &UISoulInventoryPanel::OnStatBtnClick);
    b.Handler("OnOrbStatBtnClick", &UISoulInventoryPanel::OnOrbStatBtnClick);
    b.Handler("OnDemonDealBtnClick", &UISoulInventoryPanel::OnDemonDealBtnClick);
    b.Handler("OnDemonWingBtnClick", &UISoulInventoryPanel::OnDemonWingBtnClick);
    b.Handler("OnDemonEgoBtnClick", &UISoulInventoryPanel::OnDemonEgoBtnClick);
    b.Handler("OnAppearanceSaveBtnClick", &UISoulInventoryPanel::OnAppearanceSaveBtnClick);
}

void UISoulInventoryPanel::OnCreate() {
    UIManagedPanel::OnCreate();
    // Decided once, at creation. ShowTabVisibility does not touch this button, so it stays the
    // same on every tab.
    _buttonOrbStat->SetActive(HasOrbEffectInfo());
}

UIReuseScrollView& UISoulInventoryPanel::SoulListView() const {
    return *_soulListView;
}

// Opening and closing

void UISoulInventoryPanel::Open(PanelCallbacks callbacks) {
    // Set before the tab is chosen: if the window was last left on the looks tab with unsaved
    // choices, OnTabBtnClick would otherwise ask about saving them instead of opening on the
    // souls.
    curTabType = TabType::SOUL;
    OnTabBtnClick(static_cast<int>(TabType::SOUL));
    PushPanel(*this, {}, std::move(callbacks));
    // Opening the window counts as having seen the soul content, so it is recorded as shown and
    // its red dot is switched off below.
    User().Flags().AddShowContents(ContentsOpenType::SOUL);
    User().ContentsPopups().ShowOrbContentsPopup();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::SOUL), false);
}

void UISoulInventoryPanel::SetUI() {
    // Goes through the tap's checks without resetting curTabType as Open does, so unsaved looks
    // bring up the question and are not dropped.
    OnTabBtnClick(static_cast<int>(TabType::SOUL));
}

void UISoulInventoryPanel::OnOpen() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::SOUL_PANEL);
    }
    // Every opening draws anew from the models, the opener's tab included.
    SwitchTab(curTabType);
}

void UISoulInventoryPanel::OnClose() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

void UISoulInventoryPanel::OnCloseBtnClick() {
    // The pending looks are loaded on entering the looks tab and mean nothing on the others, so
    // the tab is tested before CheckSave().
    if (curTabType != TabType::APPEARANCE || !CheckSave()) {
        OnBackBtnClick();
        return;
    }
    // The left button saves and then closes, the right one closes without saving. A choice dropped
    // this way does not return, because entering the looks tab loads the saved looks again.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(SAVE_LOOKS_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UISoulInventoryPanel::SaveThenClose),
         .onRightClick = Callback(this, &UISoulInventoryPanel::OnBackBtnClick)});
}

Task<> UISoulInventoryPanel::SaveThenClose() {
    // A refused save keeps the window open, so the choice can be saved again.
    if (co_await TrySaveAsync()) {
        OnBackBtnClick();
    }
}

// The buttons

void UISoulInventoryPanel::OnHelpBtnClick() {
    // Indexed by TabType, so the entries must keep the order of its values: soul, wing, ego,
    // looks.
    static constexpr TextId HELP_BY_TAB[] = {SOUL_HELP_TEXT, WING_HELP_TEXT, EGO_HELP_TEXT,
                                             APPEARANCE_HELP_TEXT};
    const auto tab = static_cast<size_t>(curTabType);
    // A tab with no entry in the table opens no help. The unsigned cast makes a negative value
    // fail this test as well.
    if (tab < std::size(HELP_BY_TAB)) {
        UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_BY_TAB[tab]);
    }
}

void UISoulInventoryPanel::OnStatBtnClick() {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    if (!popup) {
        return;
    }
    switch (curTabType) {
        case TabType::EGO:
            popup->SetDetailEgoStatUI();
            break;
        case TabType::WING:
            popup->SetDetailWINGStatUI();
            break;
        // Covers the soul tab. The looks tab would land here too, but its stat button is hidden by
        // ShowTabVisibility.
        default:
            popup->SetDetailSoulStatUI();
            break;
    }
}

void UISoulInventoryPanel::OnOrbStatBtnClick() {
    OpenOrbEffectInfo();
}

void UISoulInventoryPanel::OnDemonDealBtnClick() {
    OpenDemonDealPanel();
}

void UISoulInventoryPanel::OnDemonWingBtnClick() {
    OpenDemonWingPanel();
}

void UISoulInventoryPanel::OnDemonEgoBtnClick() {
    OpenDemonEgoPanel();
}

void UISoulInventoryPanel::OnAppearanceSaveBtnClick() {
    // The result is not needed here, because TrySaveAsync shows the notice for both outcomes
    // itself.
    TrySaveAsync();
}

// The tabs

void UISoulInventoryPanel::OnTabBtnClick(int index) {
    const auto tab = static_cast<TabType>(index);
    // The content checks come first and end the tap, so a wing or ego tab that is not active
    // leaves the current tab and any pending looks untouched.
    if (tab == TabType::WING && !User().Contents().CheckContentsActivate(ContentsLockType::WING, true)) {
        return;
    }
    if (tab == TabType::EGO && !User().Contents().CheckContentsActivate(ContentsLockType::EGO, true)) {
        return;
    }
    // NONE is the upper limit of the tab values and is itself refused, as is any index outside the
    // range, before it can reach SwitchTab.
    if (tab == TabType::NONE || index < 0 || index > static_cast<int>(TabType::NONE)) {
        UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
        return;
    }
    // With unsaved looks, another tab brings up the question and the switch waits for the answer.
    // Tapping the looks tab again does nothing, since switching to it would reload the saved looks
    // over the pending ones.
    if (curTabType == TabType::APPEARANCE && CheckSave()) {
        if (tab != TabType::APPEARANCE) {
            AskToSave(tab);
        }
        return;
    }
    SwitchTab(tab);
}

void UISoulInventoryPanel::AskToSave(TabType next) {
    // The target tab is captured by value because the answer comes after this call has returned.
    // The right button switches without saving, which gives up the pending looks.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(SAVE_LOOKS_QUESTION_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, [this, next] { SaveThenSwitch(next); }),
         .onRightClick = Callback(this, [this, next] { SwitchTab(next); })});
}

Task<> UISoulInventoryPanel::SaveThenSwitch(TabType tab) {
    // After a refused save the looks tab stays open with the choice still pending.
    if (co_await TrySaveAsync()) {
        SwitchTab(tab);
    }
}

void UISoulInventoryPanel::SwitchTab(TabType tab) {
    // Set before the redraw, which reads it to decide what to show. Nothing is checked here, so a
    // caller taking an index from outside must go through OnTabBtnClick.
    curTabType = tab;
    UITabButton::Choose(_uITabButtons, static_cast<int>(tab));
    RefreshUI(true);
}

void UISoulInventoryPanel::RefreshUI(bool reset) {
    ShowTabVisibility();
    if (curTabType != TabType::APPEARANCE) {
        DrawCards(reset);
        return;
    }
    // The pending looks start out equal to the saved ones, so CheckSave() is false on entering the
    // tab. They must be loaded before the call below, which draws the preview and the cards from
    // them.
    _soulAppearanceId = Companions().SoulApppearanceId();
    _wingAppearanceId = Companions().WingApppearanceId();
    _egoAppearanceId = Companions().EgoApppearanceId();
    OnAppearanceTabBtnClick(static_cast<int>(AppearanceTabType::SOUL));
}

void UISoulInventoryPanel::DrawCards(bool reset) {
    switch (curTabType) {
        case TabType::SOUL:
            // The rows are rebuilt before the list refreshes, because its count and its cards are
            // read from this vector. The wing and ego cases keep the same order.
            _soulCaches = RowsOf(*Player::Soul::Souls, false);
            _soulListView->Init<ViewSoulSlot>(this, &UISoulInventoryPanel::OnUpdateSoul,
                                              &UISoulInventoryPanel::SoulCount);
            _soulListView->Refresh(reset);
            break;
        case TabType::WING:
            _wingCaches = RowsOf(*Player::Wing::Wings, false);
            _wingListView->Init<ViewWingSlot>(this, &UISoulInventoryPanel::OnUpdateWing,
                                              &UISoulInventoryPanel::WingCount);
            _wingListView->Refresh(reset);
            break;
        case TabType::EGO:
            _egoCaches = RowsOf(*Player::Ego::Egos, false);
            _egoListView->Init<ViewEgoSlot>(this, &UISoulInventoryPanel::OnUpdateEgo,
                                            &UISoulInventoryPanel::EgoCount);
            _egoListView->Refresh(reset);
            break;
        // The looks tab has lists of its own, drawn by DrawAppearanceRows.
        case TabType::APPEARANCE:
        case TabType::NONE:
            break;
    }
}

void UISoulInventoryPanel::ShowTabVisibility() {
    _buttonStat->SetActive(curTabType != TabType::APPEARANCE);
    // The lock and empty markers are hidden on every tab; OnTabBtnClick turns a tap on an inactive
    // wing or ego away before it gets here.
    _goWingLock->SetActive(false);
    _goEgoLock->SetActive(false);
    _goSoulEmpty->SetActive(false);
    _soulListView->GetNode().SetActive(curTabType == TabType::SOUL);
    _wingListView->GetNode().SetActive(curTabType == TabType::WING);
    _egoListView->GetNode().SetActive(curTabType == TabType::EGO);
    _goAppearanceWrap->SetActive(curTabType == TabType::APPEARANCE);
    _buttonDemonDeal->SetActive(curTabType == TabType::SOUL);
    _buttonDemonWing->SetActive(curTabType == TabType::WING);
    _buttonDemonEgo->SetActive(curTabType == TabType::EGO);
    _buttonAppearanceSave->SetActive(curTabType == TabType::APPEARANCE);
}

// The cards of the tabs

void UISoulInventoryPanel::OnUpdateSoul(int index, ViewSoulSlot& card) {
    // The tap keeps this shared pointer, so the row outlives a rebuild of _soulCaches. The index
    // is fixed now while the list is copied at the tap, so every rebuild must be followed by a
    // refresh of the cards, as in DrawCards, to keep the two matching.
    const std::shared_ptr<Player::SoulCache> cache = _soulCaches.at(index);
    // Worked out here as well as in FillTabCard, since the tap needs it to set the red dot again.
    const bool canUpgrade = Player::CanUpgradeCompanion(*cache, *Player::Soul::SoulUpgradeIdMap);
    card.SetActivePlus(false);
    FillTabCard(card, *cache, ResourceType::ATLAS_SOUL, *Player::Soul::SoulUpgradeIdMap,
                Companions().NewSoulList(), [this, &card, cache, index, canUpgrade] {
                    TapTabCard(
                        card, cache, index, _soulCaches, canUpgrade,
                        [](auto& row, bool held, int at, auto rows) {
                            Player::Soul::OpenSoulInfoPopUp(row, held, at, std::move(rows));
                        },
                        [](int id) { Companions().RemoveNewSoulList(id); }, Companions().NewSoulList());
                });
}

// Works as the soul card does, with the wing's rows, upgrade map and new list; only soul cards
// have a plus mark to clear.
void UISoulInventoryPanel::OnUpdateWing(int index, ViewWingSlot& card) {
    const std::shared_ptr<Player::WingCache> cache = _wingCaches.at(index);
    const bool canUpgrade = Player::CanUpgradeCompanion(*cache, *Player::Wing::WingUpgradeIdMap);
    FillTabCard(card, *cache, ResourceType::ATLAS_WING, *Player::Wing::WingUpgradeIdMap,
                Companions().NewWingList(), [this, &card, cache, index, canUpgrade] {
                    TapTabCard(
                        card, cache, index, _wingCaches, canUpgrade,
                        [](auto& row, bool held, int at, auto rows) {
                            Player::Wing::OpenWingInfoPopUp(row, held, at, std::move(rows));
                        },
                        [](int id) { Companions().RemoveNewWingList(id); }, Companions().NewWingList());
                });
}

// The ego's form of the same card: its tap opens the ego popup and takes the id off the ego's new
// list.
void UISoulInventoryPanel::OnUpdateEgo(int index, ViewEgoSlot& card) {
    const std::shared_ptr<Player::EgoCache> cache = _egoCaches.at(index);
    const bool canUpgrade = Player::CanUpgradeCompanion(*cache, *Player::Ego::EgoUpgradeIdMap);
    FillTabCard(card, *cache, ResourceType::ATLAS_EGO, *Player::Ego::EgoUpgradeIdMap,
                Companions().NewEgoList(), [this, &card, cache, index, canUpgrade] {
                    TapTabCard(
                        card, cache, index, _egoCaches, canUpgrade,
                        [](auto& row, bool held, int at, auto rows) {
                            Player::Ego::OpenEgoInfoPopUp(row, held, at, std::move(rows));
                        },
                        [](int id) { Companions().RemoveNewEgoList(id); }, Companions().NewEgoList());
                });
}

// The looks

void UISoulInventoryPanel::OnAppearanceTabBtnClick(int index) {
    // An index outside the three kinds is pulled to the nearest one: 5 becomes 2 and -1 becomes 0.
    curAppearanceTabType = static_cast<AppearanceTabType>(std::clamp(index, 0, 2));
    UITabButton::Choose(_uITabButtonAppearances, static_cast<int>(curAppearanceTabType));
    // Changing the kind leaves all three pending looks alone, so a soul and a wing can be chosen
    // one after the other and saved together.
    RefreshAppearance();
}

void UISoulInventoryPanel::Redraw() {
    if (curTabType == TabType::NONE) {
        return;  // never filled
    }
    // The tab's buttons and lists show as the tab has them, which only a switch changes.
    if (curTabType == TabType::APPEARANCE) {
        // Posed again only when what it wears changed, so that its motion runs on through other changes.
        if (PreviewLooks() != _previewLooks) {
            ShowPreview();
        }
        // Drawn even when the preview is unchanged, since the held rows and the equip marks may
        // differ. The pending looks are not reloaded on this path, so a choice survives the
        // redraw.
        DrawAppearanceRows();
    } else {
        DrawCards(false);
    }
}

void UISoulInventoryPanel::RefreshAppearance() {
    // Poses the character anew each time, unlike Redraw, which first compares the looks.
    ShowPreview();
    DrawAppearanceRows();
}

void UISoulInventoryPanel::DrawAppearanceRows() {
    // Must come before the refresh below, because the lists take their count and cards from the
    // vectors it fills.
    BuildAppearanceRows();
    _soulAppearanceReuseScrollView->GetNode().SetActive(curAppearanceTabType == AppearanceTabType::SOUL);
    _wingAppearanceReuseScrollView->GetNode().SetActive(curAppearanceTabType == AppearanceTabType::WING);
    _egoAppearanceReuseScrollView->GetNode().SetActive(curAppearanceTabType == AppearanceTabType::EGO);
    switch (curAppearanceTabType) {
        case AppearanceTabType::SOUL:
            _soulAppearanceReuseScrollView->Init<ViewSoulSlot>(this, &UISoulInventoryPanel::OnUpdateSoulLook,
                                                               &UISoulInventoryPanel::SoulLookCount);
            _soulAppearanceReuseScrollView->Refresh(false);
            break;
        case AppearanceTabType::WING:
            _wingAppearanceReuseScrollView->Init<ViewWingSlot>(this, &UISoulInventoryPanel::OnUpdateWingLook,
                                                               &UISoulInventoryPanel::WingLookCount);
            _wingAppearanceReuseScrollView->Refresh(false);
            break;
        case AppearanceTabType::EGO:
            _egoAppearanceReuseScrollView->Init<ViewEgoSlot>(this, &UISoulInventoryPanel::OnUpdateEgoLook,
                                                             &UISoulInventoryPanel::EgoLookCount);
            _egoAppearanceReuseScrollView->Refresh(false);
            break;
    }
    // Only the list shown is built, so only its marker can tell.
    const auto shown = curAppearanceTabType;
    _goSoulAppearanceEmpty->SetActive(shown == AppearanceTabType::SOUL && _soulAppearanceCaches.empty());
    _goWingAppearanceEmpty->SetActive(shown == AppearanceTabType::WING && _wingAppearanceCaches.empty());
    _goEgoAppearanceEmpty->SetActive(shown == AppearanceTabType::EGO && _egoAppearanceCaches.empty());
}

void UISoulInventoryPanel::BuildAppearanceRows() {
    // Only the kind on show is rebuilt. The other two vectors keep their former rows until their
    // own tab is chosen, which builds them again.
    switch (curAppearanceTabType) {
        case AppearanceTabType::SOUL:
            _soulAppearanceCaches = LookRowsOf(*Player::Soul::Souls);
            break;
        case AppearanceTabType::WING:
            _wingAppearanceCaches = LookRowsOf(*Player::Wing::Wings);
            break;
        case AppearanceTabType::EGO:
            _egoAppearanceCaches = LookRowsOf(*Player::Ego::Egos);
            break;
    }
}

std::array<int, 4> UISoulInventoryPanel::PreviewLooks() const {
    // The order is appearance, soul, wing, ego, and ShowPreview unpacks it the same way. Defaults
    // are already resolved: if the pending look is the default and the equipped soul goes from 4
    // to 9, the array changes and Redraw poses the character again.
    return {static_cast<int>(User().Character().GetAppearanceType()),
            PreviewLook(_soulAppearanceId, Companions().EquippedSoul(), &vantel::SoulDto::soulId),
            PreviewLook(_wingAppearanceId, Companions().EquippedWing(), &vantel::WingDto::wingId),
            PreviewLook(_egoAppearanceId, Companions().EquippedEgo(), &vantel::EgoDto::egoId)};
}

void UISoulInventoryPanel::ShowPreview() {
    const std::array<int, 4> looks = PreviewLooks();
    // Kept for the comparison in Redraw, and stored before the stage is looked up.
    _previewLooks = looks;
    UIModeling* modeling = UIModeling::FindStage();
    if (!modeling) {
        return;
    }
    const auto& [appearance, soul, wing, ego] = looks;
    // Appearance 2 gives the prefab name player_2.
    const std::string name = Format("player_{0}", appearance);
    GameActor* actor = modeling->ShowDemonPoser(_characterImage.Get(), ResourceType::PREFAB_CHARACTER, name,
                                                PREVIEW_OFFSET, false, true);
    modeling->SetOrthSize(PREVIEW_ORTHOGRAPHIC_SIZE);
    // Without an actor there is nothing to dress, though the preview's size has been set by now.
    if (!actor) {
        return;
    }
    // At the fighter's depth, so the wing falls behind the body and the soul and ego before it, as in the
    // fight.
    actor->ModelRenderer->SetSortingOrder(GamePlayer::BODY_SORTING_ORDER);
    actor->SetSoul(soul);
    actor->SetWing(wing);
    actor->SetEgo(ego);
    actor->SetSoulAnimationUpdateMode(true);
    actor->SetWingAnimationUpdateMode(true);
    actor->SetEgoAnimationUpdateMode(true);
}

void UISoulInventoryPanel::ChooseLook(int& pendingLook, int look) {
    // The reference is to one of the panel's three pending fields, so this changes that kind
    // alone. Nothing is sent until the looks are saved; the redraw moves the outline and dresses
    // the preview.
    pendingLook = look;
    RefreshAppearance();
}

void UISoulInventoryPanel::OnUpdateSoulLook(int index, ViewSoulSlot& card) {
    card.SetActivePlus(false);
    // The pending look and the saved look go in separately, for the outline and the equip mark.
    // The callback writes back to the same field that is passed as pending.
    FillLookCard(card, index, *_soulAppearanceCaches.at(index), ResourceType::ATLAS_SOUL, _soulAppearanceId,
                 Companions().SoulApppearanceId(), [this](int look) { ChooseLook(_soulAppearanceId, look); });
}

void UISoulInventoryPanel::OnUpdateWingLook(int index, ViewWingSlot& card) {
    // Binds the wing's rows to the wing's pending field. Mixing up the kinds here would store a
    // wing id as another kind's look.
    FillLookCard(card, index, *_wingAppearanceCaches.at(index), ResourceType::ATLAS_WING, _wingAppearanceId,
                 Companions().WingApppearanceId(), [this](int look) { ChooseLook(_wingAppearanceId, look); });
}

void UISoulInventoryPanel::OnUpdateEgoLook(int index, ViewEgoSlot& card) {
    // As for the wing, with the ego's atlas, rows, pending field and saved look.
    FillLookCard(card, index, *_egoAppearanceCaches.at(index), ResourceType::ATLAS_EGO, _egoAppearanceId,
                 Companions().EgoApppearanceId(), [this](int look) { ChooseLook(_egoAppearanceId, look); });
}

bool UISoulInventoryPanel::CheckSave() const {
    // True means there is something to save. With soul look 3 saved, choosing 5 makes it true and
    // choosing 3 again makes it false, as the ids are compared and not the taps.
    return _soulAppearanceId != Companions().SoulApppearanceId() ||
           _wingAppearanceId != Companions().WingApppearanceId() ||
           _egoAppearanceId != Companions().EgoApppearanceId();
}

Task<bool> UISoulInventoryPanel::TrySaveAsync() {
    // Lives in the coroutine's frame, so it spans the wait for the answer and ends at either
    // return.
    const InputLock lock(true);
    // All three looks are sent whichever of them changed, so the pending fields must hold valid
    // values for the untouched kinds too.
    const vantel::ResponseBase res = co_await Player::Soul::AsyncChangeDemonPowerLook(
        _soulAppearanceId, _wingAppearanceId, _egoAppearanceId);
    if (!res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        // The pending looks are left as they are, and false tells the callers to stay where they
        // are.
        co_return false;
    }
    UINoticeManager::ShowDefaultNotice(LOOKS_SAVED_TEXT);
    // The tab is read again after the wait. If the looks are still on show, they are redrawn so
    // that the equip marks are read anew.
    if (curTabType == TabType::APPEARANCE) {
        RefreshAppearance();
    }
    co_return true;
}

}  // namespace ember
