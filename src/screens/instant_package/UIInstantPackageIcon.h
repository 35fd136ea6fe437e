#pragma once

#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

/// The main screen's shortcut to the running instant packages; the manager drives it.
class UIInstantPackageIcon : public UIShortCutBtnBase {};

}  // namespace ember
