/*
 * Shows a notice according to which alternative it holds: the lack of an item, a text with a
 * number, or a plain text.
 */
#include "player/rules/Refusals.h"

#include "player/services/PlayerServices.h"

namespace ember {

void ShowErrorNotice(PlayerServices& services, const ErrorNotice& notice) {
    if (const auto* lack = std::get_if<LackOf>(&notice)) {
        services.ShowLackOfResourceNotice(lack->itemId);
    } else if (const auto* text = std::get_if<TextWith>(&notice)) {
        services.ShowNotice(text->id, text->number);
    } else {
        services.ShowNotice(std::get<TextId>(notice));
    }
}

}  // namespace ember
