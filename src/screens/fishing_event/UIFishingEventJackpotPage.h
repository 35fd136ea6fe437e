#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/scene/Routine.h"
#include "screens/fishing_event/UIFishingEventPage.h"

namespace ember {

class Button;
class Image;
class Text;
class UIItemSlot;

/// The daily jackpot: the time to the next draw, the player's points of the day against everyone's, the
/// chance that they give as a share and on the roulette, the draw's reward and the bonus that grows with the
/// event's fish points, and the way to the past winners.
class UIFishingEventJackpotPage : public UIFishingEventPage {
public:
    void Show() override;
    void RefreshUI();

    /// The player's share of the day's jackpot points; 0 while nobody has any.
    static float Chance();
    /// The chance in percent, with two decimals.
    static std::string RateText();
    /// The bonus reward's count for an entry of `entryCount`, which grows with the event's fish points.
    static int64_t BonusCount(int64_t entryCount);

    void Bind(Bindings& b) override;

private:
    /// Counts down to `span` from now, once a second, until the draw starts.
    Routine UpdateTimeText(TimeSpan span);
    void SetRewards();

    Ref<Text> remainTime;
    Ref<Image> rouletteGauge;
    Ref<Node> deem;
    Ref<Text> myPointText;
    Ref<Text> rateText;
    Ref<Text> totalPointText;
    Ref<UIItemSlot> defaultReward;
    Ref<UIItemSlot> bonusReward;
    /// The bonus reward with its caption, which goes with it.
    Ref<Node> bonusWrap;
    Ref<Button> prevBtn;
    RoutineSlot _timeCor;
};

}  // namespace ember
