/*
 * Binds a fixed set of buttons to a list of theme ids and reports presses to the owner. The panel
 * gives a button its id and a lambda; a press runs through the button's stored callback to the
 * panel, which passes the id on if the theme table has a row for it. Red dots come in a separate
 * call that matches them against the ids the buttons hold, so it has to follow the binding.
 */
#include "screens/adventure/UINewAdeventurePanelWorld.h"

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/sieges/SiegeRules.h"
#include "player/rules/stages/StageRules.h"
#include "sdk/ui/VantelButton.h"
#include "tables/TableManager.h"
#include "tables/rows/StageRows.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {
namespace {

constexpr TextId LOCKED_THEME_NAME{9854};

}  // namespace

REGISTER_COMPONENT(UINewAdventureStageBtn);
REGISTER_COMPONENT(UINewAdeventurePanelWorld);

void UINewAdventureStageBtn::Bind(Bindings& b) {
    b("_textName", _textName);
    b("_reddot", _reddot);
    b("_goCrown", _goCrown);
    b("_goLock", _goLock);
    b("_imageStage", _imageStage);
    b("_buttonStage", _buttonStage);
    b("_buttonFlag", _buttonFlag);
}

void UINewAdventureStageBtn::SetUI(int64_t newThemeId, std::function<void(UINewAdventureStageBtn&)> onClick) {
    // The id and the callback are stored before the row lookup, so a press on a theme without a
    // row still reaches the panel, whose own lookup drops it.
    themeId = newThemeId;
    onStageClick = std::move(onClick);
    _buttonStage->SetOnClick(this, &UINewAdventureStageBtn::OnStageClick);
    _buttonFlag->SetOnClick(this, &UINewAdventureStageBtn::OnStageClick);
    const ThemeInfoData* theme = TableManager::ThemeInfoTable().TryGetValue(themeId);
    if (!theme) {
        return;
    }

    UserInfoManager& user = UserInfoManager::Instance();
    const bool isActive = user.Stages().IsThemeActivate(themeId);
    ResourceManager::SetSprite(_imageStage, ResourceType::ATLAS_PUBLIC, theme->IconResName);
    // The grey is 67/255, about 0.26 on the three colour channels; alpha stays 1, so a closed
    // theme turns dark but not see-through.
    _imageStage->SetColor(isActive ? Color{1, 1, 1, 1} : Color{LOCKED_GREY, LOCKED_GREY, LOCKED_GREY, 1});
    _goLock->SetActive(!isActive);
    // The name depends on the row's own IsLock and not on isActive: a theme that is merely
    // inactive for this player keeps its real name under the lock.
    _textName->SetText(Localization::Dev(theme->IsLock ? LOCKED_THEME_NAME : theme->Name));
    _goCrown->SetActive(theme->ThemeContentsType == ThemeContentsType::SIEGE &&
                        user.Sieges().IsClearSiege(themeId));
}

void UINewAdventureStageBtn::ShowReddot(bool show) {
    _reddot->Show(show);
}

void UINewAdventureStageBtn::OnStageClick() {
    if (onStageClick) {
        onStageClick(*this);
    }
}

void UINewAdeventurePanelWorld::Bind(Bindings& b) {
    b("StageBtnList", StageBtnList);
}

void UINewAdeventurePanelWorld::SetUI(int /*difficulty*/, const std::vector<int64_t>& themeIdList,
                                      std::function<void(int64_t)> onClick) {
    onThemeBtnClick = std::move(onClick);
    // The loop runs over the buttons, not the ids: with 5 buttons and 3 ids, the buttons at 3 and
    // 4 are hidden, and no index passes the end of either list.
    for (size_t i = 0; i < StageBtnList.size(); ++i) {
        UINewAdventureStageBtn& btn = *StageBtnList[i];
        const bool hasTheme = i < themeIdList.size();
        btn.GetNode().SetActive(hasTheme);
        if (hasTheme) {
            btn.SetUI(themeIdList[i],
                      [this](UINewAdventureStageBtn& tapped) { OnAdventureStageBtnClick(tapped); });
        }
    }
}

void UINewAdeventurePanelWorld::ShowStageBtnReddot(const OrderedSet<int64_t>& themeIdSet) {
    // Hidden buttons are visited too and are matched by the id they last held, which is 0 before
    // the first binding.
    for (const Ref<UINewAdventureStageBtn>& btn : StageBtnList) {
        btn->ShowReddot(themeIdSet.Contains(btn->ThemeId()));
    }
}

void UINewAdeventurePanelWorld::OnAdventureStageBtnClick(UINewAdventureStageBtn& btn) {
    if (TableManager::ThemeInfoTable().TryGetValue(btn.ThemeId()) && onThemeBtnClick) {
        onThemeBtnClick(btn.ThemeId());
    }
}

}  // namespace ember
