/*
 * Holds the input checks and refusal notices that group name dialogs share, and leaves the title
 * and the button wiring to the derived popup. OnOpen stores the kind of change before it calls
 * Init, because the title is looked up from it. TypedName yields a name fit to send or shows a
 * notice, and ShowRefusal later turns an answer's code into a notice.
 */
#include "screens/guild/GroupNamePopup.h"

#include "core/names/BannedWordManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Unicode.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

constexpr TextId UNUSABLE_NAME_TEXT{10098};
constexpr TextId NAME_TAKEN_TEXT{20997};
constexpr TextId BANNED_WORD_TEXT{12147};

constexpr int MIN_NAME_LENGTH = 2;
constexpr int ALREADY_IN_A_GROUP_CODE = 2;
constexpr int NAME_TAKEN_CODE = 4;
constexpr int BANNED_WORD_CODE = 5;

}  // namespace

void GroupNamePopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_inputField", _inputField);
    b("_createButton", _createButton);
    b("_closeButton", _closeButton);
    b("_textTitle", _textTitle);
}

void GroupNamePopup::OnOpen(int attachment) {
    _type = attachment;
    Init();
}

void GroupNamePopup::Init() {
    // Field and title are set ahead of the guard, so a popup opened first to create and then to
    // rename gets the right title.
    _inputField->SetTextWithoutNotify("");
    _textTitle->SetText(Localization::Dev(TitleOf(_type)));
    if (_init) {
        return;
    }
    _init = true;
    InitButtons();
}

bool GroupNamePopup::CanUseName(std::string_view text) {
    return BannedWordManager::Instance().IsUsableName(text);
}

std::optional<std::string> GroupNamePopup::TypedName(const NameFilter& filter) const {
    const std::string typed = _inputField->GetText();
    // Counts UTF-16 units, not bytes: a single Hangul syllable counts as 1 and is refused, two
    // pass.
    if (Utf16Length(typed) < MIN_NAME_LENGTH) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return std::nullopt;
    }
    std::string name = filter(typed);
    // Checks the filtered text, since that is what the caller receives.
    if (!CanUseName(name)) {
        UINoticeManager::ShowDefaultNotice(UNUSABLE_NAME_TEXT);
        return std::nullopt;
    }
    return name;
}

std::optional<TextId> GroupNamePopup::RefusalOf(int successCode, std::optional<TextId> alreadyInGroup) {
    switch (successCode) {
        case ALREADY_IN_A_GROUP_CODE:
            // May be empty; ShowRefusal then shows nothing and returns false, as for an unlisted
            // code.
            return alreadyInGroup;
        case NAME_TAKEN_CODE:
            return NAME_TAKEN_TEXT;
        case BANNED_WORD_CODE:
            return BANNED_WORD_TEXT;
        default:
            return std::nullopt;
    }
}

bool GroupNamePopup::ShowRefusal(int successCode, std::optional<TextId> alreadyInGroup) {
    const std::optional<TextId> refusal = RefusalOf(successCode, alreadyInGroup);
    if (refusal) {
        UINoticeManager::ShowDefaultNotice(*refusal);
    }
    return refusal.has_value();
}

}  // namespace ember
