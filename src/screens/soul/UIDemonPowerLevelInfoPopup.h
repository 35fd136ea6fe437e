#pragma once

#include <string>
#include <vector>

#include "core/resources/ResourceType.h"
#include "tables/shared/SoulEffectType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember::Player {
class SoulCache;
class WingCache;
class EgoCache;
}  // namespace ember::Player

namespace ember::vantel {
struct SoulSkillData;
}

namespace ember {

class Image;
class Text;
class UIButton;
class ViewDemonPowerSlot;
class ViewSoulEffectSlot;

/// Pages through the levels of one soul, wing or ego, setting the level chosen beside the one it has: the
/// name, the effects and the skill of each.
class UIDemonPowerLevelInfoPopup : public UIManagedPanel {
public:
    enum class DemonPowerType {
        SOUL = 0,
        WING = 1,
        EGO = 2
    };

    void Open(const Player::SoulCache& soulCache, bool hasSoul);
    void Open(const Player::WingCache& wingCache, bool hasWing);
    void Open(const Player::EgoCache& egoCache, bool hasEgo);
    void SetUI() { RefreshUI(); }
    void RefreshUI();
    void OnClickLeft(int index);
    void OnClickRight(int index);

    int CurLevel() const { return _curLevel; }

    void Bind(Bindings& b) override;

private:
    /// What the two sides show of one level.
    struct Side {
        int level = 0;
        const std::vector<vantel::SoulEffectType>* equipTypes = nullptr;
        const std::vector<float>* equipValues = nullptr;
        const std::vector<vantel::SoulEffectType>* holdingTypes = nullptr;
        const std::vector<float>* holdingValues = nullptr;
        const vantel::SoulSkillData* skill = nullptr;
        const std::vector<float>* skillParams = nullptr;
    };

    template <class Cache>
    void OpenOn(DemonPowerType type, const Cache& cache, bool owned);
    template <class Cache, class Upgrades>
    void SetSlots(const Cache& cache, const Upgrades& upgrades, ResourceType atlas);
    void SetEffect(const Side& present, const Side& preview);
    void ShowEffects(const std::vector<vantel::SoulEffectType>& types, const std::vector<float>& present,
                     const std::vector<float>& preview, const std::vector<Ref<ViewSoulEffectSlot>>& rows,
                     Node& empty);
    void SetSkill(const Side& present, const Side& preview);
    int RowCount() const;
    void OnClickLeftArrow() { OnClickLeft(_curLevel); }
    void OnClickRightArrow() { OnClickRight(_curLevel); }

    Ref<Text> _textLevel;
    Ref<ViewDemonPowerSlot> _currentSlot;
    Ref<ViewDemonPowerSlot> _nextSlot;
    Ref<Text> _textCurrentLabel;
    Ref<Text> _textCurrentName;
    Ref<Text> _textNextLabel;
    Ref<Text> _textNextName;
    std::vector<Ref<ViewSoulEffectSlot>> _equipEffectSlots;
    Ref<Node> _goEquipEffectEmpty;
    std::vector<Ref<ViewSoulEffectSlot>> _holdingEffectSlots;
    Ref<Node> _goHoldingEffectEmpty;
    Ref<Text> _textSkillName;
    Ref<Text> _textCurrentSkillDesc;
    Ref<Text> _textNextSkillDesc;
    Ref<Text> _textCoolTime;
    Ref<Node> _goCurrentSkillEmpty;
    Ref<Node> _goNextSkillEmpty;
    Ref<Image> _imageSkillArrow;
    Ref<Image> _imageTopArrow;

    DemonPowerType _curDemonPowerType = DemonPowerType::SOUL;
    int _id = 0;
    bool _hasDemonPower = false;
    int _curLevel = 0;
};

}  // namespace ember
