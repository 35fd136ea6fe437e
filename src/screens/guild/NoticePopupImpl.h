#pragma once

// The body of the notice popups, which each group's file instantiates.

#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "screens/guild/NoticePopup.h"
#include "ui/notices/UINoticeManager.h"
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
    _inputField->SetTextWithoutNotify(Source::StoredNotice());
    if (_init) {
        return;
    }
    _init = true;
    _buttonClose->SetOnClick(this, &NoticePopup::OnClickClose);
    _buttonModify->SetOnClick(this, &NoticePopup::OnClickModify);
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
    const vantel::ResponseBase answer = co_await Source::AsyncSendNotice(std::move(notice));
    if (answer.successCode == NoticePopupTexts::BANNED_WORD_CODE) {
        UINoticeManager::ShowDefaultNotice(NoticePopupTexts::BANNED_WORD);
        co_return;
    }
    const std::optional<TextId> refusal = Source::RefusalNotice();
    if (refusal && !answer.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(*refusal);
        co_return;
    }
    // The player may have left the popup while the server answered: only it closes, with what is above it.
    this->CloseWithAbove();
    Source::ReloadPanel();
}

}  // namespace ember
