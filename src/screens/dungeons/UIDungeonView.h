#pragma once

#include "engine/base/Geometry.h"
#include "screens/hud/IViewBase.h"

namespace ember {

class Button;
class RectTransform;
class Text;

/// The bottom of the main screen while an event dungeon or the final tower is played: what is played, and the
/// button that gives it up. While it shows, the fighters and the bottom interface sit higher, and they go
/// back to where they were when it hides.
class UIDungeonView : public IViewBase {
public:
    /// The base places of the fighter area and the bottom interface while the view shows.
    static constexpr Vector2 ORIGINAL_POS{0, 160};
    /// How far above the base the two are raised.
    static constexpr Vector2 CHARACTER_RAISE{0, 35};
    static constexpr Vector2 BOTTOM_RAISE{0, 70};

    /// Shown for the stage that the game is playing.
    void Show() override;
    /// Shown for a stage being entered, before the game plays it: the strip names it at once.
    void ShowStage(int64_t stageId);
    void Hide() override;

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetDescription(int64_t stageId);
    /// What is played, as the event dungeon's answer may come after the view shows.
    void Redraw() override { SetDescription(shownStageId); }
    void RememberPositions();

    Ref<Button> _buttonSkip;
    Ref<Text> _textDesc;
    bool _init = false;
    int64_t shownStageId = 0;
    float ExpandedSize = 0;
    Vector2 lastBottomPos;
    Vector2 lastCharacterBottomPos;
};

}  // namespace ember
