/*
 * Shows three ways to donate to the guild, one by advert and two paid, and carries a donation
 * through to its rewards. Each row is drawn from the guild's donation steps, gathered by GroupOf
 * under the row's cost id. A press goes through OnClickDonation to the advert, or to an optional
 * question and a balance check, and both ways meet in AsyncDonation. Items are spent and rewards
 * granted only after the server accepts. The confirm popup at the end adds a checkbox that
 * silences the question for one currency.
 */
#include "screens/guild/UIGuildDonationPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/events/EventLogRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "screens/guild/UIGuildPanel.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "sdk/cloud/guild/GuildRaidRecords.h"
#include "services/ads/AdsManager.h"
#include "session/QXVantelManager.h"
#include "session/guild/GuildCalls.h"
#include "tables/TableManager.h"
#include "tables/rows/ItemRows.h"
#include "tables/shared/MissionPassMissionType.h"
#include "tables/wording/LackOfResource.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId AD_TITLE_TEXT{21544};
constexpr TextId BLUE_GEM_TITLE_TEXT{21545};
constexpr TextId RED_GEM_TITLE_TEXT{21546};
constexpr TextId DONATIONS_LEFT_TEXT{21547};
constexpr TextId NONE_LEFT_TEXT{12015};
constexpr TextId CONFIRM_QUESTION{12148};
constexpr TextId REWARD_TEXT{12022};
constexpr TextId REFUSED_TEXT{11375};
constexpr int AD_COST_ID = 0;
constexpr int BLUE_GEM_COST_ID = 101;
constexpr int RED_GEM_COST_ID = 102;
// Positions in the bound slot list, which must hold at least three rows in this order.
constexpr size_t AD_ROW = 0;
constexpr size_t BLUE_GEM_ROW = 1;
constexpr size_t RED_GEM_ROW = 2;
constexpr const char* LEFT_OF_TOTAL = "{0} {1:N0}/{2:N0}";
constexpr const char* PRICE_FORMAT = "{0:N0}";
constexpr const char* COST_NAME = "<color=#61d78a>{0}</color>";
constexpr int SKIP_DAYS = 7;

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(ViewGuildDonationSlot);

void ViewGuildDonationSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textTitle", _textTitle);
    b("_textDonation", _textDonation);
    b("_textPrice", _textPrice);
    b("_buttonCollective", _buttonCollective);
    b("_goCollective", _goCollective);
    b("_goAD", _goAD);
    b("_goCurrency", _goCurrency);
    b("_goCheck", _goCheck);
    b("ImageCostIcon", ImageCostIcon);
    b("UIButtonDonation", UIButtonDonation);
    b("UIItemSlots", UIItemSlots);
}

// The setters return the row itself, so that a drawing method can chain them.
ViewGuildDonationSlot& ViewGuildDonationSlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

ViewGuildDonationSlot& ViewGuildDonationSlot::SetTextDonation(const std::string& text) {
    _textDonation->SetText(text);
    return *this;
}

ViewGuildDonationSlot& ViewGuildDonationSlot::SetTextPrice(const std::string& text) {
    _textPrice->SetText(text);
    return *this;
}

ViewGuildDonationSlot& ViewGuildDonationSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

// Each redraw sets the action again, hence a replacement and not a further listener. The advert
// row passes an empty action.
ViewGuildDonationSlot& ViewGuildDonationSlot::SetOnClickCollective(std::function<void()> action) {
    _buttonCollective->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewGuildDonationSlot& ViewGuildDonationSlot::SetActiveCollective(bool active) {
    _goCollective->SetActive(active);
    return *this;
}

ViewGuildDonationSlot& ViewGuildDonationSlot::SetActiveAD(bool active) {
    _goAD->SetActive(active);
    return *this;
}

ViewGuildDonationSlot& ViewGuildDonationSlot::SetActiveCurrency(bool active) {
    _goCurrency->SetActive(active);
    return *this;
}

ViewGuildDonationSlot& ViewGuildDonationSlot::SetActiveCheck(bool active) {
    _goCheck->SetActive(active);
    return *this;
}

REGISTER_COMPONENT(UIGuildDonationPopup);

void UIGuildDonationPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewGuildDonationSlots", _viewGuildDonationSlots);
}

