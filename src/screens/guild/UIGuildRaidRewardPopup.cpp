/*
 * Shows the waiting guild raid boxes in one row per kind and pays out what a tapped kind held.
 * Opening hides both rows, asks the server, then draws them from the records that GuildCalls
 * keeps; a refused opening closes the popup. A tap sends the receive call, rereads the boxes
 * whatever the answer was, and on success merges the rewards, credits them, refreshes the red dots
 * and pushes the result grid. The popup keeps no counts of its own, so a redraw needs no server
 * call.
 */
#include "screens/guild/UIGuildRaidRewardPopup.h"

#include <vector>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/items/ItemRules.h"
#include "screens/guild/UIGuildBossRaidPanel.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/results/UIBulkUpgradeResultPopup.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/values/DropItemData.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using vantel::GuildRaidBoxType;

constexpr TextId NORMAL_BOX_TEXT{12082};
constexpr TextId UNCOMMON_BOX_TEXT{12083};
constexpr TextId BOXES_WAITING_TEXT{12084};
constexpr TextId NO_BOX_TEXT{12085};
constexpr TextId NOTHING_TO_OPEN_TEXT{12086};
constexpr TextId TODAY_COUNT_TEXT{12159};
constexpr TextId RESULT_DESC_TEXT{12114};
constexpr TextId RESULT_TITLE_TEXT{12115};
constexpr TextId HELP_TEXT{12166};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId REFUSED_TEXT{11375};
constexpr float RESULT_DELAY_SECONDS = 0.1f;
constexpr const char* GROUPED = "{0:N0}";
constexpr const char* NORMAL_BOX_SPRITE = "guild_raid_box_normal";
constexpr const char* UNCOMMON_BOX_SPRITE = "guild_raid_box_uncommon";

GuildCalls& Guild() {
    return QXVantelManager::Instance().Of<GuildCalls>();
}

// Without a guild record the id falls back to the one the session manager holds, so both server
// calls below have an id to send.
int MyGuildId() {
    const std::optional<vantel::GuildUnitDto>& guild = Guild().MyGuildDto();
    return guild ? guild->id : QXVantelManager::Instance().GuildId();
}

/// The count of the boxes of that kind that the last read listed; none when it listed none.
std::optional<int> WaitingBoxes(GuildRaidBoxType kind) {
    // Holding the shared pointer here keeps this map alive until the lookup is done, even if the
    // stored one is replaced.
    const std::shared_ptr<const GuildCalls::RaidRewardBoxMap> boxes = Guild().GuildRaidRwardBoxMap();
    if (!boxes) {
        return std::nullopt;
    }
    const auto box = boxes->find(kind);
    // A listed kind with a count of 0 comes back as 0, not as none, so its row gets the waiting
    // text with a 0 instead of NO_BOX_TEXT.
    return box == boxes->end() ? std::nullopt : std::optional<int>(box->second.count);
}

}  // namespace

REGISTER_COMPONENT(ViewGuildRaidRewardBoxSlot);

void ViewGuildRaidRewardBoxSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_imageBox", _imageBox);
    b("_textName", _textName);
    b("_textAmount", _textAmount);
    b("_textTodayCount", _textTodayCount);
    b("_buttonReward", _buttonReward);
    // Public and without a setter, because SetBoxRow calls it directly on the row.
    b("UIButtonReward", UIButtonReward);
}

ViewGuildRaidRewardBoxSlot& ViewGuildRaidRewardBoxSlot::SetImageBox(const std::string& spriteName) {
    ResourceManager::SetSprite(_imageBox, ResourceType::ATLAS_PUBLIC, spriteName);
    return *this;
}

ViewGuildRaidRewardBoxSlot& ViewGuildRaidRewardBoxSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewGuildRaidRewardBoxSlot& ViewGuildRaidRewardBoxSlot::SetTextAmount(const std::string& text) {
    _textAmount->SetText(text);
    return *this;
}

ViewGuildRaidRewardBoxSlot& ViewGuildRaidRewardBoxSlot::SetTextTodayCount(const std::string& text) {
    _textTodayCount->SetText(text);
    return *this;
}

