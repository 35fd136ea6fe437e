/*
 * Extends the confirm popup with a choice of filter for composing all runes. SetUI lets the base
 * class fill the message and buttons, then SetToggle marks the saved choice. A tap saves its index
 * at once and runs SetToggle again, so the choice is kept whatever answer the player gives
 * afterwards.
 */
#include "screens/runes/UIRuneComposeAllConfirmPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "player/options/SavedOptions.h"
#include "screens/runes/ViewOptionListSlot.h"
#include "tables/GameVariables.h"

namespace ember {
namespace {

constexpr TextId toggleLmks[UIRuneComposeAllConfirmPopup::FILTER_COUNT] = {
    TextId{32135}, TextId{32136}, TextId{32137}, TextId{32138}, TextId{32139}};

}  // namespace

REGISTER_COMPONENT(UIRuneComposeAllConfirmPopup);

void UIRuneComposeAllConfirmPopup::Bind(Bindings& b) {
    UIConfirmPopup::Bind(b);
    b("_viewOptionListSlots", _viewOptionListSlots);
}

void UIRuneComposeAllConfirmPopup::SetUI(std::string_view message, BtnType type,
                                         const ConfirmAnswers& answers) {
    UIConfirmPopup::SetUI(message, type, answers);
    SetToggle();
}

void UIRuneComposeAllConfirmPopup::SetToggle() {
    // The mark follows the saved index, not a member of the popup. An index outside the shown
    // options leaves them all unmarked.
    const int saved = CommonGame::GetSaveRuneComposeAllFilterIndex(GameVariables::RuneComposeAllFilterKey);
    // Stops at the shorter of the two lists: with three slots bound, only the first three labels
    // are used.
    for (size_t i = 0; i < _viewOptionListSlots.size() && i < std::size(toggleLmks); ++i) {
        const int index = static_cast<int>(i);
        _viewOptionListSlots[i]
            ->SetTextTitle(Localization::Dev(toggleLmks[i]))
            .SetActiveCheck(index == saved)
            .SetOnClickSelect(Callback(this, [this, index] {
                CommonGame::SaveRuneComposeAllFilterIndex(GameVariables::RuneComposeAllFilterKey, index);
                SetToggle();
            }));
    }
}

}  // namespace ember
