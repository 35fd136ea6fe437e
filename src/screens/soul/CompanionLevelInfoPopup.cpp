/*
 * Fills a popup that sets a companion's present upgrade row beside a chosen one and pages through
 * the rows. `StartAt` sets the companion and the first chosen row but draws nothing itself.
 * Drawing goes through the virtual `RefreshUI`; `ShowSides` is the shared step that turns two
 * `Side` values into labels, names, effects and skill. The arrow clicks move `_curLevel` by one
 * row and call `RefreshUI` again. `_hasDemonPower` and `_curLevel` are the state that the drawing
 * steps share, so both have to be set before `ShowSides` runs.
 */
#include "screens/soul/CompanionLevelInfoPopup.h"

#include <cmath>

#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/soul/Soul.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {

namespace {

constexpr TextId NOT_OWNED_LABEL_TEXT{21447};
constexpr TextId PREVIEW_LABEL_TEXT{21448};
constexpr TextId CHOSEN_LEVEL_TEXT{21449};
constexpr TextId OWNED_LABEL_TEXT{21450};
constexpr TextId FIRST_LEVEL_TEXT{21452};
constexpr TextId LAST_LEVEL_TEXT{21453};
constexpr TextId COOL_TIME_TEXT{13304};
constexpr TextId SECONDS_TEXT{10605};

// Adds the leading "#", so callers pass the hex string without it.
Color ColorOf(const char* hex) {
    return Color::Parse(std::string("#") + hex);
}

// Every parameter goes in as an argument in its own order, so parameter 0 fills {0}, parameter 1
// fills {1} and so on.
std::string Description(const vantel::SoulSkillData& skill, const std::vector<float>& params) {
    std::vector<FormatArgument> arguments(params.begin(), params.end());
    return FormatList(Localization::Dev(skill.descLmk), arguments);
}

/// The cool time at the row chosen against the present one: shorter in green, longer in red.
std::string CoolTimeChange(float present, float preview) {
    const std::string now = Localization::Dev(COOL_TIME_TEXT, present);
    // Equal times get no arrow and no colour. A skill with fixed parameters always ends here,
    // since both sides then read the same list.
    if (present == preview) {
        return now;
    }
    // From 10 to 8 the change reads "▶ 8(▼2)", from 8 to 10 "▶ 10(▲2)", with each number worded by
    // the seconds text. The triangle carries the direction, so the difference is shown without a
    // sign.
    const bool shorter = present > preview;
    const std::string change =
        Format(" ▶ {0}({1}{2})", Localization::Dev(SECONDS_TEXT, preview), shorter ? "▼" : "▲",
               Localization::Dev(SECONDS_TEXT, std::abs(present - preview)));
    // Only the change is coloured; the present time keeps the colour of the text field.
    return now + " " +
           CommonUI::AddColorToString(
               shorter ? GameVariables::HexColorString_BrightGreen : GameVariables::HexColorString_BrightRed,
               change);
}

// An index outside the list, negative included, reads as 0, so a short value list still yields a
// number for each effect.
float ParamAt(const std::vector<float>& params, int index) {
    return index >= 0 && static_cast<size_t>(index) < params.size() ? params[static_cast<size_t>(index)]
                                                                    : 0.0f;
}

}  // namespace

void CompanionLevelInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textLevel", _textLevel);
    b("_textCurrentLabel", _textCurrentLabel);
    b("_textCurrentName", _textCurrentName);
    b("_textNextLabel", _textNextLabel);
    b("_textNextName", _textNextName);
    b("_equipEffectSlots", _equipEffectSlots);
    b("_goEquipEffectEmpty", _goEquipEffectEmpty);
    b("_textSkillName", _textSkillName);
    b("_textCurrentSkillDesc", _textCurrentSkillDesc);
    b("_textNextSkillDesc", _textNextSkillDesc);
    b("_textCoolTime", _textCoolTime);
    b("_goCurrentSkillEmpty", _goCurrentSkillEmpty);
    b("_goNextSkillEmpty", _goNextSkillEmpty);
    b("_imageSkillArrow", _imageSkillArrow);
    b("_imageTopArrow", _imageTopArrow);
    b.Handler("OnClickLeftArrow", &CompanionLevelInfoPopup::OnClickLeftArrow);
    b.Handler("OnClickRightArrow", &CompanionLevelInfoPopup::OnClickRightArrow);
}

