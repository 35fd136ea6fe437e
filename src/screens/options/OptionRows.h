#pragma once

#include <array>
#include <string>

#include "core/options/OptionType.h"
#include "engine/base/TextId.h"
#include "screens/options/OptionPopupMenuType.h"

namespace ember {

enum class OptionRowKind {
    BUTTON,
    SELECTOR,
    SLIDER
};

/// How a row of the options popup looks: its title, its labels in the player's language, and the option it
/// sets. A selector's left label is for the value 0 and its right one for 1.
struct OptionRow {
    OptionRowKind kind = OptionRowKind::BUTTON;
    TextId title;
    std::array<std::string, 2> labels;
    OptionType option = OptionType::NONE;
};

namespace OptionRows {

OptionRow Of(OptionPopupMenuType type);

}  // namespace OptionRows

}  // namespace ember
