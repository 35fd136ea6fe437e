/*
 * Shows a summary of a cloud save and lets the player load it or leave. SetUI keeps the load
 * callback and fills each label through its own setter, with the promotion and stage looked up in
 * the game tables. Loading goes through a confirmation popup first; quitting signs the account
 * out. No load count is kept here, unlike in UILoadFromServerPopup.
 */
#include "screens/title/UIShowInfoFromServerPopup.h"

#include <fmt/format.h>

#include <cmath>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "services/sign_in/FirebaseWrapper.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/Icons.h"
#include "ui/popups/UIConfirmPopupManager.h"

namespace ember {
namespace {

constexpr TextId CONFIRM_LOAD_TEXT{9590};
constexpr TextId LOAD_BUTTON_TEXT{9886};

}  // namespace

REGISTER_COMPONENT(UIShowInfoFromServerPopup);

void UIShowInfoFromServerPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("nickText", nickText);
    b("levelText", levelText);
    b("powerText", powerText);
    b("stageText", stageText);
    b("promotionImg", promotionImg);
    b.Handler("OnLoadBtnClick", &UIShowInfoFromServerPopup::OnLoadBtnClick);
    b.Handler("OnQuitBtnClick", &UIShowInfoFromServerPopup::OnQuitBtnClick);
}

void UIShowInfoFromServerPopup::SetUI(const std::string& nickname, PromotionType promotionType, int lvl,
                                      double power, int64_t stage, std::function<void()> load) {
    onLoad = std::move(load);
    SetPromotion(promotionType);
    SetStage(stage);
    SetPower(power);
    levelText->SetText(fmt::format("Lv.{}", lvl));
    nickText->SetText(nickname);
}

void UIShowInfoFromServerPopup::SetPromotion(PromotionType type) {
    // The cached table groups rows by type, and the first row of the group stands for the whole
    // type. Its id is what the main table and the icon lookup work with.
    const auto* rows = TableManager::CachedPromotionInfoTable().GetValue(type);
    if (!rows || rows->empty()) {
        return;
    }
    const int64_t id = rows->front()->Id;
    if (TableManager::PromotionInfoTable().ContainsKey(id)) {
        promotionImg->SetSprite(
            ResourceManager::GetSprite(ResourceType::ATLAS_PUBLIC, CommonUI::GetPromotionIcon(id)));
    }
}

void UIShowInfoFromServerPopup::SetStage(int64_t stage) {
    // The stage number is used directly as the row key, and the row holds a text id, not the
    // finished name.
    if (const StageInfoData* row = TableManager::StageInfoTable().TryGetValue(stage)) {
        stageText->SetText(Localization::Dev(row->Name));
    }
}

void UIShowInfoFromServerPopup::SetPower(double power) {
    // Rounding down before formatting keeps the shown power from exceeding the real one: 1234.9 is
    // passed on as 1234.
    powerText->SetText(CommonUI::GetDamageText(std::floor(power)));
}

void UIShowInfoFromServerPopup::OnLoadBtnClick() {
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONFIRM_LOAD_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = Callback(this, &UIShowInfoFromServerPopup::Load),
         .buttonName = Localization::Dev(LOAD_BUTTON_TEXT)});
}

void UIShowInfoFromServerPopup::Load() {
    // Calls the base version because the override in this class does nothing. Closing comes first,
    // so the callback runs after this popup has been told to go.
    UIManagedPanel::OnBackBtnClick();
    if (onLoad) {
        onLoad();
    }
}

void UIShowInfoFromServerPopup::OnQuitBtnClick() {
    // The next start signs in anew.
    FirebaseWrapper::SignOut(true);
    Engine::RequestQuit();
}

}  // namespace ember
