#pragma once

#include "engine/widgets/RectTransform.h"
#include "ui/panels/UIStateFollower.h"

namespace ember {

/// A view of the bottom area of the main screen, one per main tab. The view controller shows one at a time.
/// A view follows the state as the panels do: its `Redraw` draws what it shows and keeps its tab and its
/// lists' places, and its `Show`, which resets them, counts as a drawing.
class IViewBase : public UIStateFollower {
public:
    virtual void Show() { SetActive(true); }
    virtual void Hide() { SetActive(false); }

    /// The main screen's anchors that a view moves while it is shown: where the fighters stand, and the
    /// bottom of the fight's display. A view built apart from the main screen is given them before it first
    /// shows.
    void SetBottomAnchors(RectTransform* characterBottom, RectTransform* uiBottom) {
        CharacterBottomPos = characterBottom;
        UIBottomPos = uiBottom;
    }

protected:
    /// How far a view that leaves the game panel's compact skill list in view lifts the fighters and the
    /// bottom of the display, so that the fighters stand over the list's gauge rather than behind it.
    static constexpr float OVER_SKILL_LIST_CHARACTER_RAISE = 35;
    static constexpr float OVER_SKILL_LIST_BOTTOM_RAISE = 70;

    /// Takes the anchors' places as they are, to move them from.
    void RememberBottomAnchors();
    /// Puts each anchor this far above its remembered place; below it for a negative distance.
    void RaiseBottomAnchors(float characterRaise, float uiRaise);
    /// For a view that keeps the compact skill list in view: shows the list and lifts the fighters over its
    /// gauge.
    void StandOverSkillList();
    /// Puts the fighters back where they stood before the view showed.
    void StandBack();

    Ref<RectTransform> CharacterBottomPos;
    Ref<RectTransform> UIBottomPos;
    Vector2 originalCharacterBottomPos;
    Vector2 originalBottomPos;
};

}  // namespace ember
