#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;

/// The card of one skill: grade frame, icon, level with its arousal, the copies towards the next level, the
/// equipped mark and the skill stone set into it. An unowned skill is drawn dark. Lists recycle it.
class UISkillSlot : public Component {
public:
    using SlotAction = std::function<void(UISkillSlot&)>;

    /// An id without a row stores the id, the callback and the index, and leaves the look.
    void SetUI(int64_t id, int level, int arousal, bool showEquipObj, SlotAction onSlotClick, int index);
    /// The level that a result grid shows as gained.
    void SetLevelDiffText(bool active, int diff);
    void OnSlotClick();

    int64_t Id() const { return id; }
    int Index() const { return index; }
    /// Result grids hide it.
    Ref<Node> EquipObj;

    void Bind(Bindings& b) override;

private:
    void ShowLevel(int level, int arousal, int maxLevel);
    void ShowCopies(int64_t skillId);
    void ShowSkillStone(int64_t skillId);

    Ref<Image> GradeImage;
    Ref<Image> IconImage;
    Ref<Text> LevelText;
    Ref<Text> LevelDiffText;
    Ref<Node> RootGaugeObj;
    Ref<Image> FrontGaugeImage;
    Ref<Text> GaugeText;
    Ref<Node> SkillStoneObj;
    Ref<Image> SkillStoneImage;

    int64_t id = 0;
    int index = 0;
    SlotAction onSlotClick;
};

}  // namespace ember
