#pragma once

// The body of the notice popups, which each group's file instantiates.

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "screens/guild/NoticePopup.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/AnswerBeyondTheOpening.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace NoticePopupTexts {

inline constexpr TextId BANNED_WORD{12147};
inline constexpr int BANNED_WORD_CODE = 5;

}  // namespace NoticePopupTexts

template <class Source>
void NoticePopup<Source>::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_buttonModify", _buttonModify);
    b("_buttonClose", _buttonClose);
}

template <class Source>
void NoticePopup<Source>::OnOpen() {
    Init();
}

// Text typed and not sent is dropped: every opening shows the stored notice.
template <class Source>
void NoticePopup<Source>::Init() {
    ShowStoredNotice();
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &NoticePopup::OnClickClose);
    _buttonModify->SetOnClick(this, &NoticePopup::OnClickModify);
}

template <class Source>
void NoticePopup<Source>::Redraw() {
    if (_inputField->GetText() == _shownNotice) {
        ShowStoredNotice();
    }
}

template <class Source>
void NoticePopup<Source>::ShowStoredNotice() {
    _inputField->SetTextWithoutNotify(Source::StoredNotice());
    // As the field holds it, so that a field that trims the notice still counts as untouched.
    _shownNotice = _inputField->GetText();
}

template <class Source>
void NoticePopup<Source>::OnClickModify() {
    (void)AsyncModifyInfo(_inputField->GetText());
}

template <class Source>
void NoticePopup<Source>::OnClickClose() {
    PopPanel();
}

template <class Source>
Task<> NoticePopup<Source>::AsyncModifyInfo(std::string notice) {
    // A notice taken shows on the group's panel even when the player left the popup before the answer.
    const vantel::ResponseBase answer = co_await AnswerBeyondTheOpening<vantel::ResponseBase>(
        Source::AsyncSendNotice(std::move(notice)), [](const vantel::ResponseBase& answer) {
            if (!RefusalOf(answer)) {
                Source::ReloadPanel();
            }
        });
    if (const std::optional<TextId> refusal = RefusalOf(answer)) {
        UINoticeManager::ShowDefaultNotice(*refusal);
        co_return;
    }
    // A popup opened over it meanwhile closes with it.
    this->CloseWithAbove();
}

template <class Source>
std::optional<TextId> NoticePopup<Source>::RefusalOf(const vantel::ResponseBase& answer) {
    if (answer.successCode == NoticePopupTexts::BANNED_WORD_CODE) {
        return NoticePopupTexts::BANNED_WORD;
    }
    return answer.IsSuccess() ? std::nullopt : Source::RefusalNotice();
}

}  // namespace ember
