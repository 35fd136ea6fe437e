#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

class Image;
class Text;
class UIArtifactSlotTypeA;
class UIButton;
struct AideInfoData;

// What an aide's row and its page both show, and the popup that one of its artifact slots opens.
namespace AideViews {

void ShowAideIconAndName(Image& icon, Text& name, const AideInfoData& aide);
/// Slot i shows the aide's entry i, and a slot without one stays locked and empty.
void FillArtifactSlots(const std::vector<Ref<UIArtifactSlotTypeA>>& slots, int64_t aideId,
                       const std::function<void(UIArtifactSlotTypeA&)>& click);
/// The list to pick from for an empty slot, or the artifact's own popup to equip it.
void OpenArtifactPopup(int64_t aideId, int slotIndex, int64_t artifactId, std::function<void()> afterClose);

}  // namespace AideViews

/// One of an aide's ability stats, dimmed until the aide's level switches it on.
class UIAidePanelAbilitySlot : public Component {
public:
    void SetUI(int index, StatType statType, double statValue, bool isActivated);

    void Bind(Bindings& b) override;

private:
    Ref<Image> GradeImage;
    Ref<Text> StatText;
    Ref<Node> CoverObj;
};

/// One aide in detail: its level steps, its five artifact slots, its synergy with its own artifact group,
/// its ability stats and the level-up, with arrows to the neighbouring aides that are open.
class UIAidePanelAidePage : public Component {
public:
    void SetUI(int64_t aideId, int selectedSlotIndex, bool openPopup);
    void RefreshAideUI();
    void RefreshSlotBlankFx();

    int64_t SelectedAideId = 0;
    int SelectedSlotIndex = 0;

    void Bind(Bindings& b) override;

private:
    void OnLevelUpAideBtnClick();
    void OnArtifactSlotClick(UIArtifactSlotTypeA& slot);
    void ShowArtifactPopup(int64_t artifactId);
    void OnLeftBtnClick();
    void OnRightBtnClick();
    void RefreshAfterPopup();

    std::vector<Ref<UIArtifactSlotTypeA>> ArtifactSlotList;
    std::vector<Ref<Node>> LevelProgressObjList;
    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<Image> ArtifactSynergeImage;
    Ref<Text> ArtifactSynergeDesc;
    std::vector<Ref<UIAidePanelAbilitySlot>> AbilitySlotList;
    Ref<UIButton> LevelUpBtn;
    Ref<Node> DescViewCoverObj;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;
    Ref<Image> LevelUpCostImage;
    Ref<Text> LevelUpCostText;
};

}  // namespace ember
