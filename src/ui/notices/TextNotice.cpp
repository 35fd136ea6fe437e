/*
 * Gives toasts of words alone one fixed height and a bound label; SetUI changes only the words, so
 * the stack reckons with 60 whatever their length.
 */
#include "ui/notices/TextNotice.h"

#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"

namespace ember {

namespace {

constexpr float TEXT_NOTICE_HEIGHT = 60;

}  // namespace

REGISTER_COMPONENT(UINoticeDefault);
REGISTER_COMPONENT(UINoticeEnterWait);

TextNotice::TextNotice(NoticeType type) : NoticeBase(type, TEXT_NOTICE_HEIGHT) {}

void TextNotice::Bind(Bindings& b) {
    b("NoticeText", NoticeText);
}

void TextNotice::SetUI(std::string_view message) {
    NoticeText->SetText(message);
}

}  // namespace ember
