#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "tables/types/StatUpgradeType.h"

namespace ember {

class Image;
class Text;
class UIButton;

/// One stat upgrade of the character view: its level, what it gives now and at the next level, the meat that
/// the next level costs, and buttons that buy one or more levels.
class UICharacterViewStatUpgradeSlot : public Component {
public:
    using OnLevelUp = std::function<void()>;

    void SetUI(StatUpgradeType type, OnLevelUp onLevelUp);
    void RefreshUI();
    void OnLevelBtnClick(int count);
    /// Buys up to that many levels, and stops at the first that cannot be bought.
    void LevelUpValue(int targetCount);

    StatUpgradeType CurType() const { return curType; }

    void Bind(Bindings& b) override;

private:
    Ref<Image> IconImage;
    Ref<Text> NameText;
    Ref<Text> StatText;
    Ref<Image> CostImage;
    Ref<Text> CostText;
    Ref<UIButton> UpgradeBtn;
    Ref<UIButton> Upgrade10Btn;
    Ref<UIButton> Upgrade100Btn;

    StatUpgradeType curType{};
    OnLevelUp onLevelUp;
};

}  // namespace ember
