#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "screens/soul/DemonPowerCard.h"

namespace ember {

class Button;
class Image;
class Text;

/// A soul's card as the expedition screens show it: marked while on an expedition, with its stamina gauge
/// and a button that takes it off.
class ViewExpeditionSoulSlot : public ViewSoulSlot {
public:
    ViewExpeditionSoulSlot& SetTextGauge(const std::string& text);
    ViewExpeditionSoulSlot& SetActiveExpedition(bool flag);
    ViewExpeditionSoulSlot& SetActiveGauge(bool flag);
    ViewExpeditionSoulSlot& SetActiveUnEquip(bool flag);
    /// A null action leaves the button without a handler.
    ViewExpeditionSoulSlot& SetOnClickUnEquip(std::function<void()> action);

    Image& ImageGauge() const { return *imageGauge; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textGauge;
    Ref<Node> _goExpedition;
    Ref<Node> _goGauge;
    Ref<Image> imageGauge;
    Ref<Node> _goUnEquip;
    Ref<Button> _buttonUnEquip;
};

/// One expedition slot of a gate: the main soul with its name and how long it has been out, its sub-souls,
/// or the plus of an empty slot. At the expedition's end it calls its screen back.
class ViewLabyrinthGateSoulSlot : public Component {
public:
    using Callback = std::function<void()>;

    ViewLabyrinthGateSoulSlot& SetOnClickSelectSoul(Callback action);
    ViewLabyrinthGateSoulSlot& SetTextName(const std::string& text);
    ViewLabyrinthGateSoulSlot& SetTextRemainTime(const std::string& text);
    ViewLabyrinthGateSoulSlot& SetActivePlus(bool flag);
    ViewLabyrinthGateSoulSlot& SetActiveSoulWrap(bool flag);
    ViewLabyrinthGateSoulSlot& SetActiveSubSoulWrap(bool flag);
    ViewLabyrinthGateSoulSlot& SetActiveOutLine(bool flag);
    ViewLabyrinthGateSoulSlot& SetActiveIcon(bool flag);
    ViewLabyrinthGateSoulSlot& SetActive(bool flag);
    /// Shows the time since `startTime` each second until `endTime`, then calls back once. A hidden slot or
    /// a passed end starts nothing and keeps its text.
    ViewLabyrinthGateSoulSlot& SetTimeRoutineToStartTime(DateTime startTime, DateTime endTime,
                                                         Callback callback);

    Image& ImageGrade() const { return *imageGrade; }
    Image& ImageIcon() const { return *imageIcon; }
    const std::vector<Ref<ViewExpeditionSoulSlot>>& ViewSoulSlots() const { return viewSoulSlots; }

    void Bind(Bindings& b) override;

private:
    Routine UpdateTime(DateTime startTime, DateTime endTime);

    Ref<Text> _textName;
    Ref<Text> _textRemainTime;
    Ref<Node> _goPlus;
    Ref<Node> _goSoulWrap;
    Ref<Node> _goSubSoulWrap;
    Ref<Node> _goOutLine;
    Ref<Button> _buttonSelectSoul;
    Ref<Image> imageGrade;
    Ref<Image> imageIcon;
    std::vector<Ref<ViewExpeditionSoulSlot>> viewSoulSlots;
    RoutineSlot _corUpdateTime;
    Callback _callback;
};

/// An item that a gate battle can use, with how many are held, or a cross when none can be.
class ViewLabyrinthUseItemSlot : public Component {
public:
    /// A null action leaves the button without a handler.
    ViewLabyrinthUseItemSlot& SetOnClickUseItem(std::function<void()> action);
    ViewLabyrinthUseItemSlot& SetTextCount(const std::string& text);
    ViewLabyrinthUseItemSlot& SetActiveXIcon(bool flag);
    ViewLabyrinthUseItemSlot& SetActive(bool flag);

    Image& ImageIcon() const { return *imageIcon; }

    void Bind(Bindings& b) override;

private:
    Ref<Text> _textCount;
    Ref<Node> _goXIcon;
    Ref<Button> _buttonUseItem;
    Ref<Image> imageIcon;
};

/// A soul slot of the labyrinth building: how long its soul has been exploring, or how long until a soul
/// may be sent again, with the marks of the main slot and of an empty one.
class ViewLobbyExplorationSoulSlot : public ViewSoulSlot {
public:
    using Callback = std::function<void()>;

