#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace ember {

class Image;
class PlayerState;
class RectTransform;
class Text;

/// What both skill slots of the battle screen show: the skill's icon and grade, its cooldown or the shared
/// pause after any skill, whether it is used by itself, and whether the slot is still locked.
class BattleSkillSlotView : public Component {
public:
    /// How far the slot drops while its skill is used by itself.
    static constexpr float AUTO_OFFSET = -10;

    /// "2.3" for 2.36 seconds, "4" for 4: tenths cut off, not rounded.
    static std::string TimeText(float remain);

    int64_t SkillId = 0;
    int Index = 0;
    bool IsLocked = false;

    void UpdateTime();
    void RefreshAutoUseUI();
    void SetTimeUI(Node* obj, Image* image, Text* text, float& shown, float remain, float max);

    void Bind(Bindings& b) override;

protected:
    /// Whose equipped skills the slot shows: the player's own, or a fighter's snapshot.
    virtual PlayerState& SkillOwner() const;
    /// A slot past the player's opened ones is locked; a fighter's slots never are.
    virtual bool IsSlotLocked(int index) const;

    /// Steps 1 to 4 of a set-up: the lock, the icon and grade. False when the skill has no row.
    bool ShowSkill(int index, int64_t skillId);

    Ref<RectTransform> RootSkillSlot;
    Ref<Image> IconImage;
    Ref<Image> GradeImage;
    Ref<Node> AutoObj;
    Ref<Node> CooltimeObj;
    Ref<Image> CooltimeImage;
    Ref<Text> CooltimeText;
    Ref<Node> DelaytimeObj;
    Ref<Image> DelaytimeImage;
    Ref<Text> DelayTimeText;
    Ref<Node> LockObj;

    float curSkillCoolTime = 0;
    float curSkillDelayTime = 0;
};

}  // namespace ember
