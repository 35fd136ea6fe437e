/*
 * Shows carriages and beast demons on two tabs of one panel. OnTabBtnClick sets curTabType once
 * the tab passes its unlock check, and RefreshUI then rebuilds that tab's row vector from the
 * player models and refreshes its list, whose callbacks read the vector by index. Init gives the
 * lists those callbacks, so Open and OnOpen call it before they draw. Change events of orbs and
 * beast demons lead back into RefreshUI as well.
 */
#include "screens/carriage/UICarriagePanel.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "core/resources/ResourceManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "player/models/carriage/Carriage.h"
#include "player/models/companions/CompanionUpgrades.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/contents/ContentsPopupRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/server_companions/CompanionRules.h"
#include "screens/bags/BagExpansionScreens.h"
#include "screens/carriage/CarriageNeighbours.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/soul/CompanionSlotViews.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/SoulNeighbours.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId LOCKED_TEXT{11734};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId CARRIAGE_HELP_TEXT{16035};
constexpr TextId BEAST_DEMON_HELP_TEXT{31873};
constexpr TextId BAG_AT_MAX_TEXT{15545};
// Positions in _uITabLock. The tab buttons are indexed by the TabType value instead, so the two
// orders are kept separately.
constexpr size_t CARRIAGE_LOCK = 0;
constexpr size_t BEAST_DEMON_LOCK = 1;

using Player::BeastDemon;
using Player::BeastDemonCache;
using Player::Carriage;
using Player::CarriageCache;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

bool IsLocked(ContentsLockType type) {
    return !User().Contents().CheckContentsActivate(type, false);
}

/// The pieces one craft of that kind uses; 0 for a kind without a recipe, which never crafts.
int PiecesPerCraft(const BeastDemonCache& piece) {
    const auto* recipe = BeastDemon::BeastDemonPieceCraftIdMap->Find(piece.Id());
    return recipe ? (*recipe)->UpgradePieceAmount() : 0;
}

bool CanCraft(const BeastDemonCache& piece) {
    const int amount = PiecesPerCraft(piece);
    // The first test matters for a kind without a recipe: its amount is 0, which any count would
    // reach. With 10 pieces per craft, 9 give false and 10 give true.
    return amount > 0 && piece.Count() >= amount;
}

bool IsNew(const BeastDemonCache& cache) {
    // Matches by PkId, unlike the carriages below, which match by Id. OnClickBeastDemon removes
    // the mark by the same PkId.
    return std::ranges::find(*BeastDemon::BeastDEmonRedDotPkIds, cache.PkId()) !=
           BeastDemon::BeastDEmonRedDotPkIds->end();
}

bool IsNewCarriage(int id) {
    const std::vector<int>& ids = User().Companions().NewCarriageList();
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

REGISTER_COMPONENT(UICarriagePanel);

void UICarriagePanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uITabButtons", _uITabButtons);
    b("_uITabLock", _uITabLock);
    b("_carriageListView", _carriageListView);
    b("_beastDemonListView", _beastDemonListView);
    b("_goEmpty", _goEmpty);
    b("_buttonOrbStat", _buttonOrbStat);
    b("_goBeastDemonButtons", _goBeastDemonButtons);
    b("_buttonBeastDemonCollection", _buttonBeastDemonCollection);
    b("_buttonBeastDemonSummon", _buttonBeastDemonSummon);
    b("_buttonBeastDemonPromote", _buttonBeastDemonPromote);
    b("_textBagCount", _textBagCount);
    b.Handler("OnTabBtnClick", &UICarriagePanel::OnTabBtnClick);
    b.Handler("OnClickHelp", &UICarriagePanel::OnClickHelp);
    b.Handler("OnClickDetailStatInfoBtnClick", &UICarriagePanel::OnClickDetailStatInfoBtnClick);
    b.Handler("OnClickOrbStat", &UICarriagePanel::OnClickOrbStat);
    b.Handler("OnClickCollection", &UICarriagePanel::OnClickCollection);
    b.Handler("OnClickSummon", &UICarriagePanel::OnClickSummon);
    b.Handler("OnClickPromote", &UICarriagePanel::OnClickPromote);
    b.Handler("OnClickBagExpansion", &UICarriagePanel::OnClickBagExpansion);
}

// Opening

