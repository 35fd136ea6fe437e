#pragma once

#include <functional>
#include <string>

#include "engine/async/Task.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Image;
class Text;
class UIButton;

/// One kind of the guild raid's reward boxes: how many wait, the guild's count of the day, and the button
/// that opens them all.
class ViewGuildRaidRewardBoxSlot : public Component {
public:
    ViewGuildRaidRewardBoxSlot& SetImageBox(const std::string& spriteName);
    ViewGuildRaidRewardBoxSlot& SetTextName(const std::string& text);
    ViewGuildRaidRewardBoxSlot& SetTextAmount(const std::string& text);
    ViewGuildRaidRewardBoxSlot& SetTextTodayCount(const std::string& text);
    ViewGuildRaidRewardBoxSlot& SetOnClickReward(std::function<void()> action);
    ViewGuildRaidRewardBoxSlot& SetActive(bool active);

    Ref<UIButton> UIButtonReward;

    void Bind(Bindings& b) override;

private:
    Ref<Image> _imageBox;
    Ref<Text> _textName;
    Ref<Text> _textAmount;
    Ref<Text> _textTodayCount;
    Ref<Button> _buttonReward;
};

/// The guild raid's reward boxes that wait for the player, normal and uncommon, each kind opened whole with
/// one tap; what they held goes to the player and shows in the result grid. The boxes that it reads are the
/// guild's own, which the raid's red dots read too.
class UIGuildRaidRewardPopup : public UIManagedPanel {
public:
    /// Reloads the boxes from the server and draws both rows; false when the server refused.
    Task<bool> AsyncRefreshUI();
    void OnClickReceive(vantel::GuildRaidBoxType rewardId);

    void Bind(Bindings& b) override;

protected:
    void OnOpen() override;
    /// Once the boxes came, what waits of each kind and the guild's count of the day, from the guild's raid
    /// as the server last gave it.
    void Redraw() override;

private:
    void RefreshUI();
    /// The opening's look at the boxes: refused, it has none to show, so it says so and closes.
    Task<> LoadBoxes();
    void SetBoxUI();
    /// A kind's look: its name and its box.
    struct BoxLook {
        TextId name;
        const char* sprite;
    };

    void SetBoxRow(ViewGuildRaidRewardBoxSlot& row, vantel::GuildRaidBoxType kind, BoxLook look);
    Task<> AsyncReceive(vantel::GuildRaidBoxType rewardId);
    void OnRewardResult(const vantel::ResponseGuildRaidRewardReceive& answer);
    void OnClickHelp();

    Ref<ViewGuildRaidRewardBoxSlot> _viewNormalGuildRaidRewardBoxSlot;
    Ref<ViewGuildRaidRewardBoxSlot> _viewUncommonGuildRaidRewardBoxSlot;
};

}  // namespace ember
