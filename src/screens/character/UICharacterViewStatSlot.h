#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/StatType.h"

namespace ember {

class Text;
class UIButton;

/// One attribute of the character view: the points on it, what they give, and buttons that spend one, ten or
/// every free point on it.
class UICharacterViewStatSlot : public Component {
public:
    using OnLevelUp = std::function<void()>;

    void SetUI(StatType type, OnLevelUp onLevelUp);
    void RefreshUI();
    /// A count of `SPEND_ALL_COUNT` or more spends every free point.
    void OnLevelBtnClick(int count);

    StatType CurStatType() const { return curStatType; }

    static constexpr int SPEND_ALL_COUNT = 999;

    void Bind(Bindings& b) override;

private:
    Ref<Text> NameText;
    Ref<Text> LevelText;
    Ref<Text> Stat1Text;
    Ref<Text> Stat2Text;
    Ref<UIButton> LevelUpBtn;
    Ref<UIButton> LevelUp10Btn;
    Ref<UIButton> LevelUp100Btn;

    StatType curStatType = StatType::NONE;
    OnLevelUp onLevelUp;
};

}  // namespace ember