    ViewLobbyExplorationSoulSlot& SetTextExplorationTime(const std::string& text);
    ViewLobbyExplorationSoulSlot& SetActiveMainMark(bool flag);
    ViewLobbyExplorationSoulSlot& SetActivePlusMark(bool flag);
    /// As the gate slot's, but the time text is emptied first.
    void SetTimeRoutineToStartTime(DateTime startTime, DateTime endTime, Callback callback);
    /// Counts down to `endTime` in the waiting line, then hides it and calls back once.
    void SetTimeRoutineToWaitingTime(DateTime endTime, Callback callback);
    void InitTime();
    void InitWaitingTime();

    void Bind(Bindings& b) override;

private:
    Routine UpdateTime(DateTime startTime, DateTime endTime);
    Routine UpdateWaitingTime(DateTime endTime);

    Ref<Text> _textExplorationTime;
    Ref<Node> _goMainMark;
    Ref<Node> _goPlusMark;
    Ref<Node> _goWaitingTime;
    Ref<Text> _textWaitingTime;
    RoutineSlot _corUpdateTime;
    RoutineSlot _corUpdateWaitingTime;
    Callback _callback;
    Callback _callbackWaitingTime;
};

/// One gate tile of the labyrinth's map: its counts and number, the portal in its server's colours, the
/// marks of the player's own expedition and defence, and the countdown of its barrier.
class ViewLabyrinthGateSlot : public Component {
public:
    using Callback = std::function<void()>;

    ViewLabyrinthGateSlot& SetTextDefenderCount(const std::string& text);
    ViewLabyrinthGateSlot& SetTextAttackerCount(const std::string& text);
    ViewLabyrinthGateSlot& SetTextServer(const std::string& text);
    ViewLabyrinthGateSlot& SetActiveGateWrap(bool flag);
    ViewLabyrinthGateSlot& SetActivePotalWrap(bool flag);
    ViewLabyrinthGateSlot& SetActiveTileBlock(bool flag);
    ViewLabyrinthGateSlot& SetActiveGateBlock(bool flag);
    ViewLabyrinthGateSlot& SetActiveOutLine(bool flag);
    ViewLabyrinthGateSlot& SetActiveSelectOutLine(bool flag);
    ViewLabyrinthGateSlot& SetActiveTimeWrap(bool flag);
    ViewLabyrinthGateSlot& SetActiveMax(bool flag);
    ViewLabyrinthGateSlot& SetActiveStateWrap(bool flag);
    ViewLabyrinthGateSlot& SetActiveExpeditionAni(bool flag);
    ViewLabyrinthGateSlot& SetActiveSoulIcon(bool flag);
    ViewLabyrinthGateSlot& SetActiveSoulIconEffect(bool flag);
    ViewLabyrinthGateSlot& SetActiveDefenseIconMask(bool flag);
    ViewLabyrinthGateSlot& SetActive(bool flag);
    /// A null action leaves the gate without a handler.
    ViewLabyrinthGateSlot& SetOnClickGate(Callback action);
    /// Counts the barrier down to `endTime`, then calls back once and hides the time. A hidden tile or a
    /// passed end leaves a countdown already running.
    ViewLabyrinthGateSlot& SetTimeRoutineToEndTime(DateTime endTime, Callback callback);

    /// The portal's four coloured layers, from the back.
    std::vector<Ref<Image>> PotalLayers() const;
    Image& ImageSoulIcon() const { return *imageSoulIcon; }
    Image& ImageSoulEffect() const { return *imageSoulEffect; }

    void Bind(Bindings& b) override;

private:
    Routine UpdateTime(DateTime endTime);

    Ref<Text> _textDefenderCount;
    Ref<Text> _textAttackerCount;
    Ref<Text> _textServer;
    Ref<Text> _textBarrierEndTime;
    Ref<Node> _goGateWrap;
    Ref<Node> _goPotalWrap;
    Ref<Node> _goTileBlock;
    Ref<Node> _goGateBlock;
    Ref<Node> _goOutLine;
    Ref<Node> _goSelectOutLine;
    Ref<Node> _goTimeWrap;
    Ref<Node> _goMax;
    Ref<Node> _goStateWrap;
    Ref<Node> _goExpeditionAni;
    Ref<Node> _goSoulIcon;
    Ref<Node> _goSoulIconEffect;
    Ref<Node> _goDefenseIconMask;
    Ref<Button> _buttonGate;
    Ref<Image> imagePotalLayer1;
    Ref<Image> imagePotalLayer2;
    Ref<Image> imagePotalLayer3;
    Ref<Image> imagePotalLayer4;
    Ref<Image> imagePotalLayer5;
    Ref<Image> imagePotalLayer6;
    Ref<Image> imageSoulIcon;
    Ref<Image> imageSoulEffect;
    RoutineSlot _corUpdateTime;
    Callback _callback;
};

}  // namespace ember
