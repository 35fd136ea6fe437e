#pragma once

#include <cstdint>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Node;
class Text;
class UIRuneSlot;

/// The outcome of one limit break of an accessory: the rune with its break level before and after, on a
/// success or a failure background.
class UIBulkAccessoryLimitBreakResultPopup : public UIManagedPanel {
public:
    void LimitBreakAccessoryUI(int64_t dbKey, bool isSuccess);

    void Bind(Bindings& b) override;

private:
    void OnCloseBtnClick();

    Ref<Text> _textTitle;
    Ref<Text> _textDesc;
    Ref<Text> _textChangeLevel;
    Ref<UIRuneSlot> _runeSlot;
    Ref<Node> _goSuccessBack;
    Ref<Node> _goFailBack;
};

}  // namespace ember
