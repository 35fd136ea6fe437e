#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Text;
class TextInput;
class UIItemSlot;

/// Chooses how many of an item to spend against a remaining amount, most often seconds. It spends nothing:
/// the chosen count goes to the caller, who sends the request.
class TimeItemCountPopup : public UIManagedPanel {
public:
    using OnUse = std::function<void(int)>;

    /// What the largest count is; never below 1, even with none held.
    int GetMaxCount() const;
    int CurrentCount() const { return _currentCount; }

    void RefreshUI(const std::string& text);
    void TryMinus();
    void TryPlus();
    void TryMin();
    void TryMax();
    void OnClickUse();

protected:
    void Fill(int itemId, int maxSeconds, TextId timeText, TextId maxTimeText, OnUse callback);
    /// The remaining amount is the time until `end`: the time left and the largest count follow the clock,
    /// and once it has run out there is nothing left to spend against, so the popup says `endedText` and
    /// closes.
    void CountDownTo(DateTime end, TextId endedText);
    void BindCount(Bindings& b, std::string_view timeName, std::string_view maxTimeName);
    void OnClose() override;
    /// In front again once a popup over it closed, as the store that a lack of items offers.
    void OnMaximize() override;
    /// The count held and the largest count it allows; the count typed stays within it.
    void Redraw() override;
    void HandToCaller();

    /// Asks before the count goes to the caller; nothing when there is nothing to ask with.
    virtual void Confirm() = 0;
    int ItemId() const { return _itemId; }

private:
    /// What one item removes; an item that names no amount, as the resurrection elixir, lifts the whole
    /// wait at once.
    double AmountPerItem() const;
    void SetCount(int count);
    void ShowStatusBar() const;
    Routine CountDown();
    /// Whole seconds until the end, rounded up, never below 0.
    int SecondsLeft() const;

    Ref<Text> timeText;
    Ref<Text> maxTimeText;
    Ref<UIItemSlot> _uIItemSlot;
    Ref<Text> _textCount;
    Ref<TextInput> _inputFieldCount;
    int _currentCount = 1;
    int _maxSeconds = 0;
    OnUse _callback;
    int _itemId = 0;
    TextId _timeLocalizeKey;
    TextId _maxTimeLocalizeKey;
    std::optional<DateTime> _endsAt;
    TextId _endedText;
    RoutineSlot countDown;
};

/// Any item that the caller names, such as the labyrinth's elixir or the expedition's stamina item.
class UIUseTimeItemPopup : public TimeItemCountPopup {
public:
    void Open(int itemId, int maxSeconds, TextId timeLocalizeKey, TextId maxTimeLocalizeKey, OnUse callback);
    /// For a wait that ends at `end`: it counts down, and says `endedText` and closes once the wait is over.
    void OpenUntil(int itemId, DateTime end, TextId timeLocalizeKey, TextId maxTimeLocalizeKey,
                   TextId endedText, OnUse callback);

    void Bind(Bindings& b) override;

private:
    void Confirm() override;

    Ref<Text> _textTitle;
};

/// The speed-up tickets of a build, an upgrade or a research.
class UIUseSpeedUpTicketPopup : public TimeItemCountPopup {
public:
    void Open(int maxSpeedUpSeconds, OnUse callback);

    void Bind(Bindings& b) override;

private:
    void Confirm() override;
};

}  // namespace ember
