/*
 * Lists the shared table's orb sets, each drawn with the same fixed orb count. The list view pulls
 * its row count and row contents through two callbacks registered in OnCreate, so that must run
 * before SetOrbStatUI refreshes and scrolls the list.
 */
#include "screens/orbs/UIOrbSetListPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "screens/orbs/ViewOrbSetInfo.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/OrbRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"

namespace ember {

namespace {

constexpr TextId TITLE_TEXT{15349};
/// Every step up to six orbs shows as reached.
constexpr int SHOWN_ORB_COUNT = 6;

}  // namespace

REGISTER_COMPONENT(UIOrbSetListPopup);

void UIOrbSetListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("TitleText", TitleText);
    b("SetSlotListView", SetSlotListView);
}

void UIOrbSetListPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SetSlotListView->Init<ViewOrbSetInfo>(this, &UIOrbSetListPopup::OnUpdateSlot,
                                          &UIOrbSetListPopup::OnGetSlotCount);
}

int UIOrbSetListPopup::OnGetSlotCount() const {
    return static_cast<int>(SharedData().orbSetData.size());
}

// The index is a position in orbSetData, the same table that OnGetSlotCount measures, so it stays
// in range.
void UIOrbSetListPopup::OnUpdateSlot(int index, ViewOrbSetInfo& row) {
    const vantel::OrbSetData& set = SharedData().orbSetData[index];
    row.SetTextName(Localization::Dev(set.nameLmk)).SetSet(set, SHOWN_ORB_COUNT);
}

void UIOrbSetListPopup::SetOrbStatUI(int index) {
    TitleText->SetText(Localization::Dev(TITLE_TEXT));
    SetSlotListView->Refresh(true);
    // The scroll target is a fraction of the list: index 3 among 12 rows gives 0.25. An empty
    // table skips the division by zero.
    const int count = OnGetSlotCount();
    if (count > 0) {
        SetSlotListView->MoveTo(static_cast<float>(index) / static_cast<float>(count));
    }
}

}  // namespace ember
