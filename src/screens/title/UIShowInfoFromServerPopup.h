#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tables/types/PromotionType.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Image;
class Text;

/// Sums up the account's cloud save (nickname, level, promotion, stage, battle power) and asks whether it is
/// loaded onto this device, or the app is left.
class UIShowInfoFromServerPopup : public UIManagedPanel {
public:
    void SetUI(const std::string& nickname, PromotionType promotionType, int lvl, double power, int64_t stage,
               std::function<void()> onLoad);
    /// A type without rows leaves the icon as it was.
    void SetPromotion(PromotionType type);
    /// A stage missing from the table leaves the text as it was.
    void SetStage(int64_t stage);
    void SetPower(double power);

    void OnLoadBtnClick();
    void OnQuitBtnClick();
    /// The popup stays: the player must choose.
    void OnBackBtnClick() override {}

    void Bind(Bindings& b) override;

private:
    void Load();

    Ref<Text> nickText;
    Ref<Text> levelText;
    Ref<Text> powerText;
    Ref<Text> stageText;
    Ref<Image> promotionImg;

    std::function<void()> onLoad;
};

}  // namespace ember
