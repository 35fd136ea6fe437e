/*
 * Checks the typed word against its text in the current localization, then passes the caller's
 * action to a two-button popup. `Init` runs at each opening of the owning popup, `Confirm` at each
 * press of its confirm button.
 */
#include "screens/account/TypedConfirmation.h"

#include "core/texts/Localization.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId LAST_QUESTION_TEXT{9677};

}  // namespace

void TypedConfirmation::Init(TextInput& field) {
    if (!isInitialized) {
        isInitialized = true;
        if (Text* placeholder = field.Placeholder()) {
            placeholder->SetText(Localization::Dev(words.placeholder));
        }
    }
    field.SetText("");
}

bool TypedConfirmation::Confirm(const TextInput& field, std::function<void()> onConfirmed) const {
    // The match is exact, so case and spaces count.
    const std::string word = Localization::Dev(words.word);
    // The empty test keeps an untouched field from passing even if the word's own text came back
    // empty.
    if (field.GetText().empty() || field.GetText() != word) {
        UINoticeManager::ShowDefaultNotice(words.wrongWordNotice);
        return false;
    }
    // The agreeing button carries the typed word; the other one only closes.
    UIConfirmPopupManager::CreateConfirmPopup(Localization::Dev(LAST_QUESTION_TEXT), BtnType::TWO_BTN,
                                              {.onLeftClick = std::move(onConfirmed), .buttonName = word});
    // True means that the last question was asked, not that it was agreed to.
    return true;
}

}  // namespace ember
