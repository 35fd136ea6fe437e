#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Routine.h"
#include "tables/shared/PassRows.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

namespace Player {
class SeasonPassCache;
}

class Image;

/// The shortcut that a screen places on itself to the season pass of its own content (the type is set in the
/// template): the pass's name and icon, a red dot while the player could buy it with the red gems held, and
/// the time left while it is held. A tap opens the pass list and the pass; after a purchase, and when a held
/// pass runs out, the screen's own refresh runs.
class UISeasonPassMoveIcon : public UIShortCutBtnBase {
public:
    /// Shows the icon while its pass is offered, else hides it; `callback` is the screen's refresh.
    void SetActiveIcon(std::function<void()> callback);
    void Init();

    void Bind(Bindings& b) override;

protected:
    /// The red dot, as the red gems held change, and the time left of a pass that is held now.
    void Redraw() override;

private:
    void ShowRedDot();
    void OnClick();
    Routine LeftTime();
    void AfterPurchase();
    Task<> RefreshAfterPurchase();

    vantel::SeasonPassType _seasonPassType = vantel::SeasonPassType::Undefined;
    Ref<Text> _textName;
    Ref<Image> _imageIcon;
    Ref<Node> _goLeftTime;
    bool _hasInit = false;
    std::function<void()> _callback;
    std::shared_ptr<Player::SeasonPassCache> _seasonPassCache;
    RoutineSlot _leftTimeCor;
};

}  // namespace ember
