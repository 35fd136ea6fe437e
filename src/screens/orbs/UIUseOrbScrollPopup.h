#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

namespace Player {
class OrbCache;
}

class RectTransform;
class Text;
class UIButton;
class UIItemSlot;

/// What the chosen scroll does to an orb. Only the enchant-try scroll exists.
enum class OrbScrollPopupType {
    NONE = 0,
    ENCHANTABLECOUNT_RECOVERY = 1,
    ENCHANT_CURSE = 2,
    EXCHANGEABLECOUNT_RECOVERY = 3
};

/// Pairs a scroll with an owned orb and uses it: the player picks both, sees the orb's enchant tries before
/// and after, and the server gives the try back.
class UIUseOrbScrollPopup : public UIManagedPanel {
public:
    /// Heights of the body without and with the effect box.
    static constexpr float EMPTY_HEIGHT = 650;
    static constexpr float FULL_HEIGHT = 750;

    void Open(int64_t scrollItemId);
    void Open(std::shared_ptr<Player::OrbCache> orbCache);
    void SetOrbScrollPopupType(int64_t scrollItemId);
    /// Draws it after the opener or a picker changed a choice, and points at the one still missing.
    void SetUI();
    bool CanUse(OrbScrollPopupType type, bool showNotice) const;
    void OnClickUse();

    static OrbScrollPopupType TypeOf(int64_t scrollItemId);
    static int64_t GetOrbScrollItemId(OrbScrollPopupType type);

    OrbScrollPopupType Type() const { return _curOrbScrollPopupType; }
    const std::shared_ptr<Player::OrbCache>& Orb() const { return _curOrbCache; }

    void Bind(Bindings& b) override;

protected:
    /// The scroll's count held, the orb's level and tries and whether the use is offered; the choices and the
    /// pointer at a missing one stay.
    void Redraw() override;

private:
    void ShowOpened();
    void PointAtTheMissingChoice();
    void RefreshScrollSlot();
    void RefreshOrbSlot();
    void RefreshEffect();
    static void Ring(UIItemSlot& slot, Ref<Node>& ring, bool isEmpty);
    void OpenScrollPicker();
    void OpenOrbPicker();
    void OnPickScroll(int64_t scrollItemId);
    void OnPickOrb(std::shared_ptr<Player::OrbCache> orb);
    bool HasBoth() const;
    Task<> TryUseAsync();

    Ref<Text> _textTitle;
    Ref<UIItemSlot> _uIItemSlotOrb;
    Ref<UIItemSlot> _uIItemSlotScroll;
    Ref<Text> _textEffectName;
    Ref<Text> _textEffectValue;
    Ref<UIButton> _uIButtonUse;
    Ref<RectTransform> _rectTransform;
    Ref<Text> _textSlectItem;
    Ref<Node> _goEffectWrap;
    /// The pulsing rings that point at the scroll's and the orb's slot while it is empty.
    Ref<Node> scrollSlotFxObj;
    Ref<Node> equipmentSlotFxObj;

    std::shared_ptr<Player::OrbCache> _curOrbCache;
    OrbScrollPopupType _curOrbScrollPopupType = OrbScrollPopupType::NONE;
};

}  // namespace ember
