#pragma once

#include <string>

#include "screens/arena/BattleRecordSlot.h"

namespace ember {

/// One fight of a record list with its two sides: names, scores with their arrows, the winner's mark, the
/// pictures, the time, the profiles and the share. It shows only what it is given.
class ViewArenaRecordSlot : public SharedBattleRecordSlot<ViewArenaRecordSlot> {
public:
    ViewArenaRecordSlot& SetTextLeftScore(const std::string& text);
    ViewArenaRecordSlot& SetTextRightScore(const std::string& text);
    ViewArenaRecordSlot& SetActiveLeftUpImage(bool active);
    ViewArenaRecordSlot& SetActiveLeftDownImage(bool active);
    ViewArenaRecordSlot& SetActiveRightUpImage(bool active);
    ViewArenaRecordSlot& SetActiveRightDownImage(bool active);

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textLeftScore;
    Ref<Text> _textRightScore;
    Ref<Node> _goLeftUpImage;
    Ref<Node> _goLeftDownImage;
    Ref<Node> _goRightUpImage;
    Ref<Node> _goRightDownImage;
};

}  // namespace ember
