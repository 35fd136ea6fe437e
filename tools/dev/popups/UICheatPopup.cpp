#include "tools/dev/popups/UICheatPopup.h"

namespace ember {

void UICheatPopup::OnReady(std::function<void(bool)> onFinish) {
    onFinish(false);
}

}  // namespace ember
