/*
 * Lists the bonuses that run for the player, one slot each, and draws the debuff icons of the
 * fighting screen. The popup's RefreshUI collects the running kinds, makes sure there are enough
 * slots, then fills and stacks them from the top down. Each slot takes its texts from the ROWS
 * table or from the VIP, pass and hot time branches, and runs its own timer for the time left.
 * EventAlarmType ties these together, as its number is the index into ROWS. UIDebuffIcon stands
 * apart and hands its clicks to a callback.
 */
#include "screens/ad_buffs/UIBuffEffectInfoPopup.h"

#include <cmath>

#include "core/log/DebugWrapper.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/ports/RewardModels.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/hot_time/HotTimeRules.h"
#include "player/rules/store/StoreRules.h"
#include "tables/ports/PassIcons.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/VipRows.h"
#include "tables/types/StatType.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/StatTexts.h"

namespace ember {
namespace {

using enum EventAlarmType;
using enum BuffEffectType;

constexpr TextId REMAIN_TEXT{10192};
constexpr TextId PASS_TIME_TEXT{10501};
constexpr TextId HOT_TIME_DESC{10487};
// The highest valid index into ROWS. A kind added to the end of the enum needs a new row and this
// bound moved to it, or its slot is refused as unknown.
constexpr int LAST_TYPE = static_cast<int>(NEW_SERVER_GOLD_BUFF);
constexpr double TIMER_SECONDS = 1;
constexpr double ONE_DECIMAL = 10;

/// What the list shows for a kind of bonus: the icon, the title, and the buff whose stat and time it shows.
struct AlarmRow {
    const char* icon;
    TextId title;
    // NONE marks a kind whose value and time do not come from a single buff, so code that reads
    // this field has to branch those kinds off first.
    BuffEffectType buff;
    StatType stat;
};

/// By `EventAlarmType`; the passes, VIP and hot time draw their own lines.
constexpr AlarmRow ROWS[] = {
    {"ui_icon_hourglass", TextId{9738}, NONE, StatType::NONE},
    {"ui_torchlight", TextId{10270}, NONE, StatType::NONE},
    {"", TextId{}, NONE, StatType::NONE},
    {"ui_icon_misc_potion_1", TextId{9850}, POTION_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP},
    {"ui_icon_misc_potion_2", TextId{10119}, POTION_EXP_UP, StatType::MOD_EXP_UP},
    {"ui_icon_misc_potion_7", TextId{9995}, POTION_ITEM_CHANCE_UP, StatType::DROP_ITEM_CHANCE_UP},
    {"ui_icon_misc_potion_6", TextId{10477}, AD_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP},
    {"ui_icon_misc_potion_5", TextId{10477}, AD_EXP_UP, StatType::MOD_EXP_UP},
    {"ui_icon_misc_potion_5", TextId{11363}, NEWBIE_EXP_UP, StatType::MOD_EXP_UP},
    {"ui_icon_misc_potion_6", TextId{11363}, NEWBIE_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP},
    {"ui_icon_hottime", TextId{9999}, NONE, StatType::NONE},
    {"ui_icon_misc_potion_5", TextId{12011}, NEW_SERVER_EXP_AMOUNT_UP, StatType::MOD_EXP_UP},
    {"ui_icon_misc_potion_6", TextId{12012}, NEW_SERVER_GOLD_AMOUNT_UP, StatType::GOLD_AMOUNT_UP},
};

constexpr TextId AD_PASS_DESC{10142};
constexpr TextId MONTHLY_PASS_DESC{10252};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

// Finds the list entry for a buff. A buff that is not named here gives nullopt, and RefreshUI then
// leaves it out even while it runs, so a new buff needs a case here besides its row.
std::optional<EventAlarmType> AlarmOfBuff(BuffEffectType buff) {
    switch (buff) {
        case POTION_GOLD_AMOUNT_UP:
            return POTION_GOLD_BUFF;
        case POTION_EXP_UP:
            return POTION_EXP_BUFF;
        case POTION_ITEM_CHANCE_UP:
            return POTION_ITEM_BUFF;
        case AD_GOLD_AMOUNT_UP:
            return AD_GOLD_BUFF;
        case AD_EXP_UP:
            return AD_EXP_BUFF;
        case NEWBIE_GOLD_AMOUNT_UP:
            return NEWBIE_GOLD_BUFF;
        case NEWBIE_EXP_UP:
            return NEWBIE_EXP_BUFF;
        case NEW_SERVER_GOLD_AMOUNT_UP:
            return NEW_SERVER_GOLD_BUFF;
        case NEW_SERVER_EXP_AMOUNT_UP:
            return NEW_SERVER_EXP_BUFF;
        default:
            return std::nullopt;
    }
}

double TruncatedToOneDecimal(double value) {
    // Cuts the further digits off and does not round: 12.39 becomes 123.9, then 123, then 12.3. A
    // negative value moves towards zero, so -12.39 gives -12.3.
    return std::trunc(value * ONE_DECIMAL) / ONE_DECIMAL;
}

/// The lines of the VIP level's buffs that the player's level reaches, one a line.
std::string VipLines(const vantel::VipData& vip) {
    const int level = User().Character().GetUserLevel();
    std::string lines;
    for (size_t i = 0; i < vip.buffIds.size(); ++i) {
        const auto* buff = SharedData().vipBuffData.Find(&vantel::VipBuffData::id, vip.buffIds[i]);
        // An id without a data row is passed over, and so is a buff above the player's level; a
        // minLevel equal to the level is enough.
        if (!buff || buff->minLevel > level) {
            continue;
        }
        // A buff without values is shown with 0, since front() on an empty list would be
        // undefined.
        const float value = buff->buffValues.empty() ? 0 : buff->buffValues.front();
        lines += Localization::Dev(buff->titleFormLmk, value);
        if (i + 1 < vip.buffIds.size()) {
            lines += "\n";
        }
    }
    return lines;
}

}  // namespace

REGISTER_COMPONENT(UIBuffEffectInfoPopupSlot);
REGISTER_COMPONENT(UIBuffEffectInfoPopup);
REGISTER_COMPONENT(UIDebuffIcon);

void UIBuffEffectInfoPopupSlot::Bind(Bindings& b) {
    b("BuffIconImage", BuffIconImage);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("RemainTimeText", RemainTimeText);
    b("rt", rt);
}

void UIBuffEffectInfoPopupSlot::SetUI(EventAlarmType type) {
    // Stored before the timer restarts, because TimerRoutine reads the kind from this field on
    // each pass.
    alarmType = type;
    SetTexts(type);
    // The height follows from the description, so it can be taken only after SetTexts. The popup
    // reads it again to place the next slot.
    rt->SetHeight(GetSlotHeight());
    // The new routine writes its line before its first wait, so a reused slot does not go on
    // showing the time of its former kind for up to a second.
    RestartRoutine(timerRoutine, TimerRoutine());
}

void UIBuffEffectInfoPopupSlot::SetTexts(EventAlarmType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index > LAST_TYPE) {
        DebugWrapper::LogErrorFormat("{0}이 정의되어있지 않아 버프 효과 ui 셋팅 불가", index);
        return;
    }
    // The range check above guards this access. Rows are found by position alone: POTION_EXP_BUFF
    // is 4 and takes the fifth row, so the order of ROWS must follow the enum.
    const AlarmRow& row = ROWS[index];
    // VIP leaves before the shared sprite call below, as its icon comes from another atlas and is
    // chosen by level.
    if (type == VIP_BUFF) {
        const int vipLevel = RewardModels::GetVipLevel();
        const auto* vip = SharedData().vipData.Find(&vantel::VipData::level, vipLevel);
        if (vipLevel > 0 && vip) {
            ResourceManager::SetSprite(BuffIconImage, ResourceType::ATLAS_VIP, GetVipSpriteByLevel(vipLevel));
            TitleText->SetText(Localization::Dev(vip->titleLmk));
            DescText->SetText(VipLines(*vip));
        }
        return;
    }
    ResourceManager::SetSprite(BuffIconImage, ResourceType::ATLAS_PUBLIC, row.icon);
    switch (type) {
        case AD_PASS:
            TitleText->SetText(Localization::Dev(row.title));
            DescText->SetText(Localization::Dev(AD_PASS_DESC));
            return;
        case MONTHLY_PASS:
            TitleText->SetText(Localization::Dev(row.title));
            DescText->SetText(Localization::Dev(MONTHLY_PASS_DESC));
            return;
        case HOT_TIME: {
            const HotTimeRules& hotTime = User().HotTime();
            TitleText->SetText(Localization::Dev(row.title, hotTime.GetHotTimeRankerName()));
            DescText->SetText(Localization::Dev(
                HOT_TIME_DESC,
                TruncatedToOneDecimal(hotTime.GetHottimeBuffStatValue(StatType::GOLD_AMOUNT_UP)),
                TruncatedToOneDecimal(hotTime.GetHottimeBuffStatValue(StatType::MOD_EXP_UP))));
            return;
        }
        // The remaining kinds each rest on a single buff, so the row supplies all they need: the
        // title, the buff for the value and the stat for its wording.
        default:
            TitleText->SetText(Localization::Dev(row.title));
            CommonUI::SetStatValueText(DescText, row.stat, BuffRules::GetBuffEffectValue(row.buff));
    }
}