void UIGuildDonationPopup::OnOpen() {
    RefreshUI();
}

// Gathers the steps of one cost. If steps of 100, 200 and 300 exist and the first is done, pending
// holds two, batchCost is 500 and current is the step of 200. Without a status map or an entry for
// the cost, the group stays empty and its row reads 0/0.
UIGuildDonationPopup::Group UIGuildDonationPopup::GroupOf(int costId) {
    Group group;
    const auto map = QXVantelManager::Instance().Of<GuildCalls>().CurrentDonationStatusMap();
    if (!map) {
        return group;
    }
    if (const auto steps = map->find(costId); steps != map->end()) {
        group.steps = steps->second;
    }
    // The pointers are taken from the group's own steps, after these have been assigned, so they
    // are valid only while those steps are.
    for (const vantel::DonationStatusDto& step : group.steps) {
        if (!step.hasDonated) {
            group.pending.push_back(&step);
            group.batchCost += step.costValue;
        }
    }
    if (!group.pending.empty()) {
        group.current = group.pending.front();
    } else if (!group.steps.empty()) {
        group.current = &group.steps.back();
    }
    return group;
}

void UIGuildDonationPopup::RefreshUI() {
    DrawAdRow(*_viewGuildDonationSlots.at(AD_ROW));
    DrawPaidRow(*_viewGuildDonationSlots.at(BLUE_GEM_ROW), BLUE_GEM_COST_ID, BLUE_GEM_TITLE_TEXT,
                User().Flags().IsGuildDonationBluegemBatch());
    DrawPaidRow(*_viewGuildDonationSlots.at(RED_GEM_ROW), RED_GEM_COST_ID, RED_GEM_TITLE_TEXT,
                User().Flags().IsGuildDonationRedgemBatch());
}

/// Every row counts what is left of its steps; the advertised one too, so that none stands without its count.
std::string UIGuildDonationPopup::LeftOfTotal(const Group& group) {
    return Format(LEFT_OF_TOTAL, Localization::Dev(DONATIONS_LEFT_TEXT), group.pending.size(),
                  group.steps.size());
}

// The advert row has no price and no batch choice, so it always deals with the current step alone.
void UIGuildDonationPopup::DrawAdRow(ViewGuildDonationSlot& row) {
    const Group group = GroupOf(AD_COST_ID);
    row.SetTextTitle(Localization::Dev(AD_TITLE_TEXT))
        .SetActiveAD(true)
        .SetActiveCollective(false)
        .SetActiveCurrency(false)
        .SetTextPrice("")
        .SetTextDonation(LeftOfTotal(group))
        .SetOnClickCollective(nullptr)
        .SetActive(true);
    row.UIButtonDonation->DoClick(!group.pending.empty());
    // Copied out of the group, because the click handler outlives this method while the group's
    // pointers do not.
    const std::optional<vantel::DonationStatusDto> current =
        group.current ? std::optional(*group.current) : std::nullopt;
    row.UIButtonDonation->TargetButton()->ReplaceOnClick(this, [this, current, left = group.pending.size()] {
        // The handler carries the count from the time of drawing and refuses by itself when
        // nothing was left.
        if (left < 1 || !current) {
            UINoticeManager::ShowDefaultNotice(NONE_LEFT_TEXT);
            return;
        }
        OnClickDonation(true, false, *current);
    });
    ShowRewards(row,
                group.current ? std::vector{group.current} : std::vector<const vantel::DonationStatusDto*>{});
}

