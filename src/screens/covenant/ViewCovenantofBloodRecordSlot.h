#pragma once

#include <string>

#include "screens/arena/BattleRecordSlot.h"

namespace ember {

/// One covenant fight: both sides with their pictures, who won, how long ago, and the share. It shows only
/// what it is given; the setters chain.
class ViewCovenantofBloodRecordSlot : public SharedBattleRecordSlot<ViewCovenantofBloodRecordSlot> {
public:
    ViewCovenantofBloodRecordSlot& SetTextCreatedTime(const std::string& text) {
        return SetTextCreateTime(text);
    }
};

}  // namespace ember
