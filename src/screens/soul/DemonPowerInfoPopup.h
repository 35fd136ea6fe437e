#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;
class UIButton;
class ViewOrbSetIcon;
class ViewOrbSlot;
class ViewSoulEffectSlot;
class ViewSoulSlot;

/// One effect of a companion or look: its name, how its value is written, and its value now and next.
struct EffectRow {
    std::string name;
    std::string format;
    float current = 0;
    float next = 0;
};

/// Fills effect rows: a rise to the next level when owned, what owning it would give when not. The rows
/// beyond the views are left out, and `emptyText` shows when there are none.
void ShowEffectRows(const std::vector<EffectRow>& rows, bool owned,
                    const std::vector<Ref<ViewSoulEffectSlot>>& views, Node& emptyText);

/// What the soul, wing and ego info popups share: the fields of the template, and the parts of drawing and
/// checking that do not depend on the kind.
class DemonPowerInfoPopupBase : public UIManagedPanel {
public:
    void Bind(Bindings& b) override;

protected:
    void ShowArrows(bool hasList, int index, int count);
    void ShowSkill(const std::string& name, const std::string& description, const std::string& coolTime);
    void ShowNoSkill();

    Ref<Text> _textTitle;
    Ref<ViewSoulSlot> _selectSlot;
    Ref<UIButton> _uiButtonLeft;
    Ref<UIButton> _uiButtonRight;
    Ref<Node> _buttonPreview;
    Ref<Text> _textCost;
    Ref<Image> _imageCost;
    Ref<Node> _buttonUpgrade;
    Ref<Node> _buttonEquip;
    Ref<Text> _textEquip;
    Ref<Node> _buttonOrb;
    std::vector<Ref<ViewSoulEffectSlot>> _equipEffectViewSoulEffectSlots;
    Ref<Node> _goEquipEffectEmptyText;
    std::vector<Ref<ViewSoulEffectSlot>> _holdingEffecttViewSoulEffectSlots;
    Ref<Node> _goHoldingEffectEmptyText;
    Ref<Text> _textSkillName;
    Ref<Text> _textSkillDesc;
    Ref<Text> _textCoolTime;
    Ref<Node> _goEquipSkillEmptyText;
    Ref<Image> _imageElement;
    Ref<Text> _textObtained;
    Ref<Node> _uiButtonAppearance;
    Ref<Text> _textAppearance;
    Ref<Node> _buttonExpeditionDetail;
    std::vector<Ref<ViewOrbSlot>> _viewOrbSlots;
    std::vector<Ref<ViewOrbSetIcon>> _viewOrbSetIcons;
};

/// The info popup of one soul, wing or ego: its effects at its level and the next, its skill, and the
/// actions on it (grow with copies, wear or take off, show as the look), browsing the list it came from.
/// `Kind` names the model's caches and calls, the texts that differ and the rule of its skill texts.
template <class Kind>
class DemonPowerInfoPopup : public DemonPowerInfoPopupBase {
public:
    using Cache = typename Kind::Cache;

    /// `list` is what the arrows page through; without one, the popup previews the companion.
    void Open(Cache& cache, bool owned, std::optional<int> index,
              const std::vector<std::shared_ptr<Cache>>& list);
    void RefreshUI();
    void SetUI() { RefreshUI(); }
    void OnClickLeft(int index);
    void OnClickRight(int index);
    void OnClickUpgrade();
    void OnClickEquip();
    void OnClickUnEquip();
    void OnClickChangeLook();

    int ShownId() const { return _id; }
    bool IsOwnedShown() const { return _owned; }
    int CurrentIndex() const { return _currentIndex; }

    void Bind(Bindings& b) override;

protected:
    /// The companion paged to, its copies, level, effects, orbs and whether it is worn or the look, as the
    /// model has them; the page stays.
    void Redraw() override;

private:
    Cache& Current() const { return Kind::CacheOf(_id); }
    void Browse(int index);
    void OnClickLeftArrow();
    void OnClickRightArrow();
    void OnClickEquipButton();
    void OnClickPreview();
    void OnClickOrb();
    void OnClickExpeditionDetail();
    std::vector<EffectRow> EffectRows(bool equip) const;
    void SetEffect();
    Task<> UpgradeRoutine(int id, int level);
    Task<> EquipRoutine(int id);
    Task<> UnEquipRoutine(int id);
    Task<> ChangeLookAsync();
    void AfterAction();
    void ShowOrbs();

    int _id = 0;
    /// Set by the first `Open`: a popup never filled draws nothing.
    bool _isOpened = false;
    bool _owned = false;
    int _currentIndex = 0;
    /// The ids of the browse list; absent in preview.
    std::optional<std::vector<int>> _ids;
    int _level = 0;
    int _nextLevel = 0;
};

}  // namespace ember
