#pragma once

#include "core/options/OptionType.h"

namespace ember {

/// The rows of the options popup, in the order shown.
NAMED_ENUM_EXPANDED(OptionPopupMenuType, CHANGE_NICKNAME, TERMS_OF_USE_1, TERMS_OF_USE_2, SEND_INQUIRY,
                    SELECT_LANGUAGE, ACCOUNT_SETTING, SAVE, SELECT_NUMBER_FORMAT, OPTIONS_SHOWN_AS_ROWS,
                    LOBBY_OPTIONS_SHOWN_AS_ROWS, );

}  // namespace ember
