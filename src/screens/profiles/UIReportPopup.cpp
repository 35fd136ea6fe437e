/*
 * Takes a report on another player from the entry checks to the server and records it locally once
 * it is accepted. Open applies the limits and stores the target before pushing the panel; the form
 * then collects a reason and a text. Submitting asks for confirmation first, and only after that
 * are the reason and the text checked and the report posted. The stored target and the chosen
 * reason are the state that these steps share, and closing the panel clears both, so a step that
 * may run later tests for the target again.
 */
#include "screens/profiles/UIReportPopup.h"

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/reports/ReportRules.h"
#include "player/save/SaveLoadManager.h"
#include "session/QXVantelManager.h"
#include "session/report/ReportCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CommunityRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/tweens/UITweens.h"

namespace ember {
namespace {

constexpr TextId LEVEL_TOO_LOW_TEXT{11809};
constexpr TextId REPORTED_TODAY_TEXT{14132};
constexpr TextId DAILY_LIMIT_TEXT{14133};
constexpr TextId CONFIRM_TEXT{15032};
constexpr TextId NO_REASON_TEXT{14127};
constexpr TextId NO_DETAIL_TEXT{14128};
constexpr TextId SENT_TEXT{14130};
constexpr TextId NOT_SENT_TEXT{945000};

ReportRules& Reports() {
    return UserInfoManager::Instance().Rule<ReportRules>();
}

/// The reason at a place of the offered list, or null where the list or the table has none.
const vantel::ReportReasonData* ReasonAt(int index) {
    // The lookup takes two steps. The entry of the offered list is used as a row position in the
    // reason table, not compared with the rows' ids: with offered entries 4, 0, 2, index 1 gives
    // the table's first row and index 3 gives null. Both steps are range-checked, because the list
    // and the table are separate data and an entry may point past the rows.
    const std::vector<int>& offered = ReportRules::ReportConstantData().includeReasonIds;
    if (index < 0 || index >= std::ssize(offered)) {
        return nullptr;
    }
    const auto& reasons = SharedData().reportReasonData;
    const int position = offered[static_cast<size_t>(index)];
    if (position < 0 || position >= std::ssize(reasons.Rows())) {
        return nullptr;
    }
    return &reasons.Rows()[static_cast<size_t>(position)];
}

void Attract(UITweenScale& tween) {
    tween.Ready();
    tween.StartTween();
}

}  // namespace

REGISTER_COMPONENT(UIReportReasonSlot);
REGISTER_COMPONENT(UIReportPopup);

void UIReportReasonSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("_goCheck", _goCheck);
    b("_textTitle", _textTitle);
    b.Handler("OnClick", &UIReportReasonSlot::OnClick);
}

UIReportReasonSlot& UIReportReasonSlot::SetText(std::string_view text) {
    _textTitle->SetText(text);
    return *this;
}

UIReportReasonSlot& UIReportReasonSlot::SetActiveCheck(bool active) {
    _goCheck->SetActive(active);
    return *this;
}

UIReportReasonSlot& UIReportReasonSlot::SetOnClick(std::function<void()> action) {
    onClick = std::move(action);
    return *this;
}

void UIReportReasonSlot::OnClick() {
    if (onClick) {
        onClick();
    }
}

void UIReportPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTargetUserNickname", _textTargetUserNickname);
    b("_scrollViewReasonSlot", _scrollViewReasonSlot);
    b("_inputFieldReasonDetail", _inputFieldReasonDetail);
    b("_tweenReasonSlotHolder", _tweenReasonSlotHolder);
    b("_tweenReasonDetail", _tweenReasonDetail);
    b.Handler("OnClickSubmit", &UIReportPopup::OnClickSubmit);
}

void UIReportPopup::Open(ReportUserDto dto) {
    const vantel::ReportConstantData& limits = ReportRules::ReportConstantData();
    // The checks run in this order and the first that fails gives the only notice. The minimum
    // itself is enough: with a minLevel of 30, level 29 is refused and level 30 goes on.
    if (UserInfoManager::Instance().Character().GetUserLevel() < limits.minLevel) {
        UINoticeManager::ShowDefaultNotice(Localization::Dev(LEVEL_TOO_LOW_TEXT, limits.minLevel));
        return;
    }
    // The id is narrowed to int just as it is for AddReport, so the lookup and the stored history
    // use the same key.
    if (Reports().HasAlreadyReportToday(static_cast<int>(dto.characterId))) {
        UINoticeManager::ShowDefaultNotice(REPORTED_TODAY_TEXT);
        return;
    }
    if (Reports().HasReportOverMaxCount()) {
        UINoticeManager::ShowDefaultNotice(DAILY_LIMIT_TEXT);
        return;
    }
    Ref<UIReportPopup> popup = UIManagedPanel::Get<UIReportPopup>();
    // The target is stored before the push because OnOpen reads it.
    popup->CachedUserDto = std::move(dto);
    PushPanel(*popup);
}

