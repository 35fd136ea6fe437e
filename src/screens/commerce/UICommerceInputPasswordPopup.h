#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/Routine.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class Text;
class TextInput;

namespace Player {
class CommerceProductCache;
}

/// Asks a private listing's password and has the server check it, within the listing's wrong tries and the
/// wait between them; a right password goes on to the purchase.
class UICommerceInputPasswordPopup : public UIManagedPanel {
public:
    void SetUI(std::shared_ptr<Player::CommerceProductCache> cache,
               std::function<void(std::string)> callBack);
    void OnClickConfirm();

    void Bind(Bindings& b) override;

private:
    Task<> CheckPassword(std::string password);
    void TakeValidation(int count, int limit, const std::string& nextTime);
    bool HasTriesLeft() const;
    /// Whether the answer counts the tries: one to the password itself, not a refusal of the call.
    static bool CarriesTries(int successCode);
    /// The wait countdown, or the lock once no tries are left.
    void ShowValidation();
    void StartWait();
    void ShowLocked();
    Routine IeUpdateWaitText(DateTime end);

    Ref<Text> waitText;
    Ref<TextInput> passwordInputText;
    Ref<Button> confirmBtn;
    Ref<Button> cancelBtn;
    bool initFlag = false;
    std::function<void(std::string)> callBack;
    std::string commerceUuid;
    int validationFailCount = 0;
    int validationFailCountLimit = 0;
    std::string nextCanValidationTime;
    RoutineSlot _leftTimeCor;
    std::shared_ptr<Player::CommerceProductCache> _cache;
};

}  // namespace ember
