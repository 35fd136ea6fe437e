#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// One monster relationship card: the monster's portrait framed in the grade's colour, and the copies held
/// against what its next upgrade, or at the top grade its compose, takes.
class UIMonsterRelationshipSlot : public Component {
public:
    using OnClick = std::function<void(UIMonsterRelationshipSlot&)>;

    /// The card as the player owns it now. A null handler makes the card inert.
    void SetUI(int64_t id, OnClick onClick);
    /// The card as it will be after one upgrade.
    void SetExpectedUpgradeResultUI(int64_t id, OnClick onClick);
    void OnSlotClick();

    int64_t Id = 0;

    void Bind(Bindings& b) override;

private:
    /// False when the card or its monster has no row.
    bool Store(int64_t id, OnClick handler);
    void Show(int grade, int count, int needed, bool isOwned);

    Ref<Image> FrameImage;
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Image> CountImage;
    Ref<Text> CountText;
    Ref<Node> LockObj;
    OnClick onSlotClick;
};

}  // namespace ember
