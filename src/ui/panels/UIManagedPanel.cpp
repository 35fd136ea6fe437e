#include "ui/panels/UIManagedPanel.h"

#include "engine/scene/Bindings.h"
#include "ui/panels/UILoadPanel.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

/// By class name. An entry reads as absent once its scene has gone.
Resettable<std::unordered_map<std::string, Ref<UIManagedPanel>>> uiManagedPanelDic;

UIManagedPanel* FindInScene(const std::string& className) {
    const ComponentType* type = ComponentType::Find(className);
    if (!type) {
        return nullptr;
    }

    const std::vector<UIManagedPanel*> panels = Node::FindComponents<UIManagedPanel>(Inactive::INCLUDE);
    const auto found = std::ranges::find_if(panels, type->isBaseOf);
    return found == panels.end() ? nullptr : *found;
}

}  // namespace

REGISTER_COMPONENT(UIManagedPanel);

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
