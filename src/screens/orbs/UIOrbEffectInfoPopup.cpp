/*
 * Lists the summed stats of the player's orbs and the sets they count towards. Draw takes both
 * from the orb rules into orbStats and setIds, and the two scroll views then ask for their row
 * counts and contents through callbacks that read these vectors. The vectors must therefore be
 * complete before the lists are refreshed.
 */
#include "screens/orbs/UIOrbEffectInfoPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/base/MathUtil.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/orbs/OrbRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "screens/orbs/ViewOrbSetInfo.h"
#include "screens/soul/SoulNeighbours.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/StatTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId TITLE_TEXT{9469};
constexpr double WHOLE_FROM = 1000;
constexpr int DECIMALS = 2;

const OrbRules& PlayerOrbs() {
    return UserInfoManager::Instance().Rule<OrbRules>();
}

/// Absent for a set that these tables lack, as in data of another version.
const vantel::OrbSetData* FindSet(int setId) {
    const auto& sets = SharedData().orbSetData;
    if (setId < 0 || static_cast<size_t>(setId) >= sets.size()) {
        return nullptr;
    }
    return &sets[static_cast<size_t>(setId)];
}

}  // namespace

REGISTER_COMPONENT(UIOrbEffectInfoPopup);

void UIOrbEffectInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("SlotListView", SlotListView);
    b("SetSlotListView", SetSlotListView);
    b("_goStatEmpty", _goStatEmpty);
    b("_goSetEmpty", _goSetEmpty);
}

// Both lists get their callbacks here, once, before a Draw can refresh them.
void UIOrbEffectInfoPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UICommonInfoPopupSlot>(this, &UIOrbEffectInfoPopup::OnUpdateStat,
                                              &UIOrbEffectInfoPopup::OnGetStatCount);
    SetSlotListView->Init<ViewOrbSetInfo>(this, &UIOrbEffectInfoPopup::OnUpdateSet,
                                          &UIOrbEffectInfoPopup::OnGetSetCount);
}

std::string UIOrbEffectInfoPopup::ValueText(double value) {
    // 12.346 is written as 12.35, and 1234.6 as a whole number with its thousands grouped.
    if (value < WHOLE_FROM) {
        return Format("{0}", Round(value, DECIMALS));
    }
    return Format("{0:n0}", value);
}

void UIOrbEffectInfoPopup::SetOrbStatUI() {
    Draw(/*reset=*/true);
}

void UIOrbEffectInfoPopup::Redraw() {
    Draw(/*reset=*/false);
}

void UIOrbEffectInfoPopup::Draw(bool reset) {
    const OrbRules& rules = PlayerOrbs();
    orbStats = rules.OrbEffectStats().Entries();
    setIds = rules.OrbSetMap().Keys();
    // A set with no row has nothing to show, and its reused row would keep showing another set.
    std::erase_if(setIds, [](int setId) { return FindSet(setId) == nullptr; });
    const OrbRules::SetCounts& counts = rules.OrbSetMap();
    // The sets with the most orbs come first, and equal counts keep the order of the map's keys:
    // counts of 2, 4 and 2 become 4, 2, 2, with the two pairs in their old order.
    std::stable_sort(setIds.begin(), setIds.end(), [&](int a, int b) { return counts.At(a) > counts.At(b); });
    // Tested after the sets without a row are gone, so the empty note also appears when none of
    // the counted sets can be shown.
    _goStatEmpty->SetActive(orbStats.empty());
    _goSetEmpty->SetActive(setIds.empty());
    TitleText->SetText(Localization::Dev(TITLE_TEXT));
    SlotListView->Refresh(reset);
    SetSlotListView->Refresh(reset);
}

void UIOrbEffectInfoPopup::OnUpdateStat(int index, UICommonInfoPopupSlot& row) {
    const StatData& stat = orbStats[static_cast<size_t>(index)];
    row.SetUI(CommonUI::GetStatTitleText(stat.Type), ValueText(stat.Value), Color::White());
}

void UIOrbEffectInfoPopup::OnUpdateSet(int index, ViewOrbSetInfo& row) {
    const int setId = setIds[static_cast<size_t>(index)];
    // The count is read from the rules as the row is drawn, while the order of the rows dates from
    // the last Draw.
    const int count = PlayerOrbs().OrbSetMap().At(setId);
    const vantel::OrbSetData* found = FindSet(setId);
    if (!found) {
        return;
    }
    const vantel::OrbSetData& set = *found;
    // The highest step is the goal in the title: steps {2, 4, 6} with 4 orbs end in (4/6). A set
    // without steps gets 0, because back() must not be called on an empty vector.
    const int lastStep = set.openOrbCount.empty() ? 0 : set.openOrbCount.back();
    row.SetTextName(Format("{0} ({1}/{2})", Localization::Dev(set.nameLmk), count, lastStep))
        .SetSet(set, count);
}

bool HasOrbEffectInfo() {
    return true;
}

void OpenOrbEffectInfo() {
    if (const Ref<UIOrbEffectInfoPopup> popup = PushPanel<UIOrbEffectInfoPopup>()) {
        // Fills the lists from the top, where Redraw would keep the place of an earlier scroll.
        popup->SetOrbStatUI();
    }
}

}  // namespace ember