void UIReportPopup::OnCreate() {
    _scrollViewReasonSlot->Init<UIReportReasonSlot>(this, &UIReportPopup::OnUpdateReasonSlot,
                                                    &UIReportPopup::OnGetReasonCount);
}

void UIReportPopup::OnOpen() {
    if (!CachedUserDto) {
        return;
    }
    _textTargetUserNickname->SetText(CachedUserDto->nickname);
    _scrollViewReasonSlot->Refresh(true);
}

void UIReportPopup::OnClose() {
    // The panel is fetched again for the next report, so nothing of this one may stay. The choice
    // is reset before the refresh, so that the rows are redrawn without a check mark.
    CachedUserDto.reset();
    TargetReasonId = NO_REASON;
    _scrollViewReasonSlot->Refresh(true);
    // The text is cleared without raising the input's change event.
    _inputFieldReasonDetail->SetTextWithoutNotify("");
}

int UIReportPopup::OnGetReasonCount() const {
    return static_cast<int>(ReportRules::ReportConstantData().includeReasonIds.size());
}

void UIReportPopup::OnUpdateReasonSlot(int index, UIReportReasonSlot& slot) {
    const vantel::ReportReasonData* reason = ReasonAt(index);
    // Without a reason the slot is left as it is.
    if (!reason) {
        return;
    }
    // The id is copied out so that the tap handler holds a plain value and not a pointer into the
    // table.
    const int reasonId = reason->id;
    slot.SetText(Localization::Dev(reason->nameLmk))
        .SetActiveCheck(TargetReasonId == reasonId)
        .SetOnClick(Callback(this, [this, reasonId] {
            // There is one chosen id, so a new choice replaces the former one. The refresh then
            // redraws the rows, which moves the check mark; false keeps the list from being reset.
            TargetReasonId = reasonId;
            _scrollViewReasonSlot->Refresh(false);
        }));
}

void UIReportPopup::OnClickSubmit() {
    // With no target there is nobody to name in the question, so the panel just closes.
    if (!CachedUserDto) {
        PopPanel();
        return;
    }
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(CONFIRM_TEXT, CachedUserDto->nickname),
                                              BtnType::TWO_BTN,
                                              {.onLeftClick = Callback(this, &UIReportPopup::SubmitReport)});
}

void UIReportPopup::SubmitReport() {
    // The target is tested again because this runs from the confirm popup, and the form may have
    // been closed since the question was asked.
    if (!CachedUserDto) {
        return;
    }
    // A missing reason is reported before a missing text, so a player who left out both hears of
    // the reason first.
    if (TargetReasonId == NO_REASON) {
        Attract(*_tweenReasonSlotHolder);
        UINoticeManager::ShowDefaultNotice(NO_REASON_TEXT);
        return;
    }
    const std::string& memo = _inputFieldReasonDetail->GetText();
    // Only an empty text is refused; a single space passes.
    if (memo.empty()) {
        Attract(*_tweenReasonDetail);
        UINoticeManager::ShowDefaultNotice(NO_DETAIL_TEXT);
        return;
    }
    // PostReport takes the text by value, so its coroutine owns a copy that outlasts this
    // reference and the clearing of the field in OnClose.
    Task<> posting = PostReport(CachedUserDto->characterId, TargetReasonId, memo);
}

Task<> UIReportPopup::PostReport(int64_t characterId, int reasonId, std::string memo) {
    // Input stays locked until the answer has been handled, which keeps a second tap from posting
    // the same report again.
    const InputLock lock(true);
    const vantel::ResponseBase answer =
        co_await QXVantelManager::Instance().Of<ReportCalls>().AsyncPostReportUser(
            static_cast<int>(characterId), reasonId, memo);
    // Only a report that the server took counts against the day's limits, and only it reads as sent.
    if (!answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(NOT_SENT_TEXT);
        co_return;
    }
    // The report is added before the save, or the history written to storage would lack it.
    Reports().AddReport(static_cast<int>(characterId));
    SaveLoadManager::Save(LocalSaveDataType::REPORT_HISTORY);
    UINoticeManager::ShowDefaultNotice(SENT_TEXT);
    // Only an accepted report closes the form; after a failure it stays open with the reason and
    // text for another try.
    CloseWithAbove();
}

}  // namespace ember
