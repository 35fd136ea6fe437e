/*
 * Turns a template into an open popup: it checks the template, the canvas and the popup layer in
 * turn, and instantiates only when all three are there. `PopupMaker::Create` calls this first and
 * `SetUI` after, so a popup is pushed before it has its content.
 */
#include "ui/popups/PopupMaker.h"

#include "core/behaviours/DisableRemove.h"
#include "core/log/DebugWrapper.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

Node* PushFreshPopup(const TemplateRef& prefab, std::string_view prefabName) {
    if (!prefab) {
        DebugWrapper::LogErrorFormat("{0} 프리팹이 없으므로 확인 팝업을 만들 수 없습니다", prefabName);
        return nullptr;
    }
    if (!UICanvas::IsState()) {
        DebugWrapper::LogError("UICanvas 가 활성화 되지 않아 팝업을 만들 수 없습니다");
        return nullptr;
    }
    Node* layer = UICanvas::Instance().GetLayerData(CanvasLayerType::POPUP);
    if (!layer) {
        DebugWrapper::LogError("UICanvas 에서 popupLayer 를 찾을 수 없습니다");
        return nullptr;
    }

    // Starts inactive, so that `DisableRemove` is attached before the push puts the popup on the
    // stack.
    const Ref<Node> popup = prefab.Instantiate(layer, Spawn::INACTIVE);
    if (popup) {
        popup->AddComponent<DisableRemove>();
        UIPanelStackManager::Instance().PushPanel(popup->GetComponent<UIManagedPanel>());
    }
    return popup;
}

}  // namespace ember
