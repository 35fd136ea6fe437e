#pragma once

#include <string>

#include "screens/demon_town/DemonTownBattleRecordSlot.h"

namespace ember {

class Text;

/// One defence fight: the defender on the left, the invader on the right, the winner's mark, each side's hit
/// points and debuffs, the host and how long ago. It shows only what it is given.
class ViewDemonTownInvadeBattleRecordSlot
    : public DemonTownBattleRecordSlot<ViewDemonTownInvadeBattleRecordSlot> {
public:
    ViewDemonTownInvadeBattleRecordSlot& SetTextHostName(const std::string& text);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textHostName;
};

}  // namespace ember
