#include "ui/panels/UIManagedPanel.h"

#include <typeindex>

#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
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

/// Class names by type, as reading one from the compiler's records takes a while.
Resettable<std::unordered_map<std::type_index, std::string>> classNames;

/// The name that templates give the class: without the namespace, a nameless one too, that it is declared in.
std::string UnqualifiedName(const std::type_info& type) {
    std::string name = TypeName(type);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

// Of that very class: the panel of a subclass is another screen, kept under its own name.
UIManagedPanel* FindInScene(const std::string& className) {
    const auto found = std::ranges::find_if(LivePanels(), [&](const UIManagedPanel* panel) {
        return panel->IsAlive() && panel->ClassName() == className;
    });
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
    const std::string& className = panel.ClassName();
    Ref<UIManagedPanel>& entry = (*uiManagedPanelDic)[className];
    if (entry) {
        throw InvalidOperationError(Format("There is a {0} already.", className));
    }
    entry = &panel;
}

const std::string& UIManagedPanel::ClassName() const {
    const std::type_index type = typeid(*this);
    auto known = classNames->find(type);
    if (known == classNames->end()) {
        known = classNames->emplace(type, UnqualifiedName(typeid(*this))).first;
    }
    return known->second;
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
    CloseWithAbove();
}

CancellationToken UIManagedPanel::ScopeToken() const {
    return currentOpening != 0 ? openingSource.Token() : CancellationToken{};
}

void UIManagedPanel::BeginOpening() {
    openingSource.Restart();
    currentOpening = ++openings;
}

void UIManagedPanel::EndOpening() {
    openingSource.Cancel();
    currentOpening = 0;
}

void UIManagedPanel::CloseWithAbove() {
    UIPanelStackManager::Instance().ClosePanelAndAbove(*this);
}

}  // namespace ember
