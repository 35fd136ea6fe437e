#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "ui/events/EventData.h"

namespace ember {

class Text;
class UITweenAlpha;
struct TrainingMissionInfoData;

/// The bar on the game panel that shows the current training mission and how far the player has come.
/// It hides itself once the chain has ended.
class UITrainingMissionInfo : public Component {
public:
    void Show();
    void Hide();
    /// A new mission redraws the whole bar; a step of progress redraws the count and flashes.
    void OnUpdateTrainingMission(const UpdateTrainingMissionEventData& data);

    /// The mission's place in the server's order, or its own number when the order lacks it.
    static int DisplayedNumberOf(int missionNo);

    /// Collects the reward of a finished mission; an unfinished one starts the guide instead.
    void OnReceiveBtnClick();

    void Bind(Bindings& b) override;

private:
    void OnEnable() override;
    /// The mission clear and the funnel step of a collected mission.
    static void LogCollected(const TrainingMissionInfoData& row);
    void SetCountText();
    /// At the end of the chain, while its day lasts.
    void OfferCompletionReward();
    /// The offers, events and content notices that the end of the chain opens.
    static void OpenWhatTheTrainingUnlocks();
    Routine ShowEffect();

    Ref<Text> TitleText;
    Ref<Text> ValueText;
    Ref<Node> CompleteObj;
    Ref<UITweenAlpha> EffectImageTweener;
    RoutineSlot showEffectRoutine;
};

}  // namespace ember
