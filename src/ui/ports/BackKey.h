#pragma once

// What the panel stack asks before it hands the back key to its top panel.

namespace ember {

class UIManagedPanel;

/// The user state's `nowRunTraining`; false while there is no user state.
bool IsTrainingRunning();

/// The guide runs with a highlight standing over its dimming. The key then goes to the empty-stack handler,
/// so that it cannot close the screen beneath the highlight; a guide that only tells what to do leaves it
/// alone.
bool IsGuideHighlighting();

/// When the panel is the `UIDemonTownPanel` and its `TargetContentType` is the mine, the labyrinth, the magic
/// laboratory or the laboratory, closes that building's view and answers true.
bool CloseDemonTownBuilding(UIManagedPanel& top);

/// When the panel is the `UIContentsOpenPopup`, calls its `ClosePopup` and answers true.
bool CloseContentsOpenPopup(UIManagedPanel& top);

/// The loading screen between the title and the main scene is up: a key pressed there is dropped, so that it
/// cannot come back as a question once the game shows.
bool IsSceneLoading();

/// With no panel open, a tab of the main screen in view is closed before the key may ask to quit: false when
/// none was.
bool CloseMainTab();

/// A screen that is no panel covers the main screen: the result card of a stage, or sleep mode. With no panel
/// over it, the key then does nothing, as it would otherwise act on what that screen hides.
bool IsMainScreenCovered();

/// A question of a battle field fight stands, which is no panel: the key answers it as its Cancel does, or
/// leaves a notice with one button standing, and answers true. It must not ask to quit while the pause left
/// runs out behind it.
bool AnswerBattleFieldQuestion();

/// The `UISpiritBlessingPopup`, and the tracking prompt that it raises, ignore the key.
bool IsSpiritBlessingPopup(const UIManagedPanel& top);

}  // namespace ember
