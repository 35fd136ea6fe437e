/*
 * Instantiates a panel's template by class name, checks that the root carries a panel of exactly
 * that class, and parents it to the canvas layer that suits it. A step that fails logs its reason
 * and passes null or false up, and the copy made so far is destroyed. The panel comes out
 * inactive; showing it is left to the panel stack.
 */
#include "ui/panels/UILoadPanel.h"

#include "core/log/DebugWrapper.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/RectTransform.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace {

/// These lie under the tutorial and the other popups.
constexpr std::array<std::string_view, 5> RESULT_POPUPS{
    "UIGuildBossRaidResultPopup", "UIBossRaidResultPopup", "UIPvpResultPopup",
    "UIBattleFieldResultPopup",   "UIArenaResultPopup",
};

CanvasLayerType LayerOf(const std::string& className, PanelType type) {
    if (std::ranges::count(RESULT_POPUPS, className) > 0) {
        return CanvasLayerType::OVER_PANEL;
    }
    return type == PanelType::Popup ? CanvasLayerType::POPUP : CanvasLayerType::PANEL;
}

// Compares the exact class name, so a root that carries a subclass is refused as well.
UIManagedPanel* PanelOn(const Node& root, const std::string& className) {
    UIManagedPanel* panel = root.GetComponent<UIManagedPanel>();
    if (!panel || panel->ClassName() != className) {
        DebugWrapper::LogErrorFormat("The template {0} has no panel of that class on its root", className);
        return nullptr;
    }
    return panel;
}

// Makes its checks before it renames or moves anything; on false the caller destroys the root.
bool PlaceOnLayer(UIManagedPanel& panel, const std::string& className) {
    const UICanvas* canvas = UICanvas::Find();
    if (!canvas) {
        DebugWrapper::LogError("UICanvas is NULL");
        return false;
    }

    Node* layer = canvas->GetLayerData(LayerOf(className, panel.Type));
    if (!layer) {
        DebugWrapper::LogErrorFormat("{0} Layer is NULL", EnumName(panel.Type));
        return false;
    }
    if (!panel.GetComponent<RectTransform>()) {
        DebugWrapper::LogErrorFormat("The template {0} has no RectTransform on its root", className);
        return false;
    }

    panel.GetNode().SetName(className);
    panel.GetNode().SetParent(layer);
    return true;
}

}  // namespace

UIManagedPanel* UILoadPanel::LoadPanel(const std::string& className) {
    // Without a parent until its layer is known, and inactive so that it stays unseen until the
    // stack presents it.
    Node* root =
        Templates::Exists(className) ? Templates::Instantiate(className, nullptr, Spawn::INACTIVE) : nullptr;
    if (!root) {
        DebugWrapper::LogErrorFormat("The template {0} could not be loaded", className);
        return nullptr;
    }

    UIManagedPanel* panel = PanelOn(*root, className);
    if (!panel || !PlaceOnLayer(*panel, className)) {
        // Otherwise each failed try would leave an unused copy behind.
        root->Destroy();
        return nullptr;
    }
    return panel;
}

void UILoadPanel::CopyRectTransform(RectTransform& source, RectTransform& target) {
    target.CopyFrom(source);
    target.GetNode().SetLocalRotation(source.GetNode().LocalRotation());
    target.GetNode().SetLocalScale(source.GetNode().LocalScale());
}

}  // namespace ember
