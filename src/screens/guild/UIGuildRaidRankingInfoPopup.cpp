/*
 * Words the empty state of the ranking list: the text stays up until rows have loaded, and again
 * when the loaded ranking turns out to have none.
 */
#include "screens/guild/UIGuildRaidRankingInfoPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Text.h"

namespace ember {
namespace {

constexpr TextId LOADING_TEXT{11210};
constexpr TextId NO_ONE_RANKED_TEXT{11811};

}  // namespace

REGISTER_COMPONENT(UIGuildRaidRankingInfoPopup);

void UIGuildRaidRankingInfoPopup::ShowEmptyText(bool loaded, bool noRows) {
    EmptyText->GetNode().SetActive(!loaded || noRows);
    EmptyText->SetText(Localization::Dev(loaded ? NO_ONE_RANKED_TEXT : LOADING_TEXT));
}

}  // namespace ember
