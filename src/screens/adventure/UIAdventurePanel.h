#pragma once

#include <optional>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class UIButton;
class UINewAdeventurePanelWorld;
class UIReddot;
class UISeasonPassMoveIcon;
class UITabButton;
enum class ThemeContentsType;

/// The tabs of the adventure map.
enum class AdventurePanelTabType {
    ADVENTURE = 0,
    SIEGE = 1,
    BOSS = 2,
    CHALLENGE = 3
};

/// The map from which the player picks where to fight outside the farming run: four tabs, nine difficulties a
/// page, and the themes of the chosen pair as buttons on a world. A theme opens the entry popup of its
/// content, or starts its stage. Red dots mark where a level mission waits or a siege or theme boss can be
/// fought.
class UIAdventurePanel : public UIManagedPanel {
public:
    static constexpr int DIFFICULTIES_PER_PAGE = 9;
    static constexpr int LAST_PAGE = 3;
    static constexpr const char* DIFFICULTY_PREF_KEY = "adventure_panel_difficulty";
    /// The tab is kept with the difficulty, so that the map opens where the player left it after a start too.
    static constexpr const char* TAB_PREF_KEY = "adventure_panel_tab";

    /// A full refresh, as on opening.
    void SetUI();
    void SetTabType(AdventurePanelTabType tabType, bool refreshMap);
    void SetDifficulty(int difficulty);
    void ChangeDifficulty(int changeValue);
    bool CheckDifficulty(int difficulty);
    void SetDifficultyPageIndex(int index);
    int GetTargetDifficultyByPage(int page) const;
    void RefreshMap();
    void UpdateReddot();

    static int GetThemeMapKey(AdventurePanelTabType type, int difficulty) {
        return difficulty + static_cast<int>(type) * TAB_KEY_STEP;
    }
    /// False for a content that has no tab.
    static bool GetTabTypeByThemeContentsType(ThemeContentsType contentsType, AdventurePanelTabType& tabType);

    void OnTabBtnClick(int index);
    void OnDifficultyBtnClick(int difficulty);
    void OnThemeIsSelected(int64_t themeId);
    void OnBossRaidBtnClick();
    void OnOrdealDungeonBtnClick();
    void OnOldDungeonBtnClick();
    void OnSoulTowerDungeonBtnClick();

    AdventurePanelTabType CurTabType() const { return curTabType; }
    int CurDifficulty() const { return curDifficulty; }
    int CurDifficultyPageIndex() const { return curDifficultyPageIndex; }
    UINewAdeventurePanelWorld& World() const;

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;
    /// The world's themes, their locks and red dots and the ordeal's floor, from the stages cleared now; the
    /// tab, the difficulty and its page stay, and the pass's icon runs on.
    void Redraw() override { DrawMap(); }

private:
    void DrawMap();
    static constexpr int TAB_KEY_STEP = 100;

    void SetViewPage();
    void SetViewDifficulty();
    void MovePage(int step);
    UINewAdeventurePanelWorld& GetWorldByDifficulty(int difficulty) const;

    Ref<Text> _textMapName;
    Ref<UISeasonPassMoveIcon> _seasonPassIcon;
    Ref<Text> DescText;
    Ref<Text> _textDifficulty;
    Ref<UIButton> _buttonLeft;
    Ref<UIButton> _buttonRight;
    Ref<Node> _viewPage;
    Ref<Node> _viewPageLeft;
    Ref<Node> _viewPageRight;
    Ref<Text> _viewPageLabel;
    std::vector<Ref<UITabButton>> TabBtnList;
    std::vector<Ref<UIButton>> DifficultyList;
    std::vector<Ref<UINewAdeventurePanelWorld>> WorldList;
    std::vector<Ref<UIReddot>> TabBtnReddotList;
    std::vector<Ref<UIReddot>> DifficultyReddotList;
    Ref<Text> OrdealDungeonFloorText;

    int curDifficulty = 1;
    int curDifficultyPageIndex = 0;
    AdventurePanelTabType curTabType = AdventurePanelTabType::ADVENTURE;
    OrderedMap<int, std::vector<int64_t>> themeIdMap;
};

}  // namespace ember
