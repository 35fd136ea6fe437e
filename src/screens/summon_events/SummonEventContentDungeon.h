#pragma once

#include <cstdint>
#include <functional>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "player/models/event_dungeon/EventDungeon.h"
#include "screens/summon_events/ISummonEventPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;

/// The summon event's dungeon: its boss as a dark silhouette that plays its attacks, the tries left (free
/// ones first, then ones paid by watching an ad), the way in to the fight, and an auto-clear with the
/// player's ranking score that collects the score rewards at once. It opens the reward table, the dungeon
/// ranking and the loadouts, and counts down to the event's end.
class SummonEventContentDungeon : public Component, public ISummonEventPanel {
public:
    vantel::SummonEventContentType TargetContentType() const override {
        return vantel::SummonEventContentType::Dungeon;
    }
    int TargetSummonEventId() const override { return _targetSummonEventId; }
    void Show(int eventId, std::function<void()> onShown) override;
    void Hide() override;
    void OnReset() override {}

    void OnEnterBtnClick();
    void OnAutoClearBtnClick();
    void Close();

    bool IsFree() const { return isFree; }
    bool IsAd() const { return isAd; }
    int64_t MyScore() const { return myScore; }

    void Bind(Bindings& b) override;

private:
    Task<> AsyncShow(int eventId, std::function<void()> onShown);
    void WireOnce(std::function<void()> onShown);
    /// The boss in black, as the page shows it; false where no model can be shown.
    bool ShowBoss(const std::string& resName);
    void HideBoss();
    void ShowTries(int freeTryCount, int freeTryLimit, int adTryCount, int adTryLimit);
    /// A try is left while the event's pages run.
    bool HasTry() const;
    /// The entry and the auto-clear look on while they can be taken.
    void ShowWaysIn();
    /// Says why the dungeon cannot be taken, if it cannot.
    bool RefuseWithoutATry() const;
    /// Runs `onPassed` at once for a free try or under the ad pass, else after a watched ad.
    void PassAdGate(std::function<void()> onPassed);
    Task<> PreEnterRoutine();
    Task<> AsyncGetSummonEventDungeonClear(int eventId, int64_t score);
    Routine ShowRoutine();
    Routine TimerRoutine();

    Ref<Image> MonsterRawImage;
    Ref<UIButton> _buttonEnter;
    Ref<UIButton> _buttonAutoClear;
    Ref<Button> _buttonHelp;
    Ref<Button> _buttonReward;
    Ref<Button> _buttonRanking;
    Ref<Button> _buttonClose;
    Ref<Button> _buttonPreset;
    Ref<Text> _textTitle;
    Ref<Text> _textRemainTime;
    Ref<Node> _goFreeText;
    Ref<Node> _goAdImage;
    Ref<Text> _textCount;

    bool InitOnce = false;
    int _targetSummonEventId = 0;
    RoutineSlot showRoutine;
    RoutineSlot timerRoutine;
    bool isFree = false;
    bool isAd = false;
    int64_t myScore = 0;
    const Player::EventDungeon::EventDungeonCache* eventDungeonCache = nullptr;
};

}  // namespace ember
