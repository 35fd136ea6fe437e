/*
 * Fills and places a pooled label that names an effect or a companion's skill above a point in the
 * world. Spawn takes the label from the pool, and one of the Set calls then puts in the sprite and
 * the name. They all end in Place, except for an effect without a row. Place computes the layout
 * from the text's preferred width, so the name has to be set before it runs.
 */
#include "screens/hud/UISkillUseIcon.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "tables/TableManager.h"
#include "tables/ports/Companions.h"
#include "tables/rows/SkillRows.h"
#include "tables/shared/CompanionRows.h"
#include "tables/types/EffectType.h"
#include "tables/types/MailType.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/panels/UICanvas.h"

namespace ember {

namespace {

// Beast demons have no case of their own: they take the default, and so does any other kind that
// is passed in.
ResourceType AtlasOf(MailType kind) {
    switch (kind) {
        case MailType::Soul:
            return ResourceType::ATLAS_SOUL;
        case MailType::Wing:
            return ResourceType::ATLAS_WING;
        case MailType::Ego:
            return ResourceType::ATLAS_EGO;
        default:
            return ResourceType::ATLAS_BEASTDEMON;
    }
}

}  // namespace

REGISTER_COMPONENT(UISkillUseIcon);

UISkillUseIcon* UISkillUseIcon::Spawn() {
    UICanvas* canvas = UICanvas::Find();
    ResourceManager* resources = ResourceManager::Find();
    Node* layer = canvas ? canvas->GetLayerData(CanvasLayerType::GAME) : nullptr;
    if (!layer || !resources) {
        return nullptr;
    }
    Node* label = resources->AddFx(ResourceType::FX_UI, FX_NAME, layer);
    return label ? label->GetComponent<UISkillUseIcon>() : nullptr;
}

void UISkillUseIcon::Bind(Bindings& b) {
    b("IconRt", IconRt);
    b("NameRt", NameRt);
    b("BgImage", BgImage);
    b("labelBack", labelBack);
    b("EffectIconImage", EffectIconImage);
    b("EffectNameText", EffectNameText);
}

void UISkillUseIcon::OnCreate() {
    rt = GetComponent<RectTransform>();
}

void UISkillUseIcon::SetUI(int effectTpye, Vector3 worldPos) {
    // The lookup comes before the first change, so an unknown effect leaves the label's icon, text
    // and position as they were.
    const EffectInfoData* row = TableManager::EffectInfoTable().TryGetValue(effectTpye);
    if (!row) {
        return;
    }
    ResourceManager::SetSprite(EffectIconImage, ResourceType::ATLAS_PUBLIC, row->ResName);
    EffectNameText->SetText(row->Name);
    // The colour follows from the number alone: values from DEBUFF upwards get the red ground,
    // lower ones the blue. A new effect type therefore has to be numbered on the right side of
    // DEBUFF.
    Place(worldPos, effectTpye >= static_cast<int>(EffectType::DEBUFF));
}

void UISkillUseIcon::ShowCompanion(MailType kind, int id, std::string_view name, Vector3 worldPos) {
    // Only the sprite depends on this lookup; the name and the position are set whether or not the
    // companion is found.
    if (const std::optional<CompanionSummary> companion = FindCompanion(kind, id)) {
        ResourceManager::SetSprite(EffectIconImage, AtlasOf(kind), companion->ResName);
    }
    EffectNameText->SetText(name);
    Place(worldPos, false);
}

void UISkillUseIcon::SetSoulSkillUI(int soulId, const vantel::SoulSkillData& soulSkillData,
                                    Vector3 worldPos) {
    ShowCompanion(MailType::Soul, soulId, Localization::Dev(soulSkillData.nameLmk), worldPos);
}

void UISkillUseIcon::SetWingSkillUI(int wingId, const vantel::SoulSkillData& wingSkillData,
                                    Vector3 worldPos) {
    ShowCompanion(MailType::Wing, wingId, Localization::Dev(wingSkillData.nameLmk), worldPos);
}

void UISkillUseIcon::SetEgoSkillUI(int egoId, const vantel::SoulSkillData& egoSkillData, Vector3 worldPos) {
    ShowCompanion(MailType::Ego, egoId, Localization::Dev(egoSkillData.nameLmk), worldPos);
}

void UISkillUseIcon::SetEgoSkillUI(int egoId, const std::string& skillName, Vector3 worldPos) {
    ShowCompanion(MailType::Ego, egoId, skillName, worldPos);
}

// Shows the companion's own name, not the skill's, which is why the skill data goes unused. The
// name is looked up here and the sprite again in ShowCompanion. An unknown id gives an empty name.
// A temporary string made for the argument lives until the call returns, so the view passed on
// stays valid.
void UISkillUseIcon::SetBeastDemonSkillUI(int beastDemonId, const vantel::SoulSkillData&, Vector3 worldPos) {
    const std::optional<CompanionSummary> beast = FindCompanion(MailType::BeastDemon, beastDemonId);
    ShowCompanion(MailType::BeastDemon, beastDemonId, beast ? beast->Name : std::string{}, worldPos);
}

void UISkillUseIcon::Place(Vector3 worldPos, bool isDebuff) {
    IconRt->SetActive(true);
    const float iconWidth = IconRt->Width();
    const float nameWidth = NameRt->PreferredWidth();
    // Half the joint width of icon, gap and name, which makes 0 the middle of the group. With an
    // icon of 60 and a name of 200 the total is 270 and this is 135: the icon's middle goes to
    // -105 and the name's to 35, which leaves the gap of 10 between them.
    const float centre = (iconWidth + nameWidth + GAP) / 2;
    IconRt->SetAnchoredPosition({iconWidth / 2 - centre, 0});
    NameRt->SetAnchoredPosition({centre - nameWidth / 2, 0});
    // Twice the half width is the whole content. A content of 270 plus padding gives 318 and is
    // raised to 420, while a content of 470 gives 518 and is kept.
    const float groundWidth = std::max(MIN_GROUND_WIDTH, 2 * centre + 2 * GROUND_PADDING);
    BgImage->Rt().SetWidth(groundWidth);
    labelBack->SetWidth(groundWidth);
    CommonUI::SetCustomColor(BgImage, isDebuff ? CustomColorType::DARK_RED : CustomColorType::DARK_BLUE);
    // Without a camera or a canvas the point can't be converted, so the label keeps its former
    // position although its content and width are already new.
    if (const Camera* camera = Camera::Main(); camera && UICanvas::Find()) {
        rt->SetAnchoredPosition(
            KeptOnScreen(UICanvas::Find()->WorldToCanvasPos(*camera, worldPos), groundWidth));
    }
}

// A companion that stands beyond the edge of the screen still has its label read there.
Vector2 UISkillUseIcon::KeptOnScreen(Vector2 fromMiddle, float width) {
    // How far the label's middle may move from the canvas's middle before an end sticks out. On a
    // canvas 1080 wide a label of 420 has 330 to either side, so an x of 500 becomes 330. A label
    // as wide as the canvas or wider has no room and is left where it is, because std::clamp needs
    // its lower bound not to exceed the upper. The height is not limited.
    const float room = (Screen::CanvasSize().x - width) / 2;
    if (room > 0) {
        fromMiddle.x = std::clamp(fromMiddle.x, -room, room);
    }
    return fromMiddle;
}

}  // namespace ember