ViewGuildRaidRewardBoxSlot& ViewGuildRaidRewardBoxSlot::SetOnClickReward(std::function<void()> action) {
    // Replaced, not added: SetBoxRow sets the action on every draw, and stacked actions would send
    // several receive calls for one tap.
    _buttonReward->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildRaidRewardBoxSlot& ViewGuildRaidRewardBoxSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

REGISTER_COMPONENT(UIGuildRaidRewardPopup);

void UIGuildRaidRewardPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewNormalGuildRaidRewardBoxSlot", _viewNormalGuildRaidRewardBoxSlot);
    b("_viewUncommonGuildRaidRewardBoxSlot", _viewUncommonGuildRaidRewardBoxSlot);
    b.Handler("OnClickHelp", &UIGuildRaidRewardPopup::OnClickHelp);
}

void UIGuildRaidRewardPopup::OnOpen() {
    RefreshUI();
    LoadBoxes();
}

// Waits for the first read and closes on a refusal. The popup may have left the view while the
// answer was on its way, hence the second test before closing.
Task<> UIGuildRaidRewardPopup::LoadBoxes() {
    const bool isHeard = co_await AsyncRefreshUI();
    if (!isHeard && ActiveInHierarchy()) {
        CloseWithAbove();
    }
}

void UIGuildRaidRewardPopup::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIGuildRaidRewardPopup::RefreshUI() {
    // Hidden rows also mean "not heard yet" to Redraw, so rows from an earlier opening neither
    // show nor get redrawn before the new answer.
    _viewNormalGuildRaidRewardBoxSlot->SetActive(false);
    _viewUncommonGuildRaidRewardBoxSlot->SetActive(false);
}

