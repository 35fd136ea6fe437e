#pragma once

#include "core/singletons/SingletonObject.h"
#include "engine/base/Decimal.h"
#include "ui/popups/PopupMaker.h"
#include "ui/popups/UIConfirmPopup.h"
#include "ui/popups/UICostConfirmPopup.h"

namespace ember {

/// Asks the player. Each question gets a fresh popup, which destroys itself once it is answered or hidden.
/// A popup that cannot be made is reported, and the result is absent.
///
///     UIConfirmPopupManager::CreateConfirmPopup(message, BtnType::TWO_BTN,
///                                               {.onLeftClick = Callback(this, &UIGuildPanel::Leave)});
class UIConfirmPopupManager : public SingletonObject<UIConfirmPopupManager> {
public:
    static Ref<UIConfirmPopup> CreateConfirmPopup(std::string_view messageText, BtnType type,
                                                  const ConfirmAnswers& answers = {});

    /// The same with the choice of which runes to use.
    static Ref<UIConfirmPopup> CreateRuneComposeAllConfirmPopup(std::string_view messageText, BtnType type,
                                                                const ConfirmAnswers& answers = {});

    /// The icons are named as in the public atlas.
    static Ref<UICostConfirmPopup> CreateCostConfirmPopup(std::string_view messageText,
                                                          const std::string& resName, Decimal cost,
                                                          const std::function<void()>& onBuy);
    static Ref<UICostConfirmPopup> CreateCostConfirmPopup(std::string_view messageText,
                                                          const std::string& itemResName1, Decimal cost1,
                                                          const std::string& itemResName2, Decimal cost2,
                                                          const std::function<void()>& onBuy);

    /// The newest that is still open.
    static Ref<UIConfirmPopup> GetNowConfirmPopup();
    static Ref<UICostConfirmPopup> GetNowCostConfirmPopup();

    void Bind(Bindings& b) override;

private:
    PopupMaker<UIConfirmPopup> confirmPopups{"ConfirmPopup"};
    PopupMaker<UICostConfirmPopup> costConfirmPopups{"CostPopupPrefab"};
    PopupMaker<UIConfirmPopup> runeComposeAllConfirmPopups{"ConfirmPopup"};
};

}  // namespace ember
