#pragma once

#include <optional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/Color.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;

/// Asks for a rating of one to five stars. Five lead to the store's rating sheet; fewer only thank the
/// player.
class UIReviewPopup : public UIManagedPanel {
public:
    void SetStars(int cnt);

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnClose() override;

private:
    void OnClickStar1() { SetStars(1); }
    void OnClickStar2() { SetStars(2); }
    void OnClickStar3() { SetStars(3); }
    void OnClickStar4() { SetStars(4); }
    void OnClickStar5() { SetStars(5); }
    void OnClickToReview();
    Task<> AsyncReview();

    Ref<Text> mainText;
    Ref<Text> starCntText;
    std::vector<Ref<Node>> stars;
    Ref<UIButton> uIButton;
    int starCount = 0;
    bool isAskingForReview = false;
    /// Ends the wait for the platform when the popup closes, so its answer never reaches a later opening.
    std::optional<CancellationSource> reviewCts;
    Color starColor{1, 1, 1, 1};
    Color disableColor{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace ember
