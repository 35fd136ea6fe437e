#pragma once

#include <vector>

#include "core/singletons/SingletonObject.h"
#include "engine/base/Enum.h"

namespace ember {

class Camera;
class RectTransform;

/// The order in which they are drawn is that of the template `UICanvas`.
NAMED_ENUM(CanvasLayerType,
    GAME,
    VIEW,
    OVER_VIEW,
    PANEL,
    OVER_PANEL,
    TUTORIAL,
    POPUP,
    ALARM,
    CHEAT,
    BLACK_OUT,
    PVP_VIEW);

/// The root of a scene's interface, and the layers on which its views and panels lie.
class UICanvas : public SingletonObject<UICanvas> {
public:
    RectTransform& Rt() const;

    /// Null when the canvas has no such layer.
    Node* GetLayerData(CanvasLayerType type) const;

    /// Measured from the middle of the canvas.
    Vector2 WorldToCanvasPos(const Camera& camera, Vector3 worldPosition) const;
    static Vector3 ScreenToWorldPos(const Camera& camera, Vector2 screenPosition);

    /// Swaps the usual view for that of a fight between players, or back.
    void SetPVPUI(bool isPvp) const;

    void SetUIOffCheat(bool isActive) const;
    void SetDropItemOffCheat(bool isActive) const;

    /// Puts the dark backdrop directly below a popup, whichever layer that is on, and below what stands under
    /// it over its dimming, as its status bar.
    void ShowBackdropUnder(Node& popup) const;
    void HideBackdrop() const;

    void Bind(Bindings& b) override;

private:
    struct LayerData {
        CanvasLayerType Type = CanvasLayerType::GAME;
        Ref<Node> Obj;

        void Bind(Bindings& b);
    };

    Ref<Node> PopupBgObj;
    std::vector<LayerData> LayerDataList;
    std::vector<Ref<Node>> goUIOffs;
    Ref<Node> goDropItemOff;
};

}  // namespace ember
