#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Templates.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class ScrollView;
class Text;
class UICharacterIcon;
class UITabButton;
class UITweenScale;
class ViewSoulEffectSlot;
enum class PromotionType;
namespace Player {
class SpecialAppearanceCache;
class SpecialAppearanceUpgradeCache;
}  // namespace Player

/// Lets the player choose the character's look: one of the plain looks that the promotions have reached, or a
/// special look held on the server, which its copies level up.
class UIChangeAppearancePopup : public UIManagedPanel {
public:
    enum class TabType {
        Normal = 0,
        Special = 1
    };

    /// Icons a row of the grid.
    static constexpr int ICONS_A_ROW = 4;

    void Init();
    void OnTabBtnClick(int index);
    void RefreshUI();
    void SetEffect(const Player::SpecialAppearanceUpgradeCache& current,
                   const Player::SpecialAppearanceUpgradeCache& next);
    void OnCharacterIconClick(UICharacterIcon& icon);
    bool CanChangeAppearance(int64_t promotionId) const;
    void OnConfirmBtnClick();
    void OnClickUpgrade();

    PromotionType CurType() const { return curType; }
    TabType CurTabType() const { return _curTabType; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// The looks reached or held, their covers and red dots, and the chosen look's level, copies and
    /// effects; the tab, the look chosen, its mark, the model and the list's place stay.
    void Redraw() override;

private:
    /// Draws the state; `choosing` also shows the chosen look's model and mark, as a tap does.
    void Draw(bool choosing);
    Task<> UpgradeRoutine();
    UICharacterIcon& IconAt(size_t index);
    void MarkSelected(UICharacterIcon& icon);
    void ShowModel();
    void ShowSpecialList(bool choosing);
    void ShowNormalList(bool choosing);
    void ShowSelectedSpecial(const Player::SpecialAppearanceCache& selected);

    Ref<Text> NameText;
    Ref<Image> CharacterImage;
    Ref<Node> IconHolder;
    TemplateRef IconPrefab;
    std::vector<Ref<UICharacterIcon>> IconList;
    std::vector<Ref<UITweenScale>> TweenList;
    std::vector<Ref<UITabButton>> _tabBtns;
    std::vector<Ref<ViewSoulEffectSlot>> _holdingEffecttViewSoulEffectSlots;
    Ref<Node> _goHoldingEffectEmptyText;
    Ref<Node> _goSpecialAppearanceEmptyText;
    Ref<Text> _textObtained;
    Ref<Text> _textCost;
    Ref<Image> _imageCost;
    Ref<Node> _costObj;
    Ref<Button> _buttonUpgrade;
    Ref<Button> _buttonEquip;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonStat;
    Ref<ScrollView> _scrollRect;

    PromotionType curType{};
    Ref<Node> selectFxObj;
    TabType _curTabType = TabType::Normal;
    std::vector<std::shared_ptr<Player::SpecialAppearanceCache>> appearanceCaches;
    bool _isInitialized = false;
    std::shared_ptr<Player::SpecialAppearanceUpgradeCache> _upgradeCache;
    std::shared_ptr<Player::SpecialAppearanceUpgradeCache> _nextUpgradeCache;
};

}  // namespace ember
