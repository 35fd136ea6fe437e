#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class BeastDemonCache;
class BeastDemonUpgradeCache;
}  // namespace ember::Player

namespace ember {

class Image;
class Text;
class UIButton;
class ViewBeastDemonAwakeningEffectSlot;
class ViewBeastDemonSlot;
class ViewOrbSetIcon;
class ViewOrbSlot;
class ViewSoulEffectSlot;

/// One whole beast demon in detail: its effects at its star grade and the next, its skill, its orbs and its
/// awakening slots, wearing it or taking it off, and the way to its promotion and awakening. Beast demons are
/// told apart by instance, so two copies of one kind each show their own orbs and awakenings.
class UIBeastDemonInfoPopup : public UIManagedPanel {
public:
    using BeastDemonList = std::vector<std::shared_ptr<Player::BeastDemonCache>>;

    /// `list` is what the arrows page through; without one, the popup previews the beast demon.
    void Open(Player::BeastDemonCache& cache, bool hasBeastDemon, std::optional<int> index,
              const BeastDemonList& list);
    /// Shows this entry with the owned flag, place and list that the popup had.
    void ReOpen(Player::BeastDemonCache& cache);
    void SetUI() { RefreshUI(); }
    void RefreshUI();
    void OnClickLeft(int index);
    void OnClickRight(int index);
    void OnClickEquip();
    void OnClickUnEquip();

    int CurrentIndex() const { return _currentIndex; }
    bool IsOwnedShown() const { return _hasBeastDemon; }

    void Bind(Bindings& b) override;

protected:
    /// The beast demon paged to, its effects, orbs, awakenings and whether it is worn, as the model has them;
    /// the page stays.
    void Redraw() override;

private:
    /// An owned beast demon by its instance, one not owned by its kind.
    struct Key {
        int id = 0;
        int pkId = 0;
    };

    /// Null once the shown instance is gone, spent by a promotion for one.
    std::shared_ptr<Player::BeastDemonCache> Current() const;
    void DropSpentEntries();
    void Browse(int index);
    void SetSlot(const Player::BeastDemonCache& cache);
    void SetEffect(const Player::BeastDemonUpgradeCache& current, const Player::BeastDemonUpgradeCache& next);
    void SetOrbSlots(Player::BeastDemonCache& cache);
    void SetOrbSetIcons(Player::BeastDemonCache& cache);
    void SetAwakeningEffect();
    void ShowAwakenedAbility(ViewBeastDemonAwakeningEffectSlot& view, int elementType, bool isExtraSlot,
                             int slotNumber) const;
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClickEquipButton();
    void OnClickAwakening();
    void OnClickPromote();
    void OnClickPreview();
    void OnClickOrb();
    Task<> EquipRoutine(std::shared_ptr<Player::BeastDemonCache> cache);
    Task<> UnEquipRoutine(int pkId);
    void AfterAction();

    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<Text> _textTitle;
    Ref<Text> _textEquip;
    Ref<Node> _buttonEquip;
    Ref<Node> _buttonOrb;
    Ref<Node> _buttonAwakening;
    Ref<Node> _buttonPromote;
    Ref<Node> _buttonPreview;
    Ref<ViewBeastDemonSlot> _selectBeastDemonSlot;
    std::vector<Ref<ViewSoulEffectSlot>> _equipEffectViewBeastDemonEffectSlots;
    Ref<Node> _goEquipEffectEmptyText;
    Ref<Text> _textSkillName;
    Ref<Text> _textSkillDesc;
    Ref<Text> _textCoolTime;
    Ref<Node> _goEquipSkillEmptyText;
    Ref<Text> _textEmpty;
    std::vector<Ref<ViewOrbSlot>> _viewOrbSlots;
    std::vector<Ref<ViewOrbSetIcon>> _viewOrbSetIcons;
    std::vector<Ref<ViewBeastDemonAwakeningEffectSlot>> _viewBeastDemonAwakeningEffectSlots;

    Key _beastDemonCache;
    bool _hasBeastDemon = false;
    int _currentIndex = 0;
    /// Absent in preview.
    std::optional<std::vector<Key>> _beastDemonCaches;
};

}  // namespace ember