Task<bool> UIGuildRaidRewardPopup::AsyncRefreshUI() {
    // Held in the coroutine until it returns, so input stays locked while the answer is awaited.
    const InputLock lock(true);
    const vantel::ResponseGuildRaidReward answer = co_await Guild().AsyncGetRaidReward(MyGuildId());
    if (!answer.IsSuccess()) {
        // The boxes stay as last heard, and the next look asks again.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    // Runs after a refusal too, since it reads the stored records. The returned flag is what tells
    // LoadBoxes to close; AsyncReceive ignores it.
    SetBoxUI();
    co_return answer.IsSuccess();
}

void UIGuildRaidRewardPopup::Redraw() {
    // SetBoxUI shows both rows together, so the normal row's state answers for both.
    if (_viewNormalGuildRaidRewardBoxSlot->GetNode().ActiveSelf()) {
        SetBoxUI();
    }
}

void UIGuildRaidRewardPopup::SetBoxUI() {
    SetBoxRow(*_viewNormalGuildRaidRewardBoxSlot, GuildRaidBoxType::NormalBox,
              {NORMAL_BOX_TEXT, NORMAL_BOX_SPRITE});
    SetBoxRow(*_viewUncommonGuildRaidRewardBoxSlot, GuildRaidBoxType::UncommonBox,
              {UNCOMMON_BOX_TEXT, UNCOMMON_BOX_SPRITE});
}

void UIGuildRaidRewardPopup::SetBoxRow(ViewGuildRaidRewardBoxSlot& row, GuildRaidBoxType kind, BoxLook look) {
    const std::optional<int> waiting = WaitingBoxes(kind);
    // The amount text follows the listed count, while the button follows this separate test; the
    // two need not agree.
    const bool receivable = Guild().IsReceivableRaidBox(kind);
    // With no counters, or none for this kind, both stay 0 and the row shows the pair 0 and 0.
    int today = 0;
    int cap = 0;
    if (const auto counters = Guild().CurrentRewardBoxCountMap()) {
        if (const auto counter = counters->find(kind); counter != counters->end()) {
            today = counter->second.totalCount;
            cap = counter->second.maxCount;
        }
    }
    // The chain ends with SetActive(true), so a row appears already filled.
    row.SetImageBox(look.sprite)
        .SetTextName(Localization::Dev(look.name))
        .SetTextAmount(waiting ? Localization::Dev(BOXES_WAITING_TEXT, Format(GROUPED, *waiting))
                               : Localization::Dev(NO_BOX_TEXT))
        .SetTextTodayCount(Localization::Dev(TODAY_COUNT_TEXT, CountGauge::Pair(today, cap)))
        .SetOnClickReward([this, kind, receivable] {
            // The action keeps the value of receivable from this draw. A change in the records
            // reaches the button only through another draw, which is why AsyncReceive rereads the
            // boxes.
            if (receivable) {
                OnClickReceive(kind);
            } else {
                UINoticeManager::ShowDefaultNotice(NOTHING_TO_OPEN_TEXT);
            }
        })
        .SetActive(true);
    row.UIButtonReward->DoClick(receivable);
}

void UIGuildRaidRewardPopup::OnClickReceive(GuildRaidBoxType rewardId) {
    AsyncReceive(rewardId);
}

Task<> UIGuildRaidRewardPopup::AsyncReceive(GuildRaidBoxType rewardId) {
    // Covers both awaits below, so input stays locked from the tap until the rewards are handed
    // out. AsyncRefreshUI takes a further lock of its own inside this one.
    const InputLock lock(true);
    const vantel::ResponseGuildRaidRewardReceive answer =
        co_await Guild().AsyncRewardReceive(MyGuildId(), static_cast<int>(rewardId));
    // Comes before the test of the answer so that the rows are redrawn on a refusal as well. Its
    // own result is not needed: boxes already received are paid out even if this reread is
    // refused.
    co_await AsyncRefreshUI();
    if (!answer.IsSuccess()) {
        // The rows show what still waits; an empty result grid would read as boxes that held nothing.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    OnRewardResult(answer);
}

// Turns the received boxes into one entry per currency key, then uses that merged list both for
// crediting and for the result grid, so the two show the same totals.
void UIGuildRaidRewardPopup::OnRewardResult(const vantel::ResponseGuildRaidRewardReceive& answer) {
    std::vector<DropItemData> rewards;
    for (const vantel::GuildRaidRewardBoxUnitDto& box : answer.receivedRewards) {
        for (const vantel::GuildRaidRewardUnitDto& reward : box.rewardCurrencies) {
            // Entries keep the order in which their keys first appear. If one box holds 100 of key
            // 7 and another 50 of key 7, the first adds an entry of 100 and the second raises it
            // to 150.
            const auto same = std::ranges::find(rewards, reward.currencyKey, &DropItemData::ItemId);
            if (same == rewards.end()) {
                rewards.emplace_back(reward.currencyKey, Decimal(reward.currencyValue));
            } else {
                same->ItemCount += Decimal(reward.currencyValue);
            }
        }
    }
    ItemRules& items = UserInfoManager::Instance().Items();
    // Runs after the merge, so each key is credited once with its whole sum.
    for (const DropItemData& reward : rewards) {
        items.AddItemCount(reward.ItemId, reward.ItemCount, LogSourceType::guild_raid);
    }
    // AsyncReceive has reread the boxes by now, so the dots are set from what still waits. Either
    // panel may be absent, and is then skipped.
    if (const Ref<UIGuildBossRaidPanel> raidPanel = UIGuildBossRaidPanel::Find()) {
        raidPanel->SetRedDot();
    }
    if (const Ref<UIGuildPanel> guildPanel = UIManagedPanel::Get<UIGuildPanel>()) {
        guildPanel->SetRedDot();
    }
    // The rewards are credited by this point, so a grid that could not be pushed costs the player
    // only the display.
    if (Ref<UIBulkUpgradeResultPopup> result = PushPanel<UIBulkUpgradeResultPopup>()) {
        result->SetItemUI(rewards, Localization::Dev(RESULT_TITLE_TEXT), Localization::Dev(RESULT_DESC_TEXT),
                          RESULT_DELAY_SECONDS, true, true);
    }
}

}  // namespace ember