// Drawing before `StartAt` would show companion 0, the default of `_id`, so the call is dropped
// until then.
void CompanionLevelInfoPopup::Redraw() {
    if (_isStarted) {
        RefreshUI();
    }
}

void CompanionLevelInfoPopup::StartAt(int id, int presentStep, bool owned) {
    _isStarted = true;
    _id = id;
    _hasDemonPower = owned;
    // With five rows, an owned companion at step 1 starts on row 2, and one at step 4 stays on row
    // 4, the last. `RowCount` is virtual, so `_id` is set before this call for a kind that counts
    // by it.
    _curLevel = owned ? std::min(presentStep + 1, RowCount() - 1) : 0;
    // An empty list makes the line above give -1; the chosen row never goes below 0.
    _curLevel = std::max(_curLevel, 0);
}

// The equip types and values must be set on the sides, even if to empty lists, as they are
// dereferenced here without a check. The types come from the present side alone, so both value
// lists have to follow its order.
void CompanionLevelInfoPopup::ShowSides(const Side& present, const Side& preview) {
    ShowEffects(*present.equipTypes, *present.equipValues, *preview.equipValues, _equipEffectSlots,
                *_goEquipEffectEmpty);
    ShowHoldingEffects(present, preview);
    SetSkill(present, preview);
    ShowNames(present, preview);
    _textLevel->SetText(Localization::Dev(CHOSEN_LEVEL_TEXT, _curLevel));
}

// Does nothing by default; a kind with holding rows overrides it and can use `ShowEffects` with
// its own slots.
void CompanionLevelInfoPopup::ShowHoldingEffects(const Side&, const Side&) {}

void CompanionLevelInfoPopup::ShowNames(const Side& present, const Side& preview) {
    _textCurrentLabel->SetText(_hasDemonPower ? OWNED_LABEL_TEXT : NOT_OWNED_LABEL_TEXT);
    _textCurrentName->SetText(present.name);
    _textNextLabel->SetText(PREVIEW_LABEL_TEXT);
    // Steps 3 and 5 give "name(▲2)" in green, steps 5 and 3 "name(▼2)" in red. The falling branch
    // negates the difference so that no minus sign appears beside the triangle.
    const int difference = preview.step - present.step;
    if (difference > 0) {
        _textNextName->SetText(CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                                          Format("{0}(▲{1})", preview.name, difference)));
    } else if (difference < 0) {
        _textNextName->SetText(CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed,
                                                          Format("{0}(▼{1})", preview.name, -difference)));
    } else {
        _textNextName->SetText(preview.name);
    }
}

void CompanionLevelInfoPopup::ShowEffects(const std::vector<vantel::SoulEffectType>& types,
                                          const std::vector<float>& present,
                                          const std::vector<float>& preview,
                                          const std::vector<Ref<ViewSoulEffectSlot>>& rows, Node& empty) {
    empty.SetActive(types.empty());
    // Rows are reused between pages, so all are hidden first and only those filled below come
    // back.
    for (const Ref<ViewSoulEffectSlot>& row : rows) {
        row->GetNode().SetActive(false);
    }
    // Stops at the shorter list: with six types and four rows, the last two effects are not shown.
    for (size_t i = 0; i < types.size() && i < rows.size(); ++i) {
        // An effect that the effect table no longer has has no name to show.
        const auto* effect = Player::Soul::SoulEffectTypeMap->Find(types[i]);
        if (!effect) {
            // The row with this index stays hidden; later effects keep their own index and don't
            // move up.
            continue;
        }
        const float now = ParamAt(present, static_cast<int>(i));
        const float then = ParamAt(preview, static_cast<int>(i));
        // A companion not owned counts from 0 whatever the present side holds, so 0 is set against
        // the chosen row's value. An owned one shows a pair only where the value changes.
        if (!_hasDemonPower) {
            rows[i]->SetDemonPowerUI(effect->Name, 0, then, effect->Format);
        } else if (now != then) {
            rows[i]->SetDemonPowerUI(effect->Name, now, then, effect->Format);
        } else {
            rows[i]->SetUI(effect->Name, now, effect->Format);
        }
        rows[i]->GetNode().SetActive(true);
    }
}

