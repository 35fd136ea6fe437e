#pragma once

#include <functional>
#include <memory>

#include "tables/shared/PassRows.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

namespace Player {
class MissionPassCache;
}

class Image;

/// The mission pass popup's shortcut to buying its premium track: the first pass of the kind set in the
/// template. The icon goes once the track is bought.
class UIMissionPassMoveIcon : public UIShortCutBtnBase {
public:
    /// `callback` is the popup's refresh, run after a purchase.
    void SetActiveIcon(std::function<void()> callback);
    void Init();

    void Bind(Bindings& b) override;

protected:
    /// The red dot, as the red gems held change, and the icon itself while the premium track is not held.
    void Redraw() override;

private:
    void ShowRedDot();
    void OnClick();
    void AfterPurchase();
    Task<> RefreshAfterPurchase();

    vantel::MissionPassType _missionPassType = vantel::MissionPassType::DemonGrowth;
    Ref<Text> _textName;
    Ref<Image> _imageIcon;
    Ref<Node> _goLeftTime;
    bool _hasInit = false;
    std::function<void()> _callback;
    std::shared_ptr<Player::MissionPassCache> _missionPassCache;
};

}  // namespace ember
