/*
 * Presents the outcome of one polishing, with colours and wording chosen by the sign of the
 * result. The level shown is read from the player's artifact rules, so SetUI has to be called
 * after the new level is stored there; the level before is worked out from the result.
 */
#include "screens/aides/UIPolishingArtifactResultPopup.h"

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/aides/ArtifactRules.h"
#include "screens/aides/UIArtifactSlots.h"
#include "tables/wording/ColorHelpers.h"

namespace ember {

namespace {

constexpr TextId ROSE_TITLE_TEXT{10209};
constexpr TextId ROSE_TEXT{8804};
constexpr TextId NOT_RAISED_TITLE_TEXT{9846};
constexpr TextId KEPT_TEXT{9810};
constexpr TextId FELL_TEXT{10095};
constexpr TextId LEVELS_TEXT{10328};

}  // namespace

REGISTER_COMPONENT(UIPolishingArtifactResultPopup);

void UIPolishingArtifactResultPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("RootFx", RootFx);
    b("TitleText", TitleText);
    b("DescText", DescText);
    b("Slot", Slot);
    b("PolishingLevelText", PolishingLevelText);
}

void UIPolishingArtifactResultPopup::SetUI(int64_t artifactId, int result) {
    CommonUI::AddRectangeFx(result > 0 ? CustomColorType::WHITE : CustomColorType::RED, RootFx.Get());
    const int level = UserInfoManager::Instance().Artifacts().GetArtifactPolishingLevel(artifactId);
    if (result > 0) {
        TitleText->SetText(Localization::Dev(ROSE_TITLE_TEXT));
        CommonUI::SetCustomColor(TitleText, CustomColorType::GOLDEN);
        DescText->SetText(Localization::Dev(ROSE_TEXT, CommonUI::Highlighted(std::to_string(level))));
    } else if (result == 0 || result == -1) {
        TitleText->SetText(Localization::Dev(NOT_RAISED_TITLE_TEXT));
        CommonUI::SetCustomColor(TitleText, CustomColorType::RED);
        DescText->SetText(Localization::Dev(result == 0 ? KEPT_TEXT : FELL_TEXT));
    } else {
        // A result below -1 has no wording, so both texts are emptied and the title colour of an
        // earlier outcome is reset.
        TitleText->SetText(std::string_view{});
        TitleText->SetColor(Color::White());
        DescText->SetText(std::string_view{});
    }
    Slot->SetUI(artifactId, nullptr);
    // Subtracting the result gives the level before: a rise to 5 shows 4 and 5, a fall to 3 shows
    // 4 and 3, and no change shows the same level twice.
    PolishingLevelText->SetText(Localization::Dev(LEVELS_TEXT, level - result, level));
}

}  // namespace ember