void UICarriagePanel::Init() {
    // Both Open and OnOpen come through here, and OnOpen does so at every showing. Without the
    // flag the panel would subscribe again each time, and one change could redraw it several
    // times.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    // The four buttons show only when their screens exist. The click handlers do not ask again, so
    // they rely on this.
    _buttonOrbStat->SetActive(HasOrbEffectInfo());
    _buttonBeastDemonCollection->SetActive(HasBeastDemonCollection());
    _buttonBeastDemonSummon->SetActive(HasBeastDemonSummon());
    _buttonBeastDemonPromote->SetActive(HasBeastDemonPromote());
    // Changes made elsewhere redraw the panel even while it is hidden.
    Player::Orb::OnChange->Subscribe(this, &UICarriagePanel::RefreshUI);
    BeastDemon::OnChange->Subscribe(this, &UICarriagePanel::RefreshUI);
    // Init has to precede Refresh, which needs the count and row callbacks. When Open is the first
    // caller the row vectors are still empty here, and RefreshUI fills them afterwards.
    _carriageListView->Init<ViewCarriageSlot>(this, &UICarriagePanel::OnUpdateCarriage,
                                              &UICarriagePanel::CarriageCount);
    _carriageListView->Refresh(true);
    _beastDemonListView->Init<ViewBeastDemonSlot>(this, &UICarriagePanel::OnUpdateBeastDemon,
                                                  &UICarriagePanel::BeastDemonCount);
    _beastDemonListView->Refresh(true);
}

void UICarriagePanel::Open() {
    Init();
    // The tab is chosen before the push because OnOpen redraws whichever tab is current and does
    // not pick one itself.
    OnTabBtnClick(static_cast<int>(TabType::CARRIAGE));
    UIPanelStackManager::Instance().PushPanel(this);
    // These steps belong to a fresh opening. They are not in OnOpen, which also runs when the
    // panel comes back from a popup above it.
    User().Flags().AddShowContents(ContentsOpenType::CARRIAGE);
    User().ContentsPopups().ShowHiddentempleContentsPopup();
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::CARRIAGE), false);
}

void UICarriagePanel::SetUI() {
    OnTabBtnClick(static_cast<int>(TabType::CARRIAGE));
}

void UICarriagePanel::OnOpen() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::CARRIAGE_PANEL);
    }
    // Every opening draws anew from the models, also one that comes back from a popup above.
    Init();
    RefreshUI();
}

void UICarriagePanel::OnClose() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// The buttons

void UICarriagePanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(
        HELP_TITLE_TEXT, curTabType == TabType::BEASTDEMON ? BEAST_DEMON_HELP_TEXT : CARRIAGE_HELP_TEXT);
}

void UICarriagePanel::OnClickOrbStat() {
    OpenOrbEffectInfo();
}

void UICarriagePanel::OnClickCollection() {
    OpenBeastDemonCollectionPanel();
}

void UICarriagePanel::OnClickSummon() {
    OpenBeastDemonSummonPanel(false);
}

void UICarriagePanel::OnClickPromote() {
    OpenBeastDemonPromotePanel();
}

void UICarriagePanel::OnClickBagExpansion() {
    if (BeastDemon::StatusCache->IsMax()) {
        UINoticeManager::ShowDefaultNotice(BAG_AT_MAX_TEXT);
        return;
    }
    BagExpansionScreens::OpenBagExpansionPopup(BagCategory::BeastDemon);
}

void UICarriagePanel::OnClickDetailStatInfoBtnClick() {
    Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>();
    // The popup is filled after the push, on the instance that the push returns; without one there
    // is nothing to fill.
    if (!popup) {
        return;
    }
    if (curTabType == TabType::BEASTDEMON) {
        popup->SetDetailBeastDemonStatUI();
    } else {
        popup->SetDetailCarriageStatUI();
    }
}

// The tabs

void UICarriagePanel::OnTabBtnClick(int index) {
    const auto tab = static_cast<TabType>(index);
    // The checks come before curTabType changes, so a refused tap leaves the current tab, its
    // button and its list as they were.
    if (tab == TabType::CARRIAGE &&
        !User().Contents().CheckContentsActivate(ContentsLockType::CARRIAGE, true)) {
        return;
    }
    if (tab == TabType::BEASTDEMON &&
        !User().Contents().CheckContentsActivate(ContentsLockType::BEAST_DEMON, true)) {
        return;
    }
    // An index outside the two tabs matches neither check above and ends here with a notice.
    if (tab != TabType::CARRIAGE && tab != TabType::BEASTDEMON) {
        UINoticeManager::ShowDefaultNotice(LOCKED_TEXT);
        return;
    }
    // RefreshUI reads curTabType to pick the list, so it has to be set first. The same index
    // selects the button, which means the order of _uITabButtons must follow the values of
    // TabType.
    curTabType = tab;
    UITabButton::Choose(_uITabButtons, index);
    RefreshUI();
}

