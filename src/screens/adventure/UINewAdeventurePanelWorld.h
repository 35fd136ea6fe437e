#pragma once

#include <functional>
#include <vector>

#include "engine/base/OrderedSet.h"
#include "engine/scene/Component.h"

namespace ember {

class Image;
class Text;
class UIReddot;
namespace vantel {
class VantelButton;
}

/// One theme on the adventure map: its picture and name, greyed with a lock while the theme is closed, a
/// crown on a cleared siege, and a red dot. The picture and the flag both press it.
class UINewAdventureStageBtn : public Component {
public:
    static constexpr float LOCKED_GREY = 67.0f / 255;

    void SetUI(int64_t themeId, std::function<void(UINewAdventureStageBtn&)> onStageClick);
    void ShowReddot(bool show);
    void OnStageClick();
    static bool IsPurpleColor(int difficulty) { return difficulty == PURPLE_DIFFICULTY; }

    int64_t ThemeId() const { return themeId; }
    Ref<vantel::VantelButton> ButtonStage() const { return _buttonStage; }

    void Bind(Bindings& b) override;

private:
    static constexpr int PURPLE_DIFFICULTY = 4;

    Ref<Text> _textName;
    Ref<UIReddot> _reddot;
    Ref<Node> _goCrown;
    Ref<Node> _goLock;
    Ref<Image> _imageStage;
    Ref<vantel::VantelButton> _buttonStage;
    Ref<vantel::VantelButton> _buttonFlag;

    int64_t themeId = 0;
    std::function<void(UINewAdventureStageBtn&)> onStageClick;
};

/// A world of the adventure map: a fixed set of theme buttons, bound to the themes of the chosen difficulty
/// and tab. A button without a theme is hidden, so that none shows a theme of another tab or difficulty.
class UINewAdeventurePanelWorld : public Component {
public:
    void SetUI(int difficulty, const std::vector<int64_t>& themeIdList,
               std::function<void(int64_t)> onThemeBtnClick);
    void ShowStageBtnReddot(const OrderedSet<int64_t>& themeIdSet);
    void OnAdventureStageBtnClick(UINewAdventureStageBtn& btn);

    const std::vector<Ref<UINewAdventureStageBtn>>& Buttons() const { return StageBtnList; }

    void Bind(Bindings& b) override;

private:
    std::vector<Ref<UINewAdventureStageBtn>> StageBtnList;
    std::function<void(int64_t)> onThemeBtnClick;
};

}  // namespace ember
