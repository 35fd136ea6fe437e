#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/OrderedSet.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class RectTransform;
class Text;
class UIReddot;
enum class ThemeContentsType;

/// The tiles of one theme on the tile map.
struct ThemeMapTileData {
    std::vector<Ref<Node>> TileObjList;

    void Bind(Bindings& b);
};

/// A theme's button on the tile map: its icon by content and difficulty, greyed while it is closed, and for
/// a siege a crown beside its name.
class UIAdventureStageBtn : public Component {
public:
    static constexpr float CROWN_GAP = 10;

    void SetUI(int64_t themeId, std::function<void(UIAdventureStageBtn&)> onStageClick);
    void ShowReddot(bool show);
    void OnStageClick();
    static bool IsPurpleColor(int difficulty) { return difficulty == PURPLE_DIFFICULTY; }

    /// Empty for a content without an icon.
    static std::string IconNameOf(ThemeContentsType type, int difficulty, bool showsBossReady);

    int64_t ThemeId() const { return themeId; }

    void Bind(Bindings& b) override;

private:
    static constexpr int PURPLE_DIFFICULTY = 4;

    void PlaceCrownAndName(bool hasCrown);

    Ref<Image> IconImage;
    Ref<Text> ThemeNameText;
    Ref<Image> CrownImage;
    Ref<UIReddot> Reddot;

    int64_t themeId = 0;
    std::function<void(UIAdventureStageBtn&)> onStageClick;
};

/// The tile-map view of a world: tiles that grey out with their closed theme, and a stage button a theme.
class UIAdeventurePanelWorld : public Component {
public:
    void SetUI(int difficulty, const std::vector<int64_t>& themeIdList,
               std::function<void(int64_t)> onThemeBtnClick);
    void ShowStageBtnReddot(const OrderedSet<int64_t>& themeIdSet);
    void OnAdventureStageBtnClick(UIAdventureStageBtn& btn);

    void Bind(Bindings& b) override;

private:
    Ref<Node> MapTilePurpleObj;
    std::vector<Ref<UIAdventureStageBtn>> StageBtnList;
    std::vector<ThemeMapTileData> MapTileObjList;
    std::function<void(int64_t)> onThemeBtnClick;
};

/// A wave of the map's sea that bobs and drifts left, and jumps back when it has gone far enough.
class UIAdventurePanelWave : public Component {
public:
    static constexpr float ANGLE_SPEED = 3;
    static constexpr float BOB_HEIGHT = 200;

    void Bind(Bindings& b) override;

    float ScrollEndPos = 0;
    float JumpAmount = 0;
    float MoveSpeed = 0;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Ref<RectTransform> rect;
    float restY = 0;
    float angle = 0;
};

}  // namespace ember
