/*
 * Puts the values that an owner hands over into the widgets of a ranking event's podium places,
 * ranking rows, reward rows, missions and products. The owner works out the texts, amounts and
 * click actions; the slots decide little beyond which parts show and in which grade colour. Every
 * click action passes through `SetAction`, which makes it safe to give none. Ranks count from 1,
 * except in the reward row, which takes places from 0. Only the ranking row keeps state of its
 * own, the rank and the flash that `ShowFx` works with.
 */
#include "screens/ranking_events/UIRankingEventSlots.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "screens/battle_field/RankGrades.h"
#include "screens/items/UIItemSlot.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UIButton.h"
#include "ui/effects/SpriteAnimator.h"

namespace ember {

namespace {

using BattleFieldRankGrades::BadgeGradeOf;
using BattleFieldRankGrades::HighlightGradeOf;

constexpr TextId RANK_TEXT{10223};
constexpr TextId EVERY_OTHER_PLACE_TEXT{12412};
constexpr const char* PLACE_RANGE_FORMAT = "{0}~{1}";
constexpr int PODIUM_PLACES = 3;

// Groups the thousands, so that place 1000 reads 1,000.
std::string PlaceText(int place) {
    return Format("{0:N0}", place);
}
constexpr int FIRST_PLACE = 1;
constexpr const char* HIGHLIGHT_EFFECT = "UI_Fx_Universal";

void SetAction(UIButton& button, std::function<void()> action) {
    Button& target = *button.TargetButton();
    // An empty action is bound as well and makes the click do nothing. A slot given new data
    // therefore cannot run the action of what it showed before.
    target.SetOnClick(&target, [action = std::move(action)] {
        if (action) {
            action();
        }
    });
}

}  // namespace

REGISTER_COMPONENT(UIRankingEventPhaseSlot);
REGISTER_COMPONENT(UIRankingEventRankingSlot);
REGISTER_COMPONENT(UIRankingEventSeasonRewardSlot);
REGISTER_COMPONENT(UIRankingEventMissionSlot);
REGISTER_COMPONENT(UIRankingEventProductSlot);

void UIRankingEventPhaseSlot::Bind(Bindings& b) {
    b("_spriteAvatarAnimator", _spriteAvatarAnimator);
    b("_goSpriteAvatarAnimator", _goSpriteAvatarAnimator);
    b("_textRank", _textRank);
    b("_textName", _textName);
    b("_textScore", _textScore);
    b("_buttonInfo", _buttonInfo);
}

void UIRankingEventPhaseSlot::SetUI(bool hasData, int avatarIndex, int rank, const std::string& nickname,
                                    const std::string& scoreText, std::function<void()> onClickInfo) {
    _goSpriteAvatarAnimator->SetActive(hasData);
    if (hasData) {
        // The frames are changed before the restart, so that the animation begins with those of
        // the new avatar.
        _spriteAvatarAnimator->sprites = ResourceManager::GetPlayerIdleSprites(avatarIndex);
        // A hidden podium starts its frames once it is shown.
        if (_spriteAvatarAnimator->ActiveInHierarchy()) {
            _spriteAvatarAnimator->ReStartAnimation();
        }
    }
    // A day's jackpot winner stands on the podium without a place.
    _textRank->SetText(hasData && rank > 0 ? ToString(rank) : "");
    // Texts are emptied rather than left alone, so that a place which loses its player does not
    // keep the old name and score.
    _textName->SetText(hasData ? nickname : "");
    _textScore->SetText(hasData ? scoreText : "");
    // An empty place offers nothing to look at.
    _buttonInfo->GetNode().SetActive(hasData);
    SetAction(*_buttonInfo, std::move(onClickInfo));
}

void UIRankingEventRankingSlot::Bind(Bindings& b) {
    b("_rankObj", _rankObj);
    b("_crownObj", _crownObj);
    b("_gradeImage", _gradeImage);
    b("_textRank", _textRank);
    b("_textName", _textName);
    b("_textValue", _textValue);
    b("_textEmpty", _textEmpty);
    b("_buttonDetail", _buttonDetail);
}

// Must come before `ShowFx`: it drops the flash of the earlier place and sets the rank from which
// the next flash takes its colour.
void UIRankingEventRankingSlot::SetUI(int rank, const UserRaidRankingData& data) {
    CommonUI::DropFlashFx(GetNode(), _highlight);
    // An earlier `SetEmpty` may have hidden this node and filled the empty text, so both are put
    // back here.
    _rankObj->SetActive(true);
    _rank = rank;
    _crownObj->SetActive(rank == FIRST_PLACE);
    _textRank->SetText(Localization::Dev(RANK_TEXT, rank));
    _textName->SetText(data.UserName);
    _textValue->SetText(ToString(data.Value, "N0"));
    _textEmpty->SetText("");
    CommonUI::SetGradeColor(_gradeImage, BadgeGradeOf(rank));
}

// `_rank` is not touched, so `Ranking` still gives the earlier value for a row that is now empty.
void UIRankingEventRankingSlot::SetEmpty(TextId emptyText) {
    // Only the empty text stands in an empty row.
    CommonUI::DropFlashFx(GetNode(), _highlight);
    _rankObj->SetActive(false);
    _crownObj->SetActive(false);
    _textRank->SetText("");
    _textName->SetText("");
    _textValue->SetText("");
    if (emptyText.value > 0) {
        _textEmpty->SetText(Localization::Dev(emptyText));
    }
}

void UIRankingEventRankingSlot::OnClickDetail(std::function<void()> action) {
    // A row with nothing to look at offers no button.
    _buttonDetail->GetNode().SetActive(static_cast<bool>(action));
    // Moved only after the test above, since a moved-from function no longer tells whether an
    // action was given.
    SetAction(*_buttonDetail, std::move(action));
}

// The colour follows `_rank` alone, whether `SetUI` or `SetRanking` set it last.
void UIRankingEventRankingSlot::ShowFx() {
    CommonUI::FlashRectangeFx(HIGHLIGHT_EFFECT, CommonUI::GetGradeColor(HighlightGradeOf(_rank)), GetNode(),
                              _highlight);
}

void UIRankingEventSeasonRewardSlot::Bind(Bindings& b) {
    b("_goRankTop3", _goRankTop3);
    b("_goNormalRank", _goNormalRank);
    b("_textNormalRank", _textNormalRank);
    b("_grade", _grade);
    b("_uiItemSlots", _uiItemSlots);
}

UIRankingEventSeasonRewardSlot& UIRankingEventSeasonRewardSlot::SetRankZeroBase(int minRank, int maxRank) {
    // A `minRank` of 1 shows the second node and hides the others, and one beyond the nodes hides
    // them all.
    for (size_t place = 0; place < _goRankTop3.size(); ++place) {
        _goRankTop3[place]->SetActive(static_cast<int>(place) == minRank);
    }
    // Decided by the first place alone: a row for places 0 to 4 would wear the first place's
    // badge, and its range text would stay hidden.
    const bool isPodium = minRank >= 0 && minRank < PODIUM_PLACES;
    _grade->GetNode().SetActive(isPodium);
    if (isPodium) {
        // The grade is looked up by a rank from 1, so place 0 asks for rank 1.
        _grade->SetColor(CommonUI::GetGradeColor(BadgeGradeOf(minRank + 1)));
    }
    // Places 3 and 3 read 4, places 3 and 9 read 4~10, and 10 with -1 takes the text for every
    // other place. The test for a negative `maxRank` has to come before the range, which would
    // otherwise end in 0.
    if (minRank == maxRank) {
        _textNormalRank->SetText(PlaceText(minRank + 1));
    } else if (maxRank < 0) {
        _textNormalRank->SetText(Localization::Dev(EVERY_OTHER_PLACE_TEXT));
    } else {
        _textNormalRank->SetText(Format(PLACE_RANGE_FORMAT, PlaceText(minRank + 1), PlaceText(maxRank + 1)));
    }
    // The text is filled for podium rows too, but shows only from the fourth place on.
    _goNormalRank->SetActive(minRank >= PODIUM_PLACES);
    return *this;
}

UIRankingEventSeasonRewardSlot& UIRankingEventSeasonRewardSlot::SetActive(bool active) {
    GetNode().SetActive(active);
    return *this;
}

void UIRankingEventMissionSlot::Bind(Bindings& b) {
    b("_itemSlots", _itemSlots);
    b("_buttonReceive", _buttonReceive);
    b("_goWrap", _goWrap);
    b("_imageGage", _imageGage);
    b("_textGage", _textGage);
    b("_textTitle", _textTitle);
    b("_goReceiveDone", _goReceiveDone);
    b("_goReceiveButton", _goReceiveButton);
}

// Leaves the receive button as it is, so a caller whose mission passes from receivable to received
// has to set both.
UIRankingEventMissionSlot& UIRankingEventMissionSlot::SetActiveReceiveDone(bool active) {
    _goReceiveDone->SetActive(active);
    return *this;
}

UIRankingEventMissionSlot& UIRankingEventMissionSlot::SetActiveReceiveButton(bool active) {
    _goReceiveButton->SetActive(active);
    return *this;
}

UIRankingEventMissionSlot& UIRankingEventMissionSlot::SetActiveWrap(bool active) {
    _goWrap->SetActive(active);
    return *this;
}

UIRankingEventMissionSlot& UIRankingEventMissionSlot::SetOnClick(std::function<void()> action) {
    SetAction(*_buttonReceive, std::move(action));
    return *this;
}

// Passed on as given: for progress of 12 out of 10 the caller has to bring the amount down to 1
// first.
UIRankingEventMissionSlot& UIRankingEventMissionSlot::SetImageFillAmount(float amount) {
    _imageGage->SetFillAmount(amount);
    return *this;
}

UIRankingEventMissionSlot& UIRankingEventMissionSlot::SetTextGage(const std::string& text) {
    _textGage->SetText(text);
    return *this;
}

UIRankingEventMissionSlot& UIRankingEventMissionSlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

void UIRankingEventProductSlot::Bind(Bindings& b) {
    b("_textTitle", _textTitle);
    b("_textPurchaseCondition", _textPurchaseCondition);
    b("_textPrice", _textPrice);
    b("_imagePrice", _imagePrice);
    b("_goTextTitle", _goTextTitle);
    b("_uiItemSlots", _uiItemSlots);
    b("_goWrap", _goWrap);
    b("_button", _button);
}

// Replacing the action matters when a row is given another product, as a click would otherwise
// still buy the earlier one.
UIRankingEventProductSlot& UIRankingEventProductSlot::SetOnClick(std::function<void()> action) {
    SetAction(*_button, std::move(action));
    return *this;
}

UIRankingEventProductSlot& UIRankingEventProductSlot::SetTextTitle(const std::string& text) {
    _textTitle->SetText(text);
    return *this;
}

UIRankingEventProductSlot& UIRankingEventProductSlot::SetTextPurchaseCondition(const std::string& text) {
    _textPurchaseCondition->SetText(text);
    return *this;
}

UIRankingEventProductSlot& UIRankingEventProductSlot::SetTextPrice(const std::string& text) {
    _textPrice->SetText(text);
    return *this;
}

UIRankingEventProductSlot& UIRankingEventProductSlot::SetImagePrice(Sprite sprite) {
    _imagePrice->SetSprite(std::move(sprite));
    return *this;
}

// Separate from `SetTextTitle`: a hidden title keeps its text, and setting a text does not show
// it.
UIRankingEventProductSlot& UIRankingEventProductSlot::SetActiveTitle(bool active) {
    _goTextTitle->SetActive(active);
    return *this;
}

// Switches `_goWrap` rather than the slot's own node, unlike `SetActive` of the season reward row.
UIRankingEventProductSlot& UIRankingEventProductSlot::SetActive(bool active) {
    _goWrap->SetActive(active);
    return *this;
}

}  // namespace ember
