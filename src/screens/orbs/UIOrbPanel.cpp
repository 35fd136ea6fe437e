/*
 * Shows the player's orbs as a list, narrowed by a type tab and a set tab and put in one of two
 * orders. Each tab or sort click stores its choice and calls Draw, which filters, sorts, refreshes
 * the view and updates the bag count. Row callbacks address orbs by their index in the list that
 * Draw built. A tap hands that same list to the info popup, so its arrows follow the order on
 * screen.
 */
#include "screens/orbs/UIOrbPanel.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/hidden_temple/HiddenTemple.h"
#include "player/models/orbs/BagExpansion.h"
#include "player/models/orbs/Orb.h"
#include "player/ports/OrbScreens.h"
#include "screens/bags/BagExpansionScreens.h"
#include "screens/orbs/ViewOrbSlot.h"
#include "screens/soul/SoulNeighbours.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "tables/shared/ContentsOpenType.h"
#include "ui/controls/UITabButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{15262};
constexpr TextId BAG_AT_MAX_TEXT{15545};
constexpr TextId DEFAULT_SORT_TEXT{10083};
constexpr TextId GRADE_SORT_TEXT{10625};
// These weights pack three sort rules into one number, as SortKey shows. Levels must stay below
// 1000 so as not to spill into the next grade, and grades well below 100 so as not to outweigh the
// equipped mark.
constexpr int EQUIPPED_WEIGHT = 100000;
constexpr int GRADE_WEIGHT = 1000;

using Player::Orb;

}  // namespace

REGISTER_COMPONENT(UIOrbPanel);

void OrbScreens::OpenOrbPanel() {
    if (Ref<UIOrbPanel> panel = PushPanel<UIOrbPanel>()) {
        panel->Open();
    }
}

void UIOrbPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_uITabButtons", _uITabButtons);
    b("_uISubButtons", _uISubButtons);
    b("_orbListView", _orbListView);
    b("_goOrbEmpty", _goOrbEmpty);
    b("_textSort", _textSort);
    b("_textBagCount", _textBagCount);
    b.Handler("OnTabBtnClick", &UIOrbPanel::OnTabBtnClick);
    b.Handler("OnSubTabBtnClick", &UIOrbPanel::OnSubTabBtnClick);
    b.Handler("OnClickSort", &UIOrbPanel::OnClickSort);
    b.Handler("OnClickHelp", &UIOrbPanel::OnClickHelp);
    b.Handler("OnClickOrbStat", &UIOrbPanel::OnClickOrbStat);
    b.Handler("OnClickBagExpansion", &UIOrbPanel::OnClickBagExpansion);
}

void UIOrbPanel::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _orbListView->Init<ViewOrbSlot>(this, &UIOrbPanel::OnUpdateOrb, &UIOrbPanel::OnGetOrbCount);
}

void UIOrbPanel::Open() {
    Init();
    // Reset before the tab calls, because each of them draws at once and reads it.
    _isGradeSort = false;
    OnTabBtnClick(ALL);
    OnSubTabBtnClick(ALL);
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::ORB), false);
}

void UIOrbPanel::OnTabBtnClick(int index) {
    curTabType = index;
    // The chosen button lies one past the type's number: type 2 passes 3.
    UITabButton::Choose(_uITabButtons, index + 1);
    Draw(/*resetList=*/true);
}

void UIOrbPanel::OnSubTabBtnClick(int index) {
    curSubTabType = index;
    UITabButton::Choose(_uISubButtons, index + 1);
    Draw(/*resetList=*/true);
}

void UIOrbPanel::OnClickSort() {
    _isGradeSort = !_isGradeSort;
    Draw(/*resetList=*/true);
}

// A higher key comes first. For grade 5 at level 12 the default order gives 5012, or 105012 when
// equipped. The grade sort negates the grade, giving -4988 or 95012, so low grades lead, while
// equipped orbs stay in front and higher levels still lead within a grade.
int UIOrbPanel::SortKey(const Player::OrbCache& orb, bool isGradeSort) {
    const int equipped = orb.IsEquipped() ? EQUIPPED_WEIGHT : 0;
    const int grade = orb.Grade() * GRADE_WEIGHT;
    return equipped + (isGradeSort ? -grade : grade) + orb.EnchantLevel();
}

