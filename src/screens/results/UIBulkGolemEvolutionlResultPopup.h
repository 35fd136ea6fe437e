#pragma once

#include <functional>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class MagicLabGolemCache;
}

class Button;
class Node;
class RectTransform;
class Text;
class ViewSoulEffectSlot;

/// The outcome of one promotion of the magic laboratory's golem: on success the effects that rose, on a
/// failure the try count that did.
class UIBulkGolemEvolutionlResultPopup : public UIManagedPanel {
public:
    static constexpr float SUCCESS_HEIGHT = 550;
    static constexpr float FAIL_HEIGHT = 350;

    void GolemEvolutionSuccessUI(const Player::MagicLabGolemCache& golem, std::function<void()> callback);
    void GolemEvolutionFailUI(const Player::MagicLabGolemCache& golem, std::function<void()> callback);

    /// The back key closes it as its button does.
    void OnBackBtnClick() override;
    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;

private:
    void OnCloseBtnClick();
    void SetBack(bool isSuccess, float height);

    Ref<Text> _textTitle;
    Ref<Text> _textChangeCount;
    std::vector<Ref<ViewSoulEffectSlot>> _viewSoulEffectSlots;
    Ref<Node> _goEffect;
    Ref<RectTransform> _rectTransform;
    Ref<Node> _goSuccessBack;
    Ref<Node> _goFailBack;
    Ref<Button> _buttonClose;
    bool _init = false;
    std::function<void()> _callback;
};

}  // namespace ember