std::string UIBuffEffectInfoPopupSlot::RemainTimeLine(EventAlarmType type) const {
    // A pass has no time to count down: it reads "Active", not "Active left".
    if (type == AD_PASS || type == MONTHLY_PASS || type == VIP_BUFF) {
        return Localization::Dev(PASS_TIME_TEXT);
    }
    return Localization::Dev(REMAIN_TEXT, RemainTimeOf(type));
}

std::string UIBuffEffectInfoPopupSlot::RemainTimeOf(EventAlarmType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index > LAST_TYPE) {
        DebugWrapper::LogErrorFormat("{0} 은 알 수 없는 타입", index);
        return {};
    }
    // Hot time keeps its own clock, and its row holds NONE as the buff, so it must be answered
    // before the buff lookup below.
    if (type == HOT_TIME) {
        return CommonUI::GetRemainTimeText(User().HotTime().GetRemainHottimeTick());
    }
    return CommonUI::GetRemainTimeText(User().Buffs().GetBuffEffectRemainTime(ROWS[index].buff));
}

Routine UIBuffEffectInfoPopupSlot::TimerRoutine() {
    // Loops until the slot is given a new kind and restarts it. It only rewrites the text: a bonus
    // that runs out keeps its row until the popup's next RefreshUI.
    while (true) {
        RemainTimeText->SetText(RemainTimeLine(alarmType));
        co_await WaitSecondsRealtime(TIMER_SECONDS);
    }
}