// Rebuilds only the rows of the current tab. The other vector may lag behind the models until its
// tab is chosen, which leads back here. Rows are built before the list refreshes, because the
// callbacks index into the vector.
void UICarriagePanel::RefreshUI() {
    ShowTabs();
    if (curTabType == TabType::CARRIAGE) {
        BuildCarriageRows();
        _carriageListView->Refresh(false);
        return;
    }
    BuildBeastDemonRows();
    _beastDemonListView->Refresh(false);
    RefreshBagCount();
}

void UICarriagePanel::ShowTabs() {
    _goEmpty->SetActive(false);
    _uITabLock.at(CARRIAGE_LOCK)->SetActive(IsLocked(ContentsLockType::CARRIAGE));
    _uITabLock.at(BEAST_DEMON_LOCK)->SetActive(IsLocked(ContentsLockType::BEAST_DEMON));
    // One flag drives both lists, so exactly one of them is active.
    const bool beastDemons = curTabType == TabType::BEASTDEMON;
    _carriageListView->GetNode().SetActive(!beastDemons);
    _beastDemonListView->GetNode().SetActive(beastDemons);
    _goBeastDemonButtons->SetActive(beastDemons);
}

/// Owned first, then higher grade, then higher id.
void UICarriagePanel::BuildCarriageRows() {
    _carriageCaches.clear();
    for (const std::shared_ptr<CarriageCache>& cache : *Carriage::Carriages) {
        if (cache->IsOpen()) {
            _carriageCaches.push_back(cache);
        }
    }
    // Comparing tuples with greater puts the highest first in each part, and true ranks above
    // false. An owned carriage of a low grade therefore stands before an unowned one of a high
    // grade, and of two owned ones of equal grade, id 9 comes before id 7.
    std::ranges::stable_sort(_carriageCaches, std::greater{},
                             [](const std::shared_ptr<CarriageCache>& cache) {
                                 return std::tuple(cache->HasCarriage(), cache->Grade(), cache->Id());
                             });
}

/// The worn one; the pieces that can be crafted, last kind first; the whole ones by grade, star grade and
/// id, highest first; the pieces that cannot be crafted yet, in catalogue order.
void UICarriagePanel::BuildBeastDemonRows() {
    _beastDemonCaches.clear();
    for (const std::shared_ptr<BeastDemonCache>& cache : *BeastDemon::ObtainBeastDemons) {
        // Only whole ones go in at this point, so the sort below leaves the pieces alone; they are
        // placed around the sorted block afterwards.
        if (cache->IsOpen() && cache->IsComplete()) {
            _beastDemonCaches.push_back(cache);
        }
    }
    std::ranges::stable_sort(_beastDemonCaches, std::greater{},
                             [](const std::shared_ptr<BeastDemonCache>& cache) {
                                 return std::tuple(cache->Grade(), cache->StarGrade(), cache->Id());
                             });
    for (const std::shared_ptr<BeastDemonCache>& cache : *BeastDemon::BeastDemons) {
        if (cache->BeastDemonType() != vantel::beastDemonType::Piece) {
            continue;
        }
        if (CanCraft(*cache)) {
            // Inserting at the front reverses the order: craftable kinds 1, 2 and 3 of the
            // catalogue end up as 3, 2, 1 ahead of the whole ones. Appending in the other branch
            // keeps the catalogue order.
            _beastDemonCaches.insert(_beastDemonCaches.begin(), cache);
        } else {
            _beastDemonCaches.push_back(cache);
        }
    }
    // Has to come last, or the craftable pieces inserted at the front would stand before the worn
    // one. Being stable, it moves the worn one up and keeps the rest in order: piece, piece,
    // whole, worn becomes worn, piece, piece, whole.
    std::ranges::stable_partition(
        _beastDemonCaches, [](const std::shared_ptr<BeastDemonCache>& cache) { return cache->IsEquip(); });
}

void UICarriagePanel::RefreshBagCount() {
    const Player::BeastDemonCharacterStatusCache& status = *BeastDemon::StatusCache;
    _textBagCount->SetText(CountGauge::Pair(status.BeastDemonCount(), status.Capacity()));
    // Red starts when the bag is exactly full: 49 of 50 is white, 50 of 50 is red, and so is a
    // count above the capacity.
    _textBagCount->SetColor(status.BeastDemonCount() >= status.Capacity() ? Color::Red() : Color::White());
}

// The cards

