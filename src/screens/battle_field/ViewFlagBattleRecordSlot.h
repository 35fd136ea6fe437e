#pragma once

#include "screens/arena/BattleRecordSlot.h"

namespace ember {

/// One flag battle: the attacker on the left and the defender on the right, with their debuffs, hit points at
/// the end and the winner's mark, how long ago it started, the fighters' sheets and the share.
class ViewFlagBattleRecordSlot
    : public WoundedBattleRecordSlot<ViewFlagBattleRecordSlot,
                                     SharedBattleRecordSlot<ViewFlagBattleRecordSlot>> {
public:
    class ViewChatSelectPopUp& ViewChatSelectPopUp() const { return ChatSelectPopUp(); }
};

}  // namespace ember