void CompanionLevelInfoPopup::SetSkill(const Side& present, const Side& preview) {
    // The present side's skill serves both columns, and only the parameters differ between them;
    // `preview.skill` is not read.
    const vantel::SoulSkillData* skill = present.skill;
    // The first row has no present description, yet the skill is there: its side stays blank rather than
    // say there is none.
    _goCurrentSkillEmpty->SetActive(!skill);
    _goNextSkillEmpty->SetActive(!skill);
    // Cleared before the early return and the optional parts below, so that no text of an earlier
    // skill or row remains.
    _textSkillName->SetText(std::string_view{});
    _textCurrentSkillDesc->SetText(std::string_view{});
    _textNextSkillDesc->SetText(std::string_view{});
    _textCoolTime->SetText(std::string_view{});
    _imageSkillArrow->GetNode().SetActive(true);
    if (!skill) {
        return;
    }
    // Red only when the chosen row is below the present one; an equal step counts as green.
    const Color arrow = ColorOf(preview.step < present.step ? GameVariables::HexColorString_BrightRed
                                                            : GameVariables::HexColorString_BrightGreen);
    _imageSkillArrow->SetColor(arrow);
    _imageTopArrow->SetColor(arrow);
    if (NamesSkill()) {
        _textSkillName->SetText(Localization::Dev(skill->nameLmk));
    }

    // A skill with upgrade data takes each side's own parameters, so both `skillParams` pointers
    // must then be set. Otherwise both sides share the skill's fixed list and the pointers are not
    // touched.
    const std::vector<float>& presentParams =
        skill->hasUpgradeData ? *present.skillParams : skill->skillParams;
    const std::vector<float>& previewParams =
        skill->hasUpgradeData ? *preview.skillParams : skill->skillParams;
    if (skill->coolTime > 0) {
        _textCoolTime->SetText(Localization::Dev(COOL_TIME_TEXT, skill->coolTime));
    }
    // Runs after the fixed cool time and replaces it when the skill has both. An index of 0 is
    // valid; a negative one means that no parameter holds the time.
    if (skill->coolTimeIndex >= 0) {
        _textCoolTime->SetText(CoolTimeChange(ParamAt(presentParams, skill->coolTimeIndex),
                                              ParamAt(previewParams, skill->coolTimeIndex)));
    }
    // The test is on the chosen row, not on the present step, so paging back to row 0 blanks this
    // side too.
    if (_curLevel > 0) {
        _textCurrentSkillDesc->SetText(Description(*skill, presentParams));
    }
    _textNextSkillDesc->SetText(Description(*skill, previewParams));
}

// Pages from the index given, not from `_curLevel`; the arrow handler passes `_curLevel` for it.
// On row 0 it shows a notice and leaves the popup as it is.
void CompanionLevelInfoPopup::OnClickLeft(int index) {
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_LEVEL_TEXT);
        return;
    }
    _curLevel = index - 1;
    RefreshUI();
}

void CompanionLevelInfoPopup::OnClickRight(int index) {
    // With five rows, index 3 moves to 4 and index 4 gives the notice. An empty list makes the
    // limit -1, so row 0 gives the notice too.
    if (index >= RowCount() - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_LEVEL_TEXT);
        return;
    }
    _curLevel = index + 1;
    RefreshUI();
}

}  // namespace ember
