#pragma once

#include "ui/notices/NoticeBase.h"

namespace ember {

class Text;

/// A toast of words alone.
class TextNotice : public NoticeBase {
public:
    void SetUI(std::string_view message);

    void Bind(Bindings& b) override;

protected:
    explicit TextNotice(NoticeType type);

private:
    Ref<Text> NoticeText;
};

/// The usual message, such as why something was refused.
class UINoticeDefault : public TextNotice {
public:
    UINoticeDefault() : TextNotice(NoticeType::DEFAULT) {}
};

/// Asks for patience while a stage is prepared.
class UINoticeEnterWait : public TextNotice {
public:
    UINoticeEnterWait() : TextNotice(NoticeType::ENTER_WAIT) {}
};

}  // namespace ember
