#include "ui/panels/UIManagedPanel.h"

#include "engine/scene/Bindings.h"
#include "ui/panels/UILoadPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

/// By class name. An entry reads as absent once its scene has gone.
Resettable<std::unordered_map<std::string, Ref<UIManagedPanel>>> uiManagedPanelDic;

/// Every panel that exists, in the order they were made, so that finding one that a template placed looks
/// at the panels rather than at every component of the scene. A removed one stays until it is freed.
std::vector<UIManagedPanel*>& LivePanels() {
    // Outlasts the panels, which may be freed after the statics.
    static auto* panels = new std::vector<UIManagedPanel*>;
    return *panels;
}

UIManagedPanel* FindInScene(const std::string& className) {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) {
        return nullptr;
    }

    const auto found = std::ranges::find_if(
        LivePanels(), [type](UIManagedPanel* panel) { return panel->IsAlive() && type->isBaseOf(panel); });
    return found == LivePanels().end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(UIManagedPanel);

UIManagedPanel::UIManagedPanel() {
    LivePanels().push_back(this);
}

UIManagedPanel::~UIManagedPanel() {
    std::erase(LivePanels(), this);
}

UIManagedPanel* UIManagedPanel::Get(const std::string& className) {
    Ref<UIManagedPanel>& panel = (*uiManagedPanelDic)[className];
    if (!panel) {
        panel = FindInScene(className);
    }
    if (!panel) {
        panel = UILoadPanel::LoadPanel(className);
    }
    return panel;
}

void UIManagedPanel::Add(UIManagedPanel& panel) {
    const std::string className = TypeName(typeid(panel));
    Ref<UIManagedPanel>& entry = (*uiManagedPanelDic)[className];
    if (entry) {
        throw InvalidOperationError(Format("There is a {0} already.", className));
    }
    entry = &panel;
}

void UIManagedPanel::Bind(Bindings& b) {
    b("panelType", Type);
    b.Handler("OnBackBtnClick", &UIManagedPanel::OnBackBtnClick);
}

void UIManagedPanel::InvokeCloseHandler() const {
    // A copy, because the handler may open the panel again with another.
    if (const std::function<void()> handler = onClose) {
        handler();
    }
}

void UIManagedPanel::OnBackBtnClick() {
    PopPanel();
}

}  // namespace ember
