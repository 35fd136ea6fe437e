#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "tables/types/UserPassiveType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class UIButton;
class UIUserPassiveSlot;

/// One passive of a dark power with what it does: to acquire it, to switch an owned step to it, or only to
/// read. It never closes itself on confirming; its caller does.
class UIDarkPowerAcquirePopup : public UIManagedPanel {
public:
    using OnConfirm = std::function<void(UIDarkPowerAcquirePopup&)>;

    /// Acquiring a step with this passive.
    void SetUI(UserPassiveType type, int level, OnConfirm onConfirm);
    /// Switching an owned step to this passive; information only when the step is not owned or already has
    /// it.
    void SetChangeDarkPowerUI(int64_t darkPowerId, UserPassiveType type, int level, OnConfirm onConfirm);
    void OnAcquireBtnClick();

    UserPassiveType PassiveType{};
    int PassiveLevel = 0;
    bool IsChangeMode() const { return isChangeMode; }

    void Bind(Bindings& b) override;

protected:
    /// Whether the level or the blue gems now allow the step or the change; the passive shown stays.
    void Redraw() override;

private:
    /// What the opener asked for: the mode of a change is read anew, as the step may change meanwhile.
    enum class Opening {
        NONE,
        ACQUIRE,
        CHANGE
    };

    void ShowPassive(UserPassiveType type, int level);
    void DrawAcquire();
    void DrawChange();

    Vector2 ExpandedSize;
    Vector2 MinimizedSize;
    Vector2 ChangeModeSize;
    Ref<UIUserPassiveSlot> PassiveSlot;
    Ref<Text> DescText;
    Ref<Text> AcquireTitleText;
    Ref<UIButton> AcquireBtn;
    Ref<Node> CostObj;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<RectTransform> rt;

    Opening opening = Opening::NONE;
    int64_t changedDarkPowerId = 0;
    /// The opener's callback, kept while a redraw turns the popup into plain information and back.
    OnConfirm givenConfirm;
    OnConfirm onConfirm;
    bool isChangeMode = false;
};

}  // namespace ember
