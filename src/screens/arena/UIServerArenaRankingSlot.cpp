/*
 * Draws a ranking row from a server record, or from the player's own local state when the record
 * has no rank, leaving place, server, name and stage to the base slot and adding the score, the
 * crown and the picture.
 */
#include "screens/arena/UIServerArenaRankingSlot.h"

#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

constexpr const char* NO_VALUE = "-";

void ShowPicture(ViewProfileSlot& profile, PromotionType appearance) {
    ResourceManager::SetSprite(&profile.ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(appearance));
}

}  // namespace

REGISTER_COMPONENT(UIServerArenaRankingSlot);

void UIServerArenaRankingSlot::Bind(Bindings& b) {
    UIArenaPlaceSlot::Bind(b);
    b("_textScore", _textScore);
    b("ViewProfileSlot", _viewProfileSlot);
}

void UIServerArenaRankingSlot::SetUI(const vantel::ServerArenaProfileDto& data) {
    // Ranks count from 0, so 0 is the first place and wears the crown, while -1 means no rank. The
    // other fields of such a record are not read.
    if (data.rank == -1) {
        SetDefaultUI();
        return;
    }
    GetNode().SetActive(true);
    _viewProfileSlot->SetActiveCrown(data.rank == 0);
    ShowPlace({.rank = data.rank,
               .serverId = data.languageDivisionServerId,
               .characterId = data.characterId,
               .isBot = data.isBot,
               .nickname = data.nickname,
               .stage = data.stage});
    ShowPicture(*_viewProfileSlot, static_cast<PromotionType>(data.appearanceType));
    _textScore->SetText(std::to_string(data.score));
}

void UIServerArenaRankingSlot::SetDefaultUI() {
    GetNode().SetActive(true);
    // Switched off explicitly, because the same slot may have shown a first place before.
    _viewProfileSlot->SetActiveCrown(false);
    ShowOwnRow();
    _textScore->SetText(NO_VALUE);
}

// Takes the appearance from the local character, whereas SetUI takes it from the server's record.
void UIServerArenaRankingSlot::DrawOwnPicture() {
    ShowPicture(*_viewProfileSlot, UserInfoManager::Instance().Character().GetAppearanceType());
}

}  // namespace ember
