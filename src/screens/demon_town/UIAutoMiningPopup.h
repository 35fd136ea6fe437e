#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Node;
class Text;
class UIButton;

/// Mines with every pickaxe in hand in one request: free a few times a day, then for an advert, and without
/// limit under the mine's season pass. The server decides what is mined; the rewards show in the result
/// popup.
class UIAutoMiningPopup : public UIManagedPanel {
public:
    /// `callback` runs after every run, refused or not.
    void Open(std::function<void()> callback);
    void RefreshUI();
    void OnClickAutoMining();
    Task<> AutoMiningRoutine(int type, int64_t pickaxCount);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override {}
    void OnClose() override {}
    /// The runs left today and the pickaxes held, with the button's look: the mine makes pickaxes meanwhile.
    void Redraw() override;

private:
    Ref<UIButton> _buttonMining;
    Ref<Button> _buttonMiningButton;
    Ref<Node> _goFreeText;
    Ref<Node> _goAdImage;
    Ref<Text> _textCount;
    Ref<Button> _buttonClose;
    Ref<Text> _textPickaxCount;
    Ref<Node> _goUnlimited;
    bool _isFree = false;
    bool _isAd = false;
    bool _init = false;
    std::function<void()> _callback;
};

/// Opens the popup over the mine; `onMined` runs after each run.
void OpenAutoMiningPopup(std::function<void()> onMined);

}  // namespace ember
