#pragma once

#include <cstdint>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Node;
class Text;
class UIRuneSlot;
struct UserRuneInfo;

/// The outcome of one limit break of an accessory: the rune at its break level before, struck by lightning,
/// then at the level after, on a success or a failure background.
class UIBulkAccessoryLimitBreakResultPopup : public UIManagedPanel {
public:
    void LimitBreakAccessoryUI(int64_t dbKey, bool isSuccess);
    /// The rune as the try left it, for an outcome told once the rune may have changed again.
    void LimitBreakAccessoryUI(const UserRuneInfo& rune, int inheritLevel, bool isSuccess);

    void Bind(Bindings& b) override;

private:
    void OnCloseBtnClick();
    void ShowWords(bool isSuccess);
    void ShowLevelLine(int before, int after, bool isSuccess);
    Routine RevealRoutine();

    Ref<Node> _trRootBg;
    Ref<Text> _textTitle;
    Ref<Text> _textDesc;
    Ref<Text> _textChangeLevel;
    Ref<UIRuneSlot> _uIRuneSlotEffect;
    Ref<UIRuneSlot> _uIRuneSlotResult;
    Ref<Node> _goEffectWrap;
    Ref<Node> _goResultWrap;
    Ref<Node> _goSuccessBack;
    Ref<Node> _goFailBack;
    RoutineSlot _revealRoutine;
};

}  // namespace ember
