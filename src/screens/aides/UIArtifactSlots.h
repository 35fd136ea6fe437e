#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class TweenBase;

/// One of an aide's five artifact slots: locked until the aide's level opens it, a plus while it is empty.
class UIArtifactSlotTypeA : public Component {
public:
    using ClickAction = std::function<void(UIArtifactSlotTypeA&)>;

    void SetUI(int64_t artifactId, int slotIndex, bool isLocked, ClickAction click);
    void ResetBlankFx();
    void OnSlotClick();

    int64_t ArtifactId = 0;
    bool IsLockedSlot = false;
    int ArtifactLevel = 0;
    int SlotIndex = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Node> RootGradeObj;
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> LevelText;
    Ref<Node> LockObj;
    Ref<Node> PlusObj;
    Ref<TweenBase> BlankTweener;

    ClickAction onClick;
};

/// An artifact's icon: drawn black until the player has had one, with its level, polishing and count.
class UIArtifactSlotTypeB : public Component {
public:
    using ClickAction = std::function<void(UIArtifactSlotTypeB&)>;

    /// With the player's own count and equipped mark.
    void SetUI(int64_t artifactId, ClickAction click);
    void SetUI(int64_t artifactId, int count, bool isEquipped, ClickAction click);
    /// The count held against the count that a use takes.
    void SetUseCountText(int useCount);
    void SetCoverObj(bool isShown);
    void SetSelectObj(bool isShown);
    void SetLockObj(bool isShown);
    void SetDefaultObj(bool isShown);
    void SetPlusObj(bool isShown, ClickAction click);
    void ResetBlankFx();
    void OnSlotClick();

    int64_t ArtifactId = 0;

    void Bind(Bindings& b) override;

private:
    Ref<Node> DefaultObj;
    Ref<Node> LockObj;
    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> LevelText;
    Ref<Text> PolishingLevelText;
    Ref<Text> CountText;
    Ref<Node> CoverObj;
    Ref<Node> SelectObj;
    Ref<Node> PlusObj;
    Ref<Node> EquipObj;
    Ref<TweenBase> BlankTweener;

    ClickAction onClick;
};

/// One group of artifacts, one icon for each grade, lit when it is the group of the aide being filled.
class UIArtifactGroupSlot : public Component {
public:
    void SetUI(int64_t aideId, int groupNo, UIArtifactSlotTypeB::ClickAction click);

    void Bind(Bindings& b) override;

private:
    Color SelectColor;
    Color DefaultColor;
    Ref<Image> BgImage;
    std::vector<Ref<UIArtifactSlotTypeB>> ArtifactSlotList;
};

}  // namespace ember
