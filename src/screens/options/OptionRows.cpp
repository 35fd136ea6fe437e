/*
 * Turns a row type of the options popup into what a slot needs to draw it: a kind, a title id, two
 * label strings and the option to set. Of is the way in: it takes an entry of text ids from
 * TextOf, has Words turn the label ids into strings, and then replaces the labels of two types
 * that have no text ids for them. Nothing is kept between calls, so a row is built anew each time.
 * The slot calls Of both to draw and to store, so the option in an entry decides what is read as
 * well as what is written.
 */
#include "screens/options/OptionRows.h"

#include "core/options/OptionManager.h"
#include "core/texts/Localization.h"
#include "tables/GameVariables.h"

namespace ember::OptionRows {
namespace {

constexpr TextId ON_TEXT{10607};
constexpr TextId OFF_TEXT{10180};
// The two potion rows use this pair in place of the plain one, still with the off text on the left
// for the value 0.
constexpr TextId AUTO_ON_TEXT{10730};
constexpr TextId AUTO_OFF_TEXT{10187};
constexpr TextId FPS_30_TEXT{10696};
constexpr TextId FPS_60_TEXT{10346};
constexpr TextId AUTO_GOLD_POTION_TEXT{9850};
constexpr TextId AUTO_EXP_POTION_TEXT{10119};

// A row with ids where OptionRow has words. A button uses left alone, a slider uses neither label,
// and a selector uses both, left for 0 and right for 1.
struct RowText {
    OptionRowKind kind;
    TextId title;
    TextId left;
    TextId right;
    OptionType option;
};

// The label goes to the left because the slot draws labels[0] on a single button.
RowText Button(int title, int label) {
    return {OptionRowKind::BUTTON, TextId{title}, TextId{label}, {}, OptionType::NONE};
}

// The left button stores 0 and the right one 1, and a switch is on at 1: so Off comes first.
RowText Switch(int title, OptionType option) {
    return {OptionRowKind::SELECTOR, TextId{title}, OFF_TEXT, ON_TEXT, option};
}

RowText Slider(int title, OptionType option) {
    return {OptionRowKind::SLIDER, TextId{title}, {}, {}, option};
}

RowText TextOf(OptionPopupMenuType type) {
    using M = OptionPopupMenuType;
    using O = OptionType;
    // A new row type needs a case here; without one it gets the button after the switch, which has
    // no label and sets no option.
    switch (type) {
        case M::CHANGE_NICKNAME:
            return Button(15786, 10834);
        case M::TERMS_OF_USE_1:
            return Button(10407, 10177);
        case M::TERMS_OF_USE_2:
            return Button(10527, 10177);
        case M::SEND_INQUIRY:
            return Button(10728, 10777);
        case M::SELECT_LANGUAGE:
            return Button(11318, 8764);
        case M::ACCOUNT_SETTING:
            return Button(10341, 9702);
        case M::SAVE:
            return Button(10302, 10359);
        // The labels stay empty because Of fills them in afterwards and would overwrite whatever
        // stood here.
        case M::SELECT_NUMBER_FORMAT:
            return {OptionRowKind::SELECTOR, TextId{11773}, {}, {}, O::NUMBER_FORMAT};
        // The option holds 0 for the left label and 1 for the right one, not a number of frames.
        case M::FRAME_RATE:
            return {OptionRowKind::SELECTOR, TextId{10648}, FPS_30_TEXT, FPS_60_TEXT, O::FRAME_RATE};
        case M::BGM:
            return Slider(9625, O::BGM);
        case M::SFX:
            return Slider(10698, O::SFX);
        case M::NOTIFICATION:
            return Switch(10294, O::NOTIFICATION);
        case M::SHAKE_POWER:
            return Slider(9794, O::SHAKE_POWER);
        case M::SKILL_IMPACT:
            return Switch(9605, O::SKILL_IMPACT);
        case M::ITEM_ACQUIRE_INFO:
            return Switch(10423, O::ITEM_ACQUIRE_INFO);
        case M::AUTO_USE_EXP_POTION:
            return {OptionRowKind::SELECTOR, AUTO_EXP_POTION_TEXT, AUTO_OFF_TEXT, AUTO_ON_TEXT,
                    O::AUTO_USE_EXP_POTION};
        case M::AUTO_USE_GOLD_POTION:
            return {OptionRowKind::SELECTOR, AUTO_GOLD_POTION_TEXT, AUTO_OFF_TEXT, AUTO_ON_TEXT,
                    O::AUTO_USE_GOLD_POTION};
        case M::TURN_ON_ENCHANT_EFFECT:
            return Switch(9509, O::TURN_ON_ENCHANT_EFFECT);
        case M::TURN_ON_REDDOT_SYSTEM:
            return Switch(10517, O::TURN_ON_REDDOT_SYSTEM);
        case M::SHOW_RANKING:
            return Switch(9857, O::SHOW_RANKING);
        case M::TURN_ON_DAMAGE_TEXT:
            return Switch(9959, O::TURN_ON_DAMAGE_TEXT);
        case M::TURN_ON_QUEST_INFO:
            return Switch(9456, O::TURN_ON_QUEST_INFO);
        case M::TURN_ON_AUTO_SLEEP:
            return Switch(10306, O::TURN_ON_AUTO_SLEEP);
        case M::TURN_ON_SKILL_EFFECT:
            return Switch(9729, O::TURN_ON_SKILL_EFFECT);
        case M::TURN_ON_WEB_VIEW:
            return Switch(10848, O::TURN_ON_WEB_VIEW);
        case M::MAX_EQUIPMENT_COUNT:
            return {OptionRowKind::SELECTOR, TextId{9699}, {}, {}, O::MAX_EQUIPMENT_COUNT};
        case M::TURN_ON_PHANTOM_SKILL:
            return Switch(9630, O::TURN_ON_PHANTOM_SKILL);
        case M::TURN_ON_LOBBY_ARTICLE:
            return Switch(11961, O::TURN_ON_LOBBY_ARTICLE);
        case M::TURN_ON_LOBBY_MAIL:
            return Switch(11962, O::TURN_ON_LOBBY_MAIL);
        case M::TURN_ON_SKILL_UI_LOCK:
            return Switch(31826, O::TURN_ON_SKILL_UI_LOCK);
        case M::AUTO_EQUIP_SKILL:
            return Switch(41666, O::AUTO_EQUIP_SKILL);
    }
    // Words makes an empty string of the label id 0, so this button shows no label.
    return Button(0, 0);
}

// An id of 0 or below is not looked up. Of calls this for both labels of every row, so it has to
// accept the ones that a button or slider leaves unset.
std::string Words(TextId id) {
    return id.value > 0 ? Localization::Dev(id) : std::string();
}

}  // namespace

OptionRow Of(OptionPopupMenuType type) {
    const RowText text = TextOf(type);
    OptionRow row{.kind = text.kind,
                  .title = text.title,
                  .labels = {Words(text.left), Words(text.right)},
                  .option = text.option};
    // These labels do not come from text ids, so they are set once the row is built. Index 0 must
    // still be the label for the value 0.
    if (type == OptionPopupMenuType::SELECT_NUMBER_FORMAT) {
        row.labels = {OptionManager::NumberFormatTitle[0], OptionManager::NumberFormatTitle[1]};
    } else if (type == OptionPopupMenuType::MAX_EQUIPMENT_COUNT) {
        // The labels are the two counts, but the buttons store 0 or 1: a tap on the right one
        // saves 1, not the expanded count.
        row.labels = {std::to_string(GameVariables::DefaultMaxEquipmentCount),
                      std::to_string(GameVariables::ExpanedMaxEquipmentCount)};
    }
    return row;
}

}  // namespace ember::OptionRows
