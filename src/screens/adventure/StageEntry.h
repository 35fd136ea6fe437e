#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Component.h"

namespace ember {

class Button;
class Image;
class UIModeling;
class UIReuseScrollView;
struct MonsterInfoData;
struct StageInfoData;
struct ThemeInfoData;

/// The check box of the stage popups that lets a clear go on to the next stage of the dungeons. The choice is
/// one for all themes, kept with the player, and can be on only while a further stage remains.
class AutoBattleCheckBox : public Component {
public:
    /// Shows the box for the dungeons, and works out whether a further stage remains.
    void SetUp(const ThemeInfoData* theme, const std::vector<const StageInfoData*>& stages);
    /// Works out again from the state whether a further stage remains, for the stages set up, and paints the
    /// player's choice by it: the keys held decide which stages may start.
    void Redraw();
    void UpdateAutoBattleCheckBox(bool state);
    void OnClickAutoBattleCheckBox();

    bool IsAutoBattle() const { return isAutoBattle; }
    bool HasNextStage() const { return hasNextStage; }

    void Bind(Bindings& b) override;

private:
    Ref<Node> checkBoxRect;
    Ref<Image> checkMark;
    Ref<Button> checkBox;

    std::vector<const StageInfoData*> themeStages;
    bool isAutoBattle = false;
    bool hasNextStage = false;
};

namespace StageEntry {

/// The last stage of the list that may start, or 0.
int LastStartableIndex(const std::vector<const StageInfoData*>& stages);

/// Scrolls the list of the stages to the last one that may start.
void ScrollToLastStartable(UIReuseScrollView& view, const std::vector<const StageInfoData*>& stages);

/// The status bar of the stage popups while one is on top: the keys and tickets that they spend.
void ShowStatusBar(const Component& owner);

/// The model stage of the scene, though it is hidden; null when the scene has none.
UIModeling* FindModeling();

/// The boss in front of the theme's background, on the model stage when the scene has one, else its portrait.
/// With `correctionPos` the boss's middle stands at the offset, else its feet.
void ShowBoss(Image& target, const MonsterInfoData& boss, const ThemeInfoData& theme, Vector3 bossOffset,
              bool correctionPos);
void HideBoss();

/// "ui_icon_{0}_extended" of the monster's picture.
std::string BossPortrait(const MonsterInfoData& boss);

/// The list of what the stage drops.
void OpenDropInfo(int64_t stageId);

/// Opens an item's details, only to look at.
void OpenItemInfo(int64_t itemId);

}  // namespace StageEntry
}  // namespace ember
