/*
 * Shows the artifact groups and sends a tapped artifact to UIArtifactInfoPopup, to be put into one
 * slot of an aide. OnCreate collects the group numbers once; SetUI stores the aide and slot, which
 * the rows and the tap handler read later. The equip callback leaves this list and shows a notice
 * with the artifact's name.
 */
#include "screens/aides/UIArtifactListPopup.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "screens/aides/UIArtifactInfoPopup.h"
#include "screens/aides/UIArtifactSlots.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId EQUIPPED_FROM_LIST_TEXT{9617};

}  // namespace

REGISTER_COMPONENT(UIArtifactListPopup);

void UIArtifactListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("ArtifactGroupListView", ArtifactGroupListView);
}

void UIArtifactListPopup::OnCreate() {
    for (const auto& [groupNo, artifacts] : TableManager::CachedArtifactInfoTable()) {
        sortedArtifactGroupIdList.push_back(groupNo);
    }
    // A row's index is its position in this list, so sorting makes the groups appear by ascending
    // number: 30, 10, 20 becomes 10, 20, 30.
    std::ranges::sort(sortedArtifactGroupIdList);
    ArtifactGroupListView->Init<UIArtifactGroupSlot>(this, &UIArtifactListPopup::OnUpdateGroup,
                                                     &UIArtifactListPopup::sortedArtifactGroupIdList);
}

void UIArtifactListPopup::SetUI(int64_t aideId, int slotIndex) {
    AideId = aideId;
    ArtifactSlotIndex = slotIndex;
    // The ids are stored first because OnUpdateGroup reads AideId while the list draws its rows.
    ArtifactGroupListView->Refresh(false);
}

void UIArtifactListPopup::Redraw() {
    ArtifactGroupListView->Refresh(false);
}

void UIArtifactListPopup::OnUpdateGroup(int index, UIArtifactGroupSlot& row) {
    row.SetUI(AideId, sortedArtifactGroupIdList[index],
              Callback(this, &UIArtifactListPopup::OnArtifactSlotClick));
}

void UIArtifactListPopup::OnArtifactSlotClick(UIArtifactSlotTypeB& slot) {
    // The id is copied out of the slot, since the callback below runs later, when the slot may
    // show another artifact.
    const int64_t artifactId = slot.ArtifactId;
    const Ref<UIArtifactInfoPopup> popup = PushPanel<UIArtifactInfoPopup>();
    if (!popup) {
        return;
    }
    popup->SetEquipUI(AideId, ArtifactSlotIndex, artifactId, Callback(this, [this, artifactId] {
                          OnBackBtnClick();
                          const ArtifactInfoData* row =
                              TableManager::ArtifactInfoTable().GetValue(artifactId);
                          const std::string name = row ? Localization::Dev(row->Name) : std::string{};
                          UINoticeManager::ShowDefaultNotice(
                              Localization::Dev(EQUIPPED_FROM_LIST_TEXT, CommonUI::Highlighted(name)));
                      }));
}

}  // namespace ember