// With the batch box ticked, price and rewards cover all pending steps; otherwise only the current
// one.
void UIGuildDonationPopup::DrawPaidRow(ViewGuildDonationSlot& row, int costId, TextId title, bool isBatch) {
    const Group group = GroupOf(costId);
    // A ticked box with nothing pending falls back to the last step, so the row shows that step's
    // price instead of 0. The tick itself stays visible.
    const bool batches = isBatch && !group.pending.empty();
    const int price = batches ? group.batchCost : (group.current ? group.current->costValue : 0);
    row.SetTextTitle(Localization::Dev(title))
        .SetActiveAD(false)
        .SetActiveCollective(true)
        .SetActiveCurrency(true)
        .SetTextPrice(Format(PRICE_FORMAT, price))
        .SetTextDonation(LeftOfTotal(group))
        .SetActiveCheck(isBatch)
        .SetOnClickCollective(Callback(this,
                                       [this, costId] {
                                           // The flag has to change before the redraw, which reads
                                           // it for the tick, the price and the rewards.
                                           FlipBatch(costId);
                                           RefreshUI();
                                       }))
        .SetActive(true);
    row.UIButtonDonation->DoClick(!group.pending.empty());
    const std::optional<vantel::DonationStatusDto> current =
        group.current ? std::optional(*group.current) : std::nullopt;
    row.UIButtonDonation->TargetButton()->ReplaceOnClick(
        this, [this, current, isBatch, left = group.pending.size()] {
            // Once this test is passed something was pending at the drawing, so the plain isBatch
            // handed on matches the batch price shown.
            if (left < 1 || !current) {
                UINoticeManager::ShowDefaultNotice(NONE_LEFT_TEXT);
                return;
            }
            OnClickDonation(false, isBatch, *current);
        });
    // Every step of the row is paid with the row's own item.
    if (const ItemInfoData* item = TableManager::ItemInfoTable().TryGetValue(costId)) {
        ResourceManager::SetSprite(row.ImageCostIcon, ResourceType::ATLAS_PUBLIC, item->ResName);
    }
    ShowRewards(row, batches ? group.pending
                             : (group.current ? std::vector{group.current}
                                              : std::vector<const vantel::DonationStatusDto*>{}));
}

// Every id other than the blue gem's flips the red gem's flag, so a further paid row would need a
// branch of its own.
void UIGuildDonationPopup::FlipBatch(int costId) {
    FlagRules& flags = User().Flags();
    if (costId == BLUE_GEM_COST_ID) {
        flags.SetIsGuildDonationBluegemBatch(!flags.IsGuildDonationBluegemBatch());
    } else {
        flags.SetIsGuildDonationRedgemBatch(!flags.IsGuildDonationRedgemBatch());
    }
}

/// The rewards of the steps, summed by item in the order each item first appears.
void UIGuildDonationPopup::ShowRewards(ViewGuildDonationSlot& row,
                                       const std::vector<const vantel::DonationStatusDto*>& steps) {
    // A list of pairs instead of a map, to keep the order. Steps that give item 7 ten times, item
    // 8 five times and item 7 twenty times end as 30 of item 7, then 5 of item 8.
    std::vector<std::pair<int64_t, int64_t>> sums;
    for (const vantel::DonationStatusDto* step : steps) {
        // Ids and values are parallel lists; an entry without its partner is passed over.
        for (size_t each = 0; each < step->rewardIds.size() && each < step->rewardValues.size(); ++each) {
            const auto same =
                std::ranges::find(sums, step->rewardIds[each], &std::pair<int64_t, int64_t>::first);
            if (same == sums.end()) {
                sums.emplace_back(step->rewardIds[each], step->rewardValues[each]);
            } else {
                same->second += step->rewardValues[each];
            }
        }
    }
    // Slots beyond the sums are hidden, and sums beyond the row's slots are not displayed.
    for (size_t slot = 0; slot < row.UIItemSlots.size(); ++slot) {
        UIItemSlot& item = *row.UIItemSlots[slot];
        item.GetNode().SetActive(slot < sums.size());
        if (slot < sums.size()) {
            const auto [id, count] = sums[slot];
            item.SetUI(id, Decimal(count), [id, count](UIItemSlot&) {
                GameExtensions::SetOnClickItemSlot(id, MailType::Normal, Decimal(count), 0);
            });
        }
    }
}

