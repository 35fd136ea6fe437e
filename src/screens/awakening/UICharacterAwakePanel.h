#pragma once

#include <vector>

#include "tables/types/PromotionType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class UIButton;
class UICharacterAwakePanelAbilityPage;
class UICharacterAwakePanelInfoPage;
class UITabButton;

/// Awakens one class of the character, level by level up to 600, and from level 100 grows the grid of
/// abilities that multiply its stats. The arrows step through the classes whose awakening is open.
class UICharacterAwakePanel : public UIManagedPanel {
public:
    enum class TabType {
        INFO = 0,
        ABILITY = 1
    };

    void SetUI(PromotionType type);
    void OnTabBtnClick(int index);
    void OnLeftBtnClick();
    void OnRightBtnClick();
    bool CanMoveCharacter(bool isRight, bool showNotice) const;
    void UpdateBtnUI();

    PromotionType CurPromotionType = PromotionType::RED1;
    TabType CurTabType = TabType::INFO;

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    void OnMinimize() override;
    void OnMaximize() override;
    /// The chosen tab's levels, stats and cost, and which arrows and tabs are open; the class, the tab and
    /// the ability switch stay.
    void Redraw() override;

private:
    void ShowModel();
    void ShowTab();

    Ref<UICharacterAwakePanelInfoPage> InfoPage;
    Ref<UICharacterAwakePanelAbilityPage> AbilityPage;
    Ref<Image> CharacterRawImage;
    std::vector<Ref<UITabButton>> TabBtnList;
    Ref<UIButton> LeftBtn;
    Ref<UIButton> RightBtn;
};

}  // namespace ember
