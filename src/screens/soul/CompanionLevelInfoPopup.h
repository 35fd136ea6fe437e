#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "tables/shared/SoulEffectType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::vantel {
struct SoulSkillData;
}

namespace ember {

class Image;
class Text;
class ViewSoulEffectSlot;

/// Pages through the upgrade rows of one companion, setting the row chosen beside the one it has: the
/// name, the effects and the skill of each. Each kind fills its own slots and says how many rows it has.
class CompanionLevelInfoPopup : public UIManagedPanel {
public:
    virtual void RefreshUI() = 0;
    void SetUI() { RefreshUI(); }
    void OnClickLeft(int index);
    void OnClickRight(int index);

    int CurLevel() const { return _curLevel; }

    void Bind(Bindings& b) override;

protected:
    /// The companion's present row beside the chosen one, as the model has the companion; the chosen row
    /// stays.
    void Redraw() override;

    /// What one side shows of a row; a kind without holding effects leaves them null.
    struct Side {
        int step = 0;
        std::string name;
        const std::vector<vantel::SoulEffectType>* equipTypes = nullptr;
        const std::vector<float>* equipValues = nullptr;
        const std::vector<vantel::SoulEffectType>* holdingTypes = nullptr;
        const std::vector<float>* holdingValues = nullptr;
        const vantel::SoulSkillData* skill = nullptr;
        const std::vector<float>* skillParams = nullptr;
    };

    virtual int RowCount() const = 0;
    /// Holding rows are the soul, wing and ego's; the beast demon has none.
    virtual void ShowHoldingEffects(const Side& present, const Side& preview);
    /// The beast demon's skill goes unnamed.
    virtual bool NamesSkill() const { return true; }

    /// Starts on the row after the present one when owned, else on the first.
    void StartAt(int id, int presentStep, bool owned);
    /// Both sides' labels, names, effects and skill, and the chosen row's text.
    void ShowSides(const Side& present, const Side& preview);
    void ShowEffects(const std::vector<vantel::SoulEffectType>& types, const std::vector<float>& present,
                     const std::vector<float>& preview, const std::vector<Ref<ViewSoulEffectSlot>>& rows,
                     Node& empty);
    /// The row at `step` of `rows`, clamped to the list.
    template <class Rows>
    static const auto& RowAt(const Rows& rows, int step) {
        const int last = std::max(static_cast<int>(rows.size()) - 1, 0);
        return *rows.at(static_cast<size_t>(std::clamp(step, 0, last)));
    }

    int _id = 0;
    /// Set by the first `StartAt`: a popup never filled draws nothing.
    bool _isStarted = false;
    bool _hasDemonPower = false;
    int _curLevel = 0;

private:
    void ShowNames(const Side& present, const Side& preview);
    void SetSkill(const Side& present, const Side& preview);
    void OnClickLeftArrow() { OnClickLeft(_curLevel); }
    void OnClickRightArrow() { OnClickRight(_curLevel); }

    Ref<Text> _textLevel;
    Ref<Text> _textCurrentLabel;
    Ref<Text> _textCurrentName;
    Ref<Text> _textNextLabel;
    Ref<Text> _textNextName;
    std::vector<Ref<ViewSoulEffectSlot>> _equipEffectSlots;
    Ref<Node> _goEquipEffectEmpty;
    Ref<Text> _textSkillName;
    Ref<Text> _textCurrentSkillDesc;
    Ref<Text> _textNextSkillDesc;
    Ref<Text> _textCoolTime;
    Ref<Node> _goCurrentSkillEmpty;
    Ref<Node> _goNextSkillEmpty;
    Ref<Image> _imageSkillArrow;
    Ref<Image> _imageTopArrow;
};

}  // namespace ember
