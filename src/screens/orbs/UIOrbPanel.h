#pragma once

#include <memory>
#include <vector>

#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class OrbCache;
}

class Text;
class UIReuseScrollView;
class UITabButton;
class ViewOrbSlot;

/// The orb bag: every owned orb, by kind and by set, equipped ones first and then by grade and enchant
/// level, with the bag's fill, its expansion and the orbs' total effects. A tap opens the orb.
class UIOrbPanel : public UIManagedPanel {
public:
    using OrbList = std::vector<std::shared_ptr<Player::OrbCache>>;

    static constexpr int ALL = -1;

    void Open();

    void OnTabBtnClick(int index);
    void OnSubTabBtnClick(int index);
    void OnClickSort();

    const OrbList& Listed() const { return _orbCaches; }
    /// Equipped first; then by grade, high to low or (grade sort) low to high; then by level, high first.
    static int SortKey(const Player::OrbCache& orb, bool isGradeSort);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    void OnClose() override;
    /// The owned orbs of the chosen kind and set in the chosen order, their red dots and the bag's fill; the
    /// tabs, the order and the list's place stay.
    void Redraw() override;

private:
    void Init();
    /// Draws the list; `resetList` puts it at its top, as a new tab or order does.
    void Draw(bool resetList);
    OrbList Filtered() const;
    void RefreshBagCount();
    void OnUpdateOrb(int index, ViewOrbSlot& slot);
    int OnGetOrbCount() const { return static_cast<int>(_orbCaches.size()); }
    void OnClickOrb(int index, ViewOrbSlot& slot);
    void OnClickHelp();
    void OnClickOrbStat();
    void OnClickBagExpansion();

    std::vector<Ref<UITabButton>> _uITabButtons;
    std::vector<Ref<UITabButton>> _uISubButtons;
    Ref<UIReuseScrollView> _orbListView;
    Ref<Node> _goOrbEmpty;
    Ref<Text> _textSort;
    Ref<Text> _textBagCount;

    int curTabType = ALL;
    int curSubTabType = ALL;
    bool _isGradeSort = false;
    OrbList _orbCaches;
    bool _isInitialized = false;
};

}  // namespace ember