void UICarriagePanel::OnUpdateCarriage(int index, ViewCarriageSlot& card) {
    // A shared pointer of its own, which the click handler copies too, so the cache stays alive
    // for the card even after _carriageCaches is rebuilt.
    const std::shared_ptr<CarriageCache> cache = _carriageCaches.at(static_cast<size_t>(index));
    CommonUI::SetGradeColor(&card.ImageGrade(), cache->Grade());
    card.SetImageIcon(ResourceManager::GetSprite(ResourceType::ATLAS_CARRIAGE, cache->ResName()));
    const bool canUpgrade = Player::CanUpgradeCompanion(*cache, *Carriage::CarriageUpgradeIdMap);
    // The parts that carriages do not use are set too, since a reused card may still carry the
    // state of another row.
    card.SetActiveRedDot(IsNewCarriage(cache->Id()) || canUpgrade)
        .SetTextLevel("")
        .SetTextCount("")
        .SetActiveEquip(cache->IsEquip())
        .SetActiveOutLine(false)
        .SetActiveLock(!cache->HasCarriage())
        .SetActiveRelease(false)
        .SetActiveIcon(true)
        .SetActiveDefault(false)
        .SetActiveEmpty(false)
        .SetActive(true)
        .SetOnClickDetail([this, index, cache, canUpgrade, &card] {
            // The index is a position in _carriageCaches as it is ordered now, so the two are
            // passed together.
            Carriage::OpenCarriageInfoPopUp(*cache, cache->HasCarriage(), index, _carriageCaches);
            User().Companions().RemoveNewCarriageList(cache->Id());
            // Being new is asked again after the removal, while canUpgrade is the value from
            // drawing. A carriage that was only new loses its dot, and one that can be upgraded
            // keeps it.
            card.SetActiveRedDot(IsNewCarriage(cache->Id()) || canUpgrade);
        });
}

void UICarriagePanel::OnUpdateBeastDemon(int index, ViewBeastDemonSlot& card) {
    // A plain reference is enough, because the click handler captures the index and
    // OnClickBeastDemon looks the row up again.
    const BeastDemonCache& cache = *_beastDemonCaches.at(static_cast<size_t>(index));
    CommonUI::SetGradeColor(&*card.ImageGrade, cache.Grade());
    card.ImageIcon->SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache.ResName()));
    const bool isPiece = !cache.IsComplete();
    card.SetStarGrade(-1)
        .SetTextName(cache.Name())
        .SetActiveEquip(cache.IsEquip())
        .SetActiveLock(isPiece)
        .SetActiveGauge(isPiece)
        .SetTextCount("")
        .SetStarGrade(cache.StarGrade())
        .SetActive(true)
        .SetOnClickDetail([this, index, &card] { OnClickBeastDemon(index, card); });
    // The dot has two meanings: a whole beast demon is new, or a piece can be crafted. The branch
    // below replaces the value for pieces.
    bool redDot = !isPiece && IsNew(cache);
    if (isPiece) {
        const int amount = PiecesPerCraft(cache);
        card.SetTextCount(CountGauge::Pair(cache.Count(), amount));
        // The casts keep the fraction, which integer division would drop: 30 pieces of 50 fill the
        // gauge to 0.6. A kind without a recipe has amount 0 and gets an empty gauge instead of a
        // division by zero.
        card.ImageGauge->SetFillAmount(
            amount > 0 ? static_cast<float>(cache.Count()) / static_cast<float>(amount) : 0.0f);
        redDot = CanCraft(cache);
    }
    card.RedDot->Show(redDot);
}

void UICarriagePanel::OnClickBeastDemon(int index, ViewBeastDemonSlot& card) {
    // Held by a shared pointer, as the cache is still needed after the popup call, even if a
    // change event rebuilds the rows in between.
    const std::shared_ptr<BeastDemonCache> cache = _beastDemonCaches.at(static_cast<size_t>(index));
    // A piece leaves before the new mark and the dot are touched, since its dot tells that it can
    // be crafted and looking at it does not change that.
    if (!cache->IsComplete()) {
        BeastDemon::OpenBeastDemonPieceInfoPopUp(*cache, true);
        return;
    }
    // The info popup gets the whole ones alone, so the list index no longer fits and the position
    // is counted anew. With the rows worn, piece, piece, whole, a tap on index 3 becomes position
    // 1 of two.
    BeastDemon::CacheList wholes;
    for (const std::shared_ptr<BeastDemonCache>& row : _beastDemonCaches) {
        if (row->IsComplete()) {
            wholes.push_back(row);
        }
    }
    // The search cannot miss, as the tapped row is whole and was just copied into the list.
    const auto found = std::ranges::find(wholes, cache->PkId(), &BeastDemonCache::PkId);
    const int position = static_cast<int>(std::distance(wholes.begin(), found));
    BeastDemon::OpenBeastDemonInfoPopUp(*cache, cache->HasBeastDemon(), position, wholes);
    BeastDemon::RemoveNewBeastDemonList(cache->PkId());
    // The dot of a whole beast demon stands only for being new, so it can go without the second
    // check that a carriage card needs.
    card.RedDot->Show(false);
}

}  // namespace ember