// The type tab picks the source list and the set tab filters within it. Orbs that the hidden
// temple reports as special equipment are left out under every tab.
UIOrbPanel::OrbList UIOrbPanel::Filtered() const {
    const auto type = static_cast<vantel::OrbType>(curTabType);
    const OrbList* source = &*Orb::ObtainOrbs;
    if (curTabType != ALL) {
        source = Orb::SortedCaches->Find(type);
    }
    OrbList orbs;
    // A type with no list of its own yields an empty result, which Draw shows as the empty state.
    if (!source) {
        return orbs;
    }
    for (const auto& orb : *source) {
        const bool inSet = curSubTabType == ALL || orb->SetEffectId() == curSubTabType;
        if (inSet && !Player::HiddenTemple::ContainsSpecialEquipmentCache(*orb)) {
            orbs.push_back(orb);
        }
    }
    return orbs;
}

void UIOrbPanel::Redraw() {
    if (_isInitialized) {
        Draw(/*resetList=*/false);
    }
}

// Rebuilds the list from the owned orbs each time, so tab, sort and data changes share one path.
// Orbs with equal keys keep their source order, and the view is refreshed last of the list steps
// because its callbacks read _orbCaches.
void UIOrbPanel::Draw(bool resetList) {
    _orbCaches = Filtered();
    std::stable_sort(_orbCaches.begin(), _orbCaches.end(), [this](const auto& a, const auto& b) {
        return SortKey(*a, _isGradeSort) > SortKey(*b, _isGradeSort);
    });
    _textSort->SetText(Localization::Dev(_isGradeSort ? GRADE_SORT_TEXT : DEFAULT_SORT_TEXT));
    _goOrbEmpty->SetActive(_orbCaches.empty());
    _orbListView->Refresh(resetList);
    RefreshBagCount();
}

// Counts all obtained orbs, not just those the tabs let through. A full bag is already red: 100 of
// 100 turns red, 99 of 100 stays white.
void UIOrbPanel::RefreshBagCount() {
    const int owned = Orb::ObtainCount();
    const int capacity = *Player::BagExpansion::BagCapacitie;
    _textBagCount->SetText(CountGauge::Pair(owned, capacity));
    _textBagCount->SetColor(owned >= capacity ? Color::Red() : Color::White());
}

void UIOrbPanel::OnUpdateOrb(int index, ViewOrbSlot& slot) {
    const auto& orb = _orbCaches[static_cast<size_t>(index)];
    // The tap looks its orb up by index in _orbCaches, so the view has to be refreshed whenever
    // that list is rebuilt, as Draw does.
    slot.SetOrb(*orb, [this, index, &slot] { OnClickOrb(index, slot); })
        .SetActiveRedDot(std::ranges::find(*Orb::OrbRodDotPkIds, orb->OrbPkId()) !=
                         Orb::OrbRodDotPkIds->end());
}

void UIOrbPanel::OnClickOrb(int index, ViewOrbSlot& slot) {
    const std::shared_ptr<Player::OrbCache> orb = _orbCaches[static_cast<size_t>(index)];
    // The target type is None, so the popup offers to unequip an equipped orb but not to equip a
    // free one. The list and index let it browse from here.
    Orb::OpenOrbInfoPopUp(orb, /*hasOrb=*/true, Player::OrbEquipType::None, orb->EquippedObjectId(),
                          orb->EquippedPositionIndex(), /*hasData=*/false, Player::OrbDetailType::Equip,
                          index,
                          /*equipPkId=*/-1, _orbCaches);
    // Opening the orb counts as seeing it: its id leaves the list of new orbs, and the dot on this
    // row goes at once without a redraw.
    Orb::RemoveNewOrbList(orb->OrbPkId());
    slot.SetActiveRedDot(false);
}

void UIOrbPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIOrbPanel::OnClickOrbStat() {
    OpenOrbEffectInfo();
}

void UIOrbPanel::OnClickBagExpansion() {
    // At the maximum a notice takes the place of the expansion popup.
    if (*Player::BagExpansion::IsMax) {
        UINoticeManager::ShowDefaultNotice(BAG_AT_MAX_TEXT);
        return;
    }
    BagExpansionScreens::OpenBagExpansionPopup(BagCategory::Orb);
}

void UIOrbPanel::OnOpen() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::ORB_PANEL);
    }
}

// Undoes what OnOpen did to the top bar. Both cope with there being no bar.
void UIOrbPanel::OnClose() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

}  // namespace ember