void UIBuffEffectInfoPopupSlot::SetPosition(float x, float y) {
    rt->SetAnchoredPosition({x, y});
}

float UIBuffEffectInfoPopupSlot::GetSlotHeight() const {
    // A description 60 high makes a slot of 201, the fixed 141 being for the rest of it. Text that
    // wraps to more lines makes the slot taller.
    return DescText->PreferredHeight() + BASE_HEIGHT;
}

void UIBuffEffectInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_goEmpty", _goEmpty);
    b("ContentsRt", ContentsRt);
    b("SlotList", SlotList);
}

void UIBuffEffectInfoPopup::RefreshUI() {
    // Nothing is sorted later, so the order of the calls below is the order on screen: passes,
    // VIP, the buffs in the order of BuffEffectType, and hot time last.
    sortedTypeList.clear();
    if (User().Buffs().IsAdPassActivated()) {
        sortedTypeList.push_back(AD_PASS);
    }
    if (User().Store().GetMonthlyPassRemainTime() > 0) {
        sortedTypeList.push_back(MONTHLY_PASS);
    }
    if (RewardModels::GetVipLevel() > 0) {
        sortedTypeList.push_back(VIP_BUFF);
    }
    // Static, so the list of enum values is built on the first call and kept for later ones.
    static const std::vector<BuffEffectType> effectTypes = EnumValues<BuffEffectType>();
    for (const BuffEffectType buff : effectTypes) {
        if (buff != NONE && User().Buffs().GetBuffEffectRemainTime(buff) > 0) {
            if (const std::optional<EventAlarmType> alarm = AlarmOfBuff(buff)) {
                sortedTypeList.push_back(*alarm);
            }
        }
    }
    if (User().HotTime().IsHottimeState()) {
        sortedTypeList.push_back(HOT_TIME);
    }

    // Must come before the loop, which walks the existing slots only; a kind beyond the last slot
    // would not be shown.
    EnsureSlots(sortedTypeList.size());
    float y = 0;
    for (size_t i = 0; i < SlotList.size(); ++i) {
        UIBuffEffectInfoPopupSlot& slot = *SlotList[i];
        const bool isShown = i < sortedTypeList.size();
        // Slots that are not needed are switched off and kept, so a longer list can use them
        // again.
        slot.GetNode().SetActive(isShown);
        if (isShown) {
            slot.SetUI(sortedTypeList[i]);
            // The offset is negative as the list grows downwards. Two slots of heights 200 and 180
            // with the gap of 15 land at 0 and -215 and leave y at 410, so the content height
            // includes a gap below the last slot.
            slot.SetPosition(0, -y);
            y += slot.GetSlotHeight() + SLOT_GAP;
        }
    }
    _goEmpty->SetActive(sortedTypeList.empty());
    ContentsRt->SetHeight(y);
}

