#pragma once

#include <vector>

#include "player/models/event_dungeon/EventDungeon.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class UIItemSlot;
class UIReuseScrollView;

/// A reward tier of an event dungeon: the score it needs, and what it gives.
class UIEventDungeonRewardInfoPopupSlot : public Component {
public:
    void SetUI(const Player::EventDungeon::EventDungeonRewardByScoreCache& tier);

    void Bind(Bindings& b) override;

private:
    Ref<Text> TextCondition;
    std::vector<Ref<UIItemSlot>> ItemSlotList;
};

/// The reward tiers of an event dungeon, by score.
class UIEventDungeonRewardInfoPopup : public UIManagedPanel {
public:
    void Open(int eventId);

    const std::vector<Player::EventDungeon::EventDungeonRewardByScoreCache>& Caches() const {
        return _caches;
    }

    void Bind(Bindings& b) override;

protected:
    void OnCreate() override;
    void OnOpen() override;

private:
    void OnUpdateItem(int index, UIEventDungeonRewardInfoPopupSlot& row);
    int OnGetItemCount() const;

    Ref<UIReuseScrollView> _reuseScrollView;
    Ref<Button> _buttonClose;
    std::vector<Player::EventDungeon::EventDungeonRewardByScoreCache> _caches;
};

}  // namespace ember
