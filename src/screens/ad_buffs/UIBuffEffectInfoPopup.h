#pragma once

#include <functional>
#include <vector>

#include "screens/ad_buffs/EventAlarmType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class RectTransform;
class Text;

/// One running bonus: its icon, title, description and the time it has left, counted each second.
class UIBuffEffectInfoPopupSlot : public Component {
public:
    static constexpr float BASE_HEIGHT = 141;

    void SetUI(EventAlarmType type);
    void SetPosition(float x, float y);
    float GetSlotHeight() const;

    EventAlarmType AlarmType() const { return alarmType; }

    void Bind(Bindings& b) override;

private:
    void SetTexts(EventAlarmType type);
    /// The remaining-time line: "{0} left" with the time, or the passes' own word.
    std::string RemainTimeLine(EventAlarmType type) const;
    std::string RemainTimeOf(EventAlarmType type) const;
    Routine TimerRoutine();

    Ref<Image> BuffIconImage;
    Ref<Text> TitleText;
    Ref<Text> DescText;
    Ref<Text> RemainTimeText;
    Ref<RectTransform> rt;

    EventAlarmType alarmType = EventAlarmType::AD_PASS;
    RoutineSlot timerRoutine;
};

/// Every bonus that is running for the player: passes, VIP, potions, ads, the newcomers' and the new server's
/// buffs and the hot time.
class UIBuffEffectInfoPopup : public UIManagedPanel {
public:
    static constexpr float SLOT_GAP = 15;

    void RefreshUI();

    const std::vector<EventAlarmType>& Entries() const { return sortedTypeList; }

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override { RefreshUI(); }
    /// A row for each bonus running now, with its time left.
    void Redraw() override { RefreshUI(); }

private:
    void EnsureSlots(size_t count);

    Ref<Node> _goEmpty;
    Ref<RectTransform> ContentsRt;
    std::vector<Ref<UIBuffEffectInfoPopupSlot>> SlotList;
    std::vector<EventAlarmType> sortedTypeList;
};

/// A numbered content debuff on the fighting screen.
class UIDebuffIcon : public Component {
public:
    void SetUI(int debuffType, int count, std::function<void(UIDebuffIcon&)> onClick);
    void UpdateBgColor();
    void OnClickIcon();

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageBg;
    Ref<Image> _imageIcon;
    Ref<Text> _textCount;
    std::function<void(UIDebuffIcon&)> onClick;
};

}  // namespace ember
