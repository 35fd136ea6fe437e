#include "screens/arena/UIServerArenaRankingSlot.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/stages/StageRules.h"
#include "screens/arena/ArenaRewardSlots.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "session/QXVantelManager.h"
#include "session/opponents/OpponentCalls.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"

namespace ember {
namespace {

constexpr TextId RANK_TEXT{10223};
constexpr TextId STAGE_TEXT{3838};
constexpr const char* NO_VALUE = "-";
constexpr const char* ROW_FX = "UI_Fx_Universal";
constexpr int PLAIN_GRADE = 1;
constexpr int TINTED_PLACES = 3;
constexpr int FX_PLACES = 4;

void ShowPicture(ViewProfileSlot& profile, PromotionType appearance) {
    ResourceManager::SetSprite(&profile.ImageProfile(), ResourceType::ATLAS_PUBLIC,
                               CommonUI::GetPromotionIcon(appearance));
}

}  // namespace

REGISTER_COMPONENT(UIServerArenaRankingSlot);

void UIServerArenaRankingSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("RankingtText", RankingtText);
    b("ServerText", ServerText);
    b("NameText", NameText);
    b("StageText", StageText);
    b("_textScore", _textScore);
    b("ViewProfileSlot", _viewProfileSlot);
}

void UIServerArenaRankingSlot::SetRankingText() {
    RankingtText->SetText(
        Localization::Dev(RANK_TEXT, _ranking < 0 ? std::string(NO_VALUE) : std::to_string(_ranking)));
}

void UIServerArenaRankingSlot::SetUI(const vantel::ServerArenaProfileDto& data) {
    if (data.rank == -1) {
        SetDefaultUI();
        return;
    }
    GetNode().SetActive(true);
    _ranking = data.rank + 1;
    _viewProfileSlot->SetActiveCrown(data.rank == 0);
    SetRankingText();
    ServerText->SetText(ArenaRewardSlots::ServerTag(data.languageDivisionServerId));
    NameText->SetText(
        data.isBot ? QXVantelManager::Instance().Of<OpponentCalls>().GetUserBotNameById(data.characterId)
                   : data.nickname);
    StageText->SetText(Localization::Dev(STAGE_TEXT, data.stage));
    CommonUI::SetGradeColor(GradeImage, ArenaRewardSlots::PlaceGrade(_ranking, TINTED_PLACES));
    ShowPicture(*_viewProfileSlot, static_cast<PromotionType>(data.appearanceType));
    _textScore->SetText(std::to_string(data.score));
}

void UIServerArenaRankingSlot::SetDefaultUI() {
    GetNode().SetActive(true);
    _ranking = -1;
    _viewProfileSlot->SetActiveCrown(false);
    SetRankingText();
    ServerText->SetText(ArenaRewardSlots::ServerTag(QXVantelManager::Instance().CharacterServer()));
    UserInfoManager& user = UserInfoManager::Instance();
    NameText->SetText(user.Account().GetUserName());
    StageText->SetText(Localization::Dev(STAGE_TEXT, user.Stages().GetNormalStageClearCount()));
    CommonUI::SetGradeColor(GradeImage, PLAIN_GRADE);
    ShowPicture(*_viewProfileSlot, user.Character().GetAppearanceType());
    _textScore->SetText(NO_VALUE);
}

void UIServerArenaRankingSlot::ShowFx() {
    CommonUI::AddRectangeFx(
        ROW_FX, CommonUI::GetGradeColor(ArenaRewardSlots::PlaceGrade(_ranking, FX_PLACES)), &GetNode());
}

}  // namespace ember
