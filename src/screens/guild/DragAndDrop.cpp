#include "screens/guild/DragAndDrop.h"

#include <cmath>
#include <utility>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "screens/guild/UIGuildMemberListPopup.h"
#include "screens/guild/ViewGuildMemberSlot.h"
#include "sdk/cloud/shock_troop/ShockTroopRecords.h"
#include "session/shock_troop/ShockTroopCalls.h"
#include "tables/shared/ShockTroopRows.h"

namespace ember {
namespace {

/// Seen through, so that the row below it shows where it will land.
constexpr float DRAGGED_ALPHA = 0.6f;
constexpr float RESTING_ALPHA = 1.0f;
/// Where a row rests inside its parent.
constexpr Vector2 REST_POSITION{0, 0};
/// The empty place that a lifted row leaves among the others.
constexpr const char* GAP_NAME = "dragGap";

Node& RootOf(Node& node) {
    Node* root = &node;
    while (root->Parent()) {
        root = root->Parent();
    }
    return *root;
}

bool Overflows(const ScrollView& list) {
    return list.Content().Size().y > list.Viewport().Size().y;
}

std::string RoleNameOf(int position) {
    const vantel::ShockTroopsRoleData* role = ShockTroopCalls::GetShockTroopsRoleData(position);
    return role ? Localization::Dev(role->lmk) : std::string{};
}

}  // namespace

REGISTER_COMPONENT(DragAndDrop);

void DrawShockTroopMember(ViewGuildMemberSlot& row, const vantel::ShockTroopMemberUnitDto& member) {
    row.SetTextUserName(member.characterNickname)
        .SetTextScore("")
        .SetTextPosition(RoleNameOf(member.position))
        .SetTextStage(GuildMemberRows::StageText(member.stage))
        .SetTextState(GuildMemberRows::StateText(member.lastUpdateTime))
        .SetActiveManagementButton(false)
        .SetActiveConfirmButton(false)
        .SetActiveRejectButton(false)
        .SetOnClickProfile([id = member.characterId] { GuildMemberRows::OpenProfile(id); })
        .SetActive(true)
        .SetImageProfile(GuildMemberRows::PortraitOf(member.appearanceType));
}

void DragAndDrop::Bind(Bindings& b) {
    b.Optional("item", item);
}

void DragAndDrop::OnCreate() {
    canvasGroup = GetNode().GetOrAddComponent<CanvasGroup>();
    rectTransform = GetNode().GetComponent<RectTransform>();
}

ViewGuildMemberSlot& DragAndDrop::Item() {
    // A layout that names no row means the row that the component sits on.
    if (!item) {
        item = GetNode().GetComponent<ViewGuildMemberSlot>();
    }
    return *item;
}

bool DragAndDrop::WantsDrag(const PointerEvent& event) const {
    const bool setsOffUpOrDown = std::abs(event.delta.y) > std::abs(event.delta.x);
    const ScrollView* list = GetNode().GetComponentInParent<ScrollView>();
    return !setsOffUpOrDown || !list || !list->IsVertical() || !Overflows(*list);
}

void DragAndDrop::OnBeginDrag(const PointerEvent&) {
    originalParent = GetNode().Parent();
    originalSiblingIndex = GetNode().SiblingIndex();
    HoldPlace();
    // Above the list, and out of the pointer's way so that the row below can be found at the drop.
    GetNode().SetParent(&RootOf(GetNode()), KeepPose::WORLD);
    canvasGroup->SetBlocksHits(false);
    canvasGroup->SetAlpha(DRAGGED_ALPHA);
}

void DragAndDrop::OnDrag(const PointerEvent& event) {
    rectTransform->SetAnchoredPosition(rectTransform->AnchoredPosition() + event.delta);
}

void DragAndDrop::OnEndDrag(const PointerEvent& event) {
    ReleasePlace();
    // Back at its own place among the rows, which the defence order is read in.
    GetNode().SetParent(originalParent.Get());
    GetNode().SetSiblingIndex(originalSiblingIndex);
    canvasGroup->SetBlocksHits(true);
    canvasGroup->SetAlpha(RESTING_ALPHA);
    if (event.hovered) {
        if (DragAndDrop* target = event.hovered->GetComponentInParent<DragAndDrop>();
            target && target != this) {
            SwapItems(*target);
        }
    }
    rectTransform->SetAnchoredPosition(REST_POSITION);
}

// The other rows keep their places while one is lifted out, so that each lies where the finger sees it.
void DragAndDrop::HoldPlace() {
    ReleasePlace();
    Node* gap = Node::Create(GAP_NAME, originalParent.Get());
    gap->AddComponent<RectTransform>()->SetElement(rectTransform->Element());
    gap->SetSiblingIndex(originalSiblingIndex);
    heldPlace = gap;
}

void DragAndDrop::ReleasePlace() {
    if (heldPlace) {
        heldPlace->Destroy();
    }
    heldPlace = {};
}

void DragAndDrop::SwapItems(DragAndDrop& targetSlot) {
    std::swap(targetSlot.Item().Data, Item().Data);
    UpdateSlotUI();
    targetSlot.UpdateSlotUI();
}

void DragAndDrop::UpdateSlotUI() {
    DrawShockTroopMember(Item(), Item().Data);
}

}  // namespace ember
