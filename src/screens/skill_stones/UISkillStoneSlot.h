#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// The card of one skill stone, or of a place where one could go: the stone in its grade's frame with its
/// marks, a socket to fill, a blank, or the lock of a content not yet open. Taps and long presses go to
/// whoever filled it; it never changes what the player holds.
class UISkillStoneSlot : public Component {
public:
    using SlotHandler = std::function<void(UISkillStoneSlot&)>;

    /// Stone id 0 shows the socket to fill. An id without a row changes nothing that is shown.
    void SetUI(int64_t skillStoneId, int64_t skillStoneDBKey, SlotHandler onClick, SlotHandler onHold);
    void SetContentsLockUI(SlotHandler onClick);
    void SetEmptyIcon();
    void SetCountText(Decimal count);
    void SetCheckObj(bool active);

    void OnSlotClick();
    void OnSlotHold();

    int64_t SkillStoneDBKey() const { return skillStoneDBKey; }
    int64_t SkillStoneId() const { return skillStoneId; }

    void Bind(Bindings& b) override;

private:
    /// Exactly one of the four looks shows at a time.
    void ShowOnly(const Ref<Node>& shown);
    void ShowMarks();
    void ShowSkillIcon(int64_t skillId);

    Ref<Node> DefaultObj;
    Ref<Node> PlusObj;
    Ref<Node> EmptyObj;
    Ref<Node> ContentsLockObj;
    Ref<Node> EquipObj;
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Node> SkillIconObj;
    Ref<Image> SkillIconImage;
    Ref<Text> CountText;
    Ref<Node> SelectionObj;
    Ref<Node> LockObj;

    int64_t skillStoneDBKey = 0;
    int64_t skillStoneId = 0;
    SlotHandler onClick;
    SlotHandler onHold;
};

}  // namespace ember
