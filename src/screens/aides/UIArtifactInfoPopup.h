#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIArtifactSlotTypeB;
class UIButton;
class UITabButton;

enum class ArtifactInfoPopupType {
    EQUIP = 0,
    UPGRADE = 1,
    COMPOSE = 2,
    POLISHING = 3
};

/// One artifact, in four modes: put into an aide's slot, upgraded, composed from five into the next grade,
/// or polished. Opened for a slot it starts on equipping; opened for the artifact alone, on its last mode.
class UIArtifactInfoPopup : public UIManagedPanel {
public:
    void SetEquipUI(int64_t aideId, int slotIndex, int64_t artifactId, std::function<void()> onEquip);
    void SetInfoUI(int64_t artifactId);
    void RefreshUI();

    int64_t AideId = 0;
    int AideArtifactSlotIndex = 0;
    int64_t ArtifactId = 0;
    ArtifactInfoPopupType CurType() const { return curType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The artifact's level, polishing, prices and which of its actions the state allows; the mode stays.
    void Redraw() override;

private:
    void RefreshDefaultUI();
    void RefreshEquipUI();
    void RefreshUpgradeUI();
    void RefreshComposeUI();
    void RefreshPolishingUI();
    void AfterEquipChange();

    void OnTabBtnClick(int index);
    void OnEventBtnClick();
    void OnEquipBtnClick();
    void EquipArtifact();
    void OnUpgradeBtnClick();
    void OnComposeBtnClick();
    void OnPolishingBtnClick();
    void OnLeftBtnClick();
    void OnRightBtnClick();
    Routine PolishingRoutine();

    Ref<Node> Rt;
    Vector2 DefaultModeSize;
    Vector2 UpgradeModeSize;
    Vector2 ComposeModeSize;
    Vector2 PolishingModeSize;
    Ref<UIArtifactSlotTypeB> ArtifactSlot;
    Ref<UIArtifactSlotTypeB> NextArtifactSlot;
    Ref<Text> NameText;
    Ref<Text> PolishingLevelText;
    Ref<Text> DescText;
    std::vector<Ref<Node>> ModeObjList;
    Ref<UIButton> EquipBtn;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<Image> UpgradeCostImage;
    Ref<Text> UpgradeCostText;
    Ref<UIButton> UpgradeBtn;
    Ref<UIArtifactSlotTypeB> ComposeMaterialSlot;
    Ref<UIButton> ComposeBtn;
    Ref<Text> PolishingChanceText;
    Ref<UIArtifactSlotTypeB> MaterialArtifactSlot;
    Ref<Image> PolishingCostImage;
    Ref<Text> PolishingCostText;
    Ref<UIButton> PolishingBtn;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;

    ArtifactInfoPopupType curType = ArtifactInfoPopupType::UPGRADE;
    std::function<void()> onEquipClick;
    RoutineSlot polishingRoutine;
    /// The flash of the last compose or polishing.
    Ref<Node> resultFlash;
};

}  // namespace ember