// Takes the step by value, since it travels on into callbacks that run after an advert or an
// answer.
void UIGuildDonationPopup::OnClickDonation(bool isAd, bool isBatch, vantel::DonationStatusDto donationData) {
    if (isAd) {
        DonateByAd(std::move(donationData));
        return;
    }
    // A currency without an item row could not be named in the question, so the press ends here
    // without a notice.
    if (!TableManager::ItemInfoTable().TryGetValue(donationData.costId)) {
        return;
    }
    // Gathered again at the press, so a batch's amount and count follow the present state and not
    // the drawing. With 200 and 300 pending, a batch gives amount 500 and count 2, a single
    // donation 200 and 1.
    const Group group = GroupOf(donationData.costId);
    const int amount = isBatch ? group.batchCost : donationData.costValue;
    const int count = isBatch ? static_cast<int>(group.pending.size()) : 1;
    // The flag is kept per currency: silencing one paid row leaves the question in place for the
    // other.
    if (!User().Flags().GetNeedGuildDonationConfirmPopUp(donationData.costId)) {
        DonatePaid(donationData, isBatch, amount, count);
        return;
    }
    const std::string message = Localization::Dev(
        CONFIRM_QUESTION, Format(COST_NAME, CommonUI::GetItemName(donationData.costId)), amount);
    UIGuildDonationConfirmPopup::Open(
        message, donationData.costId, BtnType::TWO_BTN, nullptr,
        Callback(this, [this, donationData, isBatch, amount,
                        count] { DonatePaid(donationData, isBatch, amount, count); }),
        nullptr, false);
}

// The balance is checked after the question, so what the player holds at the time of agreeing
// decides.
void UIGuildDonationPopup::DonatePaid(vantel::DonationStatusDto step, bool isBatch, int amount, int count) {
    if (!User().Items().CheckItemEnough(step.costId, Decimal(amount))) {
        CommonUI::ShowLackOfResourceNotice(step.costId);
        return;
    }
    AsyncDonation(false, step.costType, step.costId, amount, isBatch, count);
}

// One callback serves both ways in, so an active ad pass donates exactly as a watched advert does.
void UIGuildDonationPopup::DonateByAd(vantel::DonationStatusDto step) {
    std::function<void()> donate = Callback(
        this, [this, step] { AsyncDonation(true, step.costType, step.costId, step.costValue, false, 1); });
    if (User().Buffs().IsAdPassActivated()) {
        donate();
        return;
    }
    AdsManager::Instance().ShowAd(
        Callback(this,
                 [donate](AdNetworkErrorType error, const std::string& message) mutable {
                     // An advert that ends with an error shows its message, and no donation is
                     // sent.
                     if (error != AdNetworkErrorType::NONE) {
                         UINoticeManager::ShowDefaultNotice(message);
                         return;
                     }
                     donate();
                 }),
        /*isForce=*/false, LogAdType::guildDonation);
}

