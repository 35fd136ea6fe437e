#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class RectTransform;
class Text;
enum class MailType;
namespace vantel {
struct SoulSkillData;
}

/// The label that pops up over a fighter when an effect lands on it or a companion uses its skill: an icon
/// and a name on a blue or red ground. It comes from the effect pool and hides itself when its template is
/// done.
class UISkillUseIcon : public Component {
public:
    /// The pool's name for it.
    static constexpr const char* FX_NAME = "UISkillUseIcon";
    /// Between the icon and the name.
    static constexpr float GAP = 10;
    /// The ground is never narrower, so short names sit on the same pill as long ones.
    static constexpr float MIN_GROUND_WIDTH = 420;
    /// Between the ground's ends and the icon or the name.
    static constexpr float GROUND_PADDING = 24;

    /// Takes an idle label from the pool on the game layer; null without a canvas.
    static UISkillUseIcon* Spawn();

    /// Nothing at all for an effect without a row.
    void SetUI(int effectTpye, Vector3 worldPos);
    void SetSoulSkillUI(int soulId, const vantel::SoulSkillData& soulSkillData, Vector3 worldPos);
    void SetWingSkillUI(int wingId, const vantel::SoulSkillData& wingSkillData, Vector3 worldPos);
    void SetEgoSkillUI(int egoId, const vantel::SoulSkillData& egoSkillData, Vector3 worldPos);
    void SetEgoSkillUI(int egoId, const std::string& skillName, Vector3 worldPos);
    void SetBeastDemonSkillUI(int beastDemonId, const vantel::SoulSkillData& soulSkillData, Vector3 worldPos);

    void Bind(Bindings& b) override;

private:
    void OnCreate() override;
    /// The companion's own sprite and the given name, on the blue ground.
    void ShowCompanion(MailType kind, int id, std::string_view name, Vector3 worldPos);
    /// Steps common to every fill: centre icon and name together, widen the ground for a long name and place
    /// it over the fighter, whole on the screen.
    void Place(Vector3 worldPos, bool isDebuff);
    /// A point measured from the middle of the canvas, moved sideways for a label of that width to fit.
    static Vector2 KeptOnScreen(Vector2 fromMiddle, float width);

    Ref<RectTransform> IconRt;
    Ref<RectTransform> NameRt;
    Ref<Image> BgImage;
    /// The frame around the ground, as wide as it.
    Ref<RectTransform> labelBack;
    Ref<Image> EffectIconImage;
    Ref<Text> EffectNameText;
    Ref<RectTransform> rt;
};

}  // namespace ember