void UIBuffEffectInfoPopup::EnsureSlots(size_t count) {
    // Each kind of bonus that runs takes a row, so the prepared slots are only a start.
    while (SlotList.size() < count) {
        // The first slot serves as the pattern, so the scene must bind at least one; front() on an
        // empty list is undefined.
        const Node& pattern = SlotList.front()->GetNode();
        // The copy goes under the same parent and starts inactive, until RefreshUI gives it a kind
        // to show.
        Node* copy = pattern.Clone(pattern.Parent(), Spawn::INACTIVE);
        SlotList.emplace_back(copy->GetComponent<UIBuffEffectInfoPopupSlot>());
    }
}

void UIDebuffIcon::Bind(Bindings& b) {
    b("_imageBg", _imageBg);
    b("_imageIcon", _imageIcon);
    b("_textCount", _textCount);
    b.Handler("OnClickIcon", &UIDebuffIcon::OnClickIcon);
}

// The number picks the sprite by name, so debuffType 3 loads "ui_icon_debuff_skill_3". Each call
// replaces the callback of the one before, and an empty one is allowed.
void UIDebuffIcon::SetUI(int debuffType, int count, std::function<void(UIDebuffIcon&)> newOnClick) {
    onClick = std::move(newOnClick);
    UpdateBgColor();
    _textCount->SetText(std::to_string(count));
    ResourceManager::SetSprite(_imageIcon, ResourceType::ATLAS_PUBLIC,
                               Format("ui_icon_debuff_skill_{0}", debuffType));
    GetNode().SetActive(true);
}

void UIDebuffIcon::UpdateBgColor() {
    _imageBg->SetColor(CommonUI::GetCustomColor(CustomColorType::DARK_RED));
}

void UIDebuffIcon::OnClickIcon() {
    // Calling an empty std::function throws, so an icon without a callback ignores the click.
    if (onClick) {
        onClick(*this);
    }
}

}  // namespace ember