// The server receives the cost's type and id and the batch mark, not the amount. The amount serves
// only for the local spending and must therefore match the steps the server will count.
Task<> UIGuildDonationPopup::AsyncDonation(bool isAd, int costType, int costId, int costValue, bool isBatch,
                                           int count) {
    // Held until the method ends, including the refresh of the guild, so no second donation can be
    // started from rows that are out of date.
    const InputLock lock(true);
    GuildCalls& guild = QXVantelManager::Instance().Of<GuildCalls>();
    const vantel::ResponseDonationDto answer =
        co_await guild.AsyncDonation(costType, costId, isBatch ? 1 : 0);
    if (answer.IsSuccess()) {
        // An advert costs no item, whatever value its step carries.
        if (!isAd) {
            User().Items().UseItem(costId, Decimal(costValue), LogSourceType::donation_guild);
        }
        OnRewardResult(answer);
        // A batch counts as many donations as it had pending steps.
        User().EventLogs().AddNewUserEventQuestData(vantel::MissionPassMissionType::GuildDonation, count);
    } else {
        // Nothing was spent: the step was made elsewhere, or the player is no longer in the guild.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    // The rows follow the guild's new state once the server's answer has been read.
    if (const Ref<UIGuildPanel> panel = UIManagedPanel::Get<UIGuildPanel>()) {
        panel->SetUI(GuildTabType::INFO);
    } else {
        // Without the guild panel to trigger it, the guild's state is fetched here directly.
        co_await guild.AsyncGetMyGuildInfo();
    }
}

// Grants what the server's answer lists, not the rewards drawn in the row, and stops at the
// shorter of the two lists.
void UIGuildDonationPopup::OnRewardResult(const vantel::ResponseDonationDto& donationDto) {
    ItemRules& items = User().Items();
    for (size_t each = 0; each < donationDto.rewardIds.size() && each < donationDto.rewardValues.size();
         ++each) {
        const int64_t id = donationDto.rewardIds[each];
        const Decimal count(donationDto.rewardValues[each]);
        UINoticeManager::ShowItemNotice(id, count, Localization::Dev(REWARD_TEXT));
        items.AddItemCount(id, count, LogSourceType::donation_guild);
    }
}

REGISTER_COMPONENT(UIGuildDonationConfirmPopup);

void UIGuildDonationConfirmPopup::Bind(Bindings& b) {
    UIConfirmPopup::Bind(b);
    b("_goCheck", _goCheck);
    b.Handler("OnClickCheck", &UIGuildDonationConfirmPopup::OnClickCheck);
}

// The popup is filled before it is pushed. If it cannot be found nothing opens, and none of the
// callbacks runs.
void UIGuildDonationConfirmPopup::Open(const std::string& message, int64_t itemId, BtnType type,
                                       std::function<void()> onCenterClick, std::function<void()> onLeftClick,
                                       std::function<void()> onRightClick, bool holdOnce) {
    if (Ref<UIGuildDonationConfirmPopup> popup = UIManagedPanel::Get<UIGuildDonationConfirmPopup>()) {
        popup->Show(message, itemId, type,
                    {.onOkClick = std::move(onCenterClick),
                     .onLeftClick = std::move(onLeftClick),
                     .onRightClick = std::move(onRightClick),
                     .holdOnce = holdOnce});
        PushPanel(*popup);
    }
}

// The popup is reused, so the item and the tick are set anew; a box ticked for an earlier question
// does not carry over.
void UIGuildDonationConfirmPopup::Show(const std::string& message, int64_t newItemId, BtnType type,
                                       const ConfirmAnswers& answers) {
    itemId = newItemId;
    _isCheck = false;
    _goCheck->SetActive(false);
    // A copy, as the answers come in as const and the left one may be replaced.
    ConfirmAnswers wrapped = answers;
    // Only the agreeing left button of the two-button form is wrapped. Ticking the box and then
    // declining saves nothing.
    if (type == BtnType::TWO_BTN) {
        wrapped.onLeftClick = Callback(this, [this, action = answers.onLeftClick] {
            if (action) {
                action();
            }
            // A ticked box silences the question for this currency for a week.
            if (_isCheck) {
                const int64_t until = TimeManager::ServerTimeTick() + TimeSpan::FromDays(SKIP_DAYS).Ticks();
                User().Flags().SaveNeedGuildDonationConfirmPopUpTime(itemId, until);
            }
        });
    }
    SetUI(message, type, wrapped);
}

void UIGuildDonationConfirmPopup::OnClickCheck() {
    _isCheck = !_isCheck;
    _goCheck->SetActive(_isCheck);
}

}  // namespace ember
