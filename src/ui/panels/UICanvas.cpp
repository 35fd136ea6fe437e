#include "ui/panels/UICanvas.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/RectTransform.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace {

constexpr Vector2 VIEWPORT_MIDDLE{0.5f, 0.5f};

/// The place of the lowest of the nodes that stand directly under the popup and are no panel, as the status
/// bar that shows over its dimming, or of the popup itself without them.
int LowestBeside(const Node& popup) {
    const std::vector<Node*> siblings = popup.Parent()->Children();
    int lowest = popup.SiblingIndex();
    while (lowest > 0 && !siblings[static_cast<size_t>(lowest - 1)]->GetComponent<UIManagedPanel>()) {
        --lowest;
    }
    return lowest;
}

void SetActiveIfPresent(Node* node, bool active) {
    if (node) {
        node->SetActive(active);
    }
}

}  // namespace

REGISTER_COMPONENT(UICanvas);

void UICanvas::LayerData::Bind(Bindings& b) {
    b("type", Type);
    b("node", Obj);
}

void UICanvas::Bind(Bindings& b) {
    b("layer", LayerDataList);
    b.Optional("PopupBgObj", PopupBgObj);
    b.Optional("goUIOffs", goUIOffs);
    b.Optional("goDropItemOff", goDropItemOff);
}

RectTransform& UICanvas::Rt() const {
    return RectTransform::Of(GetNode());
}

Node* UICanvas::GetLayerData(CanvasLayerType type) const {
    const auto layer = std::ranges::find(LayerDataList, type, &LayerData::Type);
    return layer == LayerDataList.end() ? nullptr : layer->Obj.Get();
}

Vector2 UICanvas::WorldToCanvasPos(const Camera& camera, Vector3 worldPosition) const {
    const Vector2 fromMiddle = camera.WorldToViewport(worldPosition) - VIEWPORT_MIDDLE;
    const Vector2 size = Rt().OwnSize();
    return {fromMiddle.x * size.x, fromMiddle.y * size.y};
}

Vector3 UICanvas::ScreenToWorldPos(const Camera& camera, Vector2 screenPosition) {
    return camera.ScreenToWorld(screenPosition);
}

void UICanvas::SetPVPUI(bool isPvp) const {
    SetActiveIfPresent(GetLayerData(CanvasLayerType::VIEW), !isPvp);
    SetActiveIfPresent(GetLayerData(CanvasLayerType::PVP_VIEW), isPvp);
}

void UICanvas::SetUIOffCheat(bool isActive) const {
    for (Node* node : goUIOffs) {
        SetActiveIfPresent(node, isActive);
    }
}

void UICanvas::SetDropItemOffCheat(bool isActive) const {
    SetActiveIfPresent(goDropItemOff, isActive);
}

void UICanvas::ShowBackdropUnder(Node& popup) const {
    if (!PopupBgObj) {
        return;
    }

    PopupBgObj->SetParent(popup.Parent());
    // Out of the way first, so that it does not count towards the popup's index.
    PopupBgObj->SetAsLastSibling();
    PopupBgObj->SetSiblingIndex(LowestBeside(popup));
    PopupBgObj->SetActive(true);
}

void UICanvas::HideBackdrop() const {
    if (PopupBgObj) {
        PopupBgObj->SetActive(false);
        // Back home, so that it does not end with the parent of the last popup.
        PopupBgObj->SetParent(GetLayerData(CanvasLayerType::POPUP));
    }
}

}  // namespace ember
