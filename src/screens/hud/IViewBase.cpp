#include "screens/hud/IViewBase.h"

namespace ember {

void IViewBase::RememberBottomAnchors() {
    if (CharacterBottomPos) {
        originalCharacterBottomPos = CharacterBottomPos->AnchoredPosition();
    }
    if (UIBottomPos) {
        originalBottomPos = UIBottomPos->AnchoredPosition();
    }
}

void IViewBase::RaiseBottomAnchors(float characterRaise, float uiRaise) {
    if (CharacterBottomPos) {
        CharacterBottomPos->SetAnchoredPosition(originalCharacterBottomPos + Vector2{0, characterRaise});
    }
    if (UIBottomPos) {
        UIBottomPos->SetAnchoredPosition(originalBottomPos + Vector2{0, uiRaise});
    }
}

}  // namespace ember
