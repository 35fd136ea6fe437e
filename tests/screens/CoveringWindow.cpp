/*
 * Opens the food panel on top, lets a frame pass, then closes it with an injected back key.
 */
#include "tests/screens/CoveringWindow.h"

#include "engine/widgets/Input.h"
#include "screens/foods/UIFoodInfoPanel.h"
#include "tests/support/TestEngine.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

void CoverWithAWindowAndCloseIt(TestEngine& engine) {
    PushPanel<UIFoodInfoPanel>();
    engine.Step();
    Input::InjectKey(Input::Key::Back);
    engine.Step(2);
}

}  // namespace ember
