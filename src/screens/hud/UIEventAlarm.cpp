/*
 * Fills a row of icons, one for each event type, that show which passes and buffs are running and
 * for how long. UIEventAlarm hands each icon its type and a tap callback; the icon then asks the
 * player's rules whether its event runs, hides or shows itself, and reads the time left again each
 * second until it ends. A tap comes back through OnAlarmClick, which may open the buff popup.
 */
#include "screens/hud/UIEventAlarm.h"

#include "core/resources/ResourceManager.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/vip/Vip.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/store/StoreRules.h"
#include "screens/hud/MainEntries.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "ui/controls/UIShortCutBtnBase.h"

namespace ember {

namespace {

using enum EventAlarmType;

constexpr double COUNTDOWN_SECONDS = 1;

struct BuffAlarm {
    EventAlarmType type;
    BuffEffectType buff;
    std::string_view sprite;
};

// Links an alarm to the buff whose time it shows and to its sprite. A type that is neither here
// nor handled by name in the switches has no time left, and its icon stays hidden.
constexpr BuffAlarm BUFF_ALARMS[] = {
    {POTION_GOLD_BUFF, BuffEffectType::POTION_GOLD_AMOUNT_UP, "ui_icon_misc_potion_1"},
    {POTION_EXP_BUFF, BuffEffectType::POTION_EXP_UP, "ui_icon_misc_potion_2"},
    {POTION_ITEM_BUFF, BuffEffectType::POTION_ITEM_CHANCE_UP, "ui_icon_misc_potion_7"},
    {AD_GOLD_BUFF, BuffEffectType::AD_GOLD_AMOUNT_UP, "ui_icon_misc_potion_6"},
    {AD_EXP_BUFF, BuffEffectType::AD_EXP_UP, "ui_icon_misc_potion_5"},
    {NEWBIE_EXP_BUFF, BuffEffectType::NEWBIE_EXP_UP, "ui_icon_misc_potion_5"},
    {NEWBIE_GOLD_BUFF, BuffEffectType::NEWBIE_GOLD_AMOUNT_UP, "ui_icon_misc_potion_6"},
    {NEW_SERVER_EXP_BUFF, BuffEffectType::NEW_SERVER_EXP_AMOUNT_UP, "ui_icon_misc_potion_5"},
    {NEW_SERVER_GOLD_BUFF, BuffEffectType::NEW_SERVER_GOLD_AMOUNT_UP, "ui_icon_misc_potion_6"},
};

// Null for a type that is not in the table, which both callers check.
const BuffAlarm* FindBuffAlarm(EventAlarmType type) {
    for (const BuffAlarm& alarm : BUFF_ALARMS) {
        if (alarm.type == type) {
            return &alarm;
        }
    }
    return nullptr;
}

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UIEventAlarmIcon);
REGISTER_COMPONENT(UIEventAlarm);

std::string UIEventAlarmIcon::FormatTimeLeft(int64_t remainTicks) {
    if (remainTicks >= ENDLESS_TICKS) {
        return "-";
    }
    // One unit alone: in Korean and Chinese two units are too wide for the icon and shrink out of reading.
    return CommonUI::GetRemainTimeBeyondUnitText(TimeSpan(remainTicks));
}

// The ad pass and VIP count as endless here whether or not the player has them. Countdown
// therefore does not end their icons; they are hidden by Refresh, when the alarm is next set or
// redrawn.
int64_t UIEventAlarmIcon::RemainTicks(EventAlarmType type) {
    switch (type) {
        case AD_PASS:
        case VIP_BUFF:
            return ENDLESS_TICKS;
        case MONTHLY_PASS:
            return User().Store().GetMonthlyPassRemainTime();
        case HOT_TIME:
            return User().HotTime().GetRemainHottimeTick();
        default:
            break;
    }
    const BuffAlarm* alarm = FindBuffAlarm(type);
    return alarm ? User().Buffs().GetBuffEffectRemainTime(alarm->buff) : 0;
}

void UIEventAlarmIcon::Bind(Bindings& b) {
    b("IconImage", IconImage);
    b("TimeText", TimeText);
    b.Handler("OnAlarmBtnClick", &UIEventAlarmIcon::OnAlarmBtnClick);
}

void UIEventAlarmIcon::SetUI(EventAlarmType type, ClickHandler handler) {
    curType = type;
    onClick = std::move(handler);
    // The type and this flag must be set before the refresh below: showing the icon can run
    // OnEnable, which starts a countdown for curType only when the flag is set.
    hasType = true;
    switch (type) {
        case AD_PASS:
            RefreshAdPassUI();
            break;
        case MONTHLY_PASS:
            RefreshMonthlyPassUI();
            break;
        case VIP_BUFF:
            RefreshVipUI();
            break;
        case HOT_TIME:
            RefreshHotTimeUI();
            break;
        default:
            RefreshBuffEffectUI();
            break;
    }
}

void UIEventAlarmIcon::OnAlarmBtnClick() {
    if (onClick) {
        onClick(curType);
    }
}

void UIEventAlarmIcon::RefreshAdPassUI() {
    Refresh(User().Buffs().IsAdPassActivated(), "ui_icon_hourglass");
}

void UIEventAlarmIcon::RefreshMonthlyPassUI() {
    // The limit of one tick matches Countdown, which ends an icon with less than that.
    Refresh(User().Store().GetMonthlyPassRemainTime() >= 1, "ui_torchlight");
}

void UIEventAlarmIcon::RefreshVipUI() {
    Refresh(Player::Vip::HasAnyVip(), Player::Vip::GetVipSprite(), ResourceType::ATLAS_VIP);
}

void UIEventAlarmIcon::RefreshBuffEffectUI() {
    const BuffAlarm* alarm = FindBuffAlarm(curType);
    // The null check comes first. Without a table row Refresh hides the icon and returns before it
    // uses the sprite.
    Refresh(alarm && User().Buffs().GetBuffEffectRemainTime(alarm->buff) >= 1, alarm ? alarm->sprite : "");
}

void UIEventAlarmIcon::RefreshHotTimeUI() {
    Refresh(User().HotTime().GetRemainHottimeTick() >= 1, "ui_icon_hottime");
}

void UIEventAlarmIcon::OnEnable() {
    // Until the first SetUI no event has been chosen, so there is no time to count.
    if (hasType) {
        RestartRoutine(timerRoutine, Countdown());
    }
}

void UIEventAlarmIcon::Refresh(bool isRunning, std::string_view sprite, ResourceType atlas) {
    if (!isRunning) {
        SetActive(false);
        return;
    }
    // An icon that comes into view starts its countdown as it is enabled, and a hidden one when it is shown.
    const bool wasShown = IsActiveAndEnabled();
    SetActive(true);
    ResourceManager::SetSprite(IconImage, atlas, sprite);
    // An icon already in view gets no OnEnable, so its countdown is restarted here; the new type's
    // time then shows at once, not at the next tick of the old countdown.
    if (wasShown) {
        RestartRoutine(timerRoutine, Countdown());
    }
}

Routine UIEventAlarmIcon::Countdown() {
    while (true) {
        const int64_t remain = RemainTicks(curType);
        CommonUI::SetText(TimeText, FormatTimeLeft(remain));
        // Real time keeps the step at one second whatever the game speed. A reading of 0 is drawn
        // first and stays for this wait, and only then does the icon go.
        co_await WaitSecondsRealtime(COUNTDOWN_SECONDS);
        if (remain < 1) {
            SetActive(false);
            co_return;
        }
    }
}

void UIEventAlarm::Bind(Bindings& b) {
    b.Optional("_buffIcon", _buffIcon);
    b("IconList", IconList);
}

void UIEventAlarm::OnStart() {
    if (!_buffIcon) {
        return;
    }
    // The buff button waits, hidden, for the list of buffs to be built.
    _buffIcon->SetActive(EVENT_ALARM_TYPE_COUNT > 0 &&
                         MainEntries::SideButton(SideButtonType::BUFF_EFFECT_INFO));
    _buffIcon->SetOnClick(this, &UIEventAlarm::OpenBuffPopup);
}

void UIEventAlarm::SetUI(bool isShowBuffPopup) {
    showBuffPopup = isShowBuffPopup;
    isSetUp = true;
    RefreshUI();
}

void UIEventAlarm::Redraw() {
    // A redraw can come before SetUI has said whether a tap opens the popup; until then the row is
    // left alone.
    if (isSetUp) {
        RefreshUI();
    }
}

void UIEventAlarm::RefreshUI() {
    // The icons use the user manager without a check of their own, so nothing is refreshed before
    // it exists.
    if (!UserInfoManager::Find()) {
        return;
    }
    SetActive(true);
    for (size_t i = 0; i < IconList.size(); ++i) {
        // The position in the list is the event type, so the enum's order is the order of the
        // icons. With 12 icons and 10 types, the last two are hidden.
        if (static_cast<int>(i) < EVENT_ALARM_TYPE_COUNT) {
            IconList[i]->SetUI(static_cast<EventAlarmType>(i),
                               [this](EventAlarmType type) { OnAlarmClick(type); });
        } else {
            IconList[i]->SetActive(false);
        }
    }
}

// The type is not used: whichever alarm is tapped, the same popup opens.
void UIEventAlarm::OnAlarmClick(EventAlarmType) {
    if (showBuffPopup) {
        OpenBuffPopup();
    }
}

void UIEventAlarm::OpenBuffPopup() {
    // The entry may have no opener, and then the tap does nothing.
    if (const MainEntries::Opener& open = MainEntries::SideButton(SideButtonType::BUFF_EFFECT_INFO)) {
        open({});
    }
}

}  // namespace ember
