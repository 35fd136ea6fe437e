/*
 * Declares the quest row as a set of chainable setters over widgets that Bind fills in. It stores
 * no quest data, so the caller keeps the quest and pushes its state in again whenever that
 * changes.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/base/Decimal.h"
#include "engine/scene/Component.h"
#include "tables/types/MailType.h"

namespace ember {

// Forward declarations suffice because the members are only Refs to these types; code that calls
// into the widgets needs their own headers.
class Image;
class Text;
class UIButton;
class UIItemSlot;

/// One quest of the guide event: its reward, its progress, and the button that claims it or leads to it.
class ViewNewUserGuideEventQuestSlot : public Component {
public:
    ViewNewUserGuideEventQuestSlot& SetItemSlot(int64_t itemId, Decimal count, MailType mailType,
                                                std::function<void()> onTap);
    ViewNewUserGuideEventQuestSlot& SetQuestTitleText(const std::string& text);
    ViewNewUserGuideEventQuestSlot& SetGaugeText(const std::string& text);
    ViewNewUserGuideEventQuestSlot& SetGaugeBar(float fraction);
    ViewNewUserGuideEventQuestSlot& SetActiveClearText(bool active);
    ViewNewUserGuideEventQuestSlot& SetActiveLockObj(bool active);
    // Claim and move buttons are switched independently, so showing one does not hide the other.
    ViewNewUserGuideEventQuestSlot& SetActiveRewardBtn(bool active);
    ViewNewUserGuideEventQuestSlot& SetActiveMoveBtn(bool active);
    ViewNewUserGuideEventQuestSlot& SetDoClickRewardBtn(bool on);
    ViewNewUserGuideEventQuestSlot& SetDoClickMoveBtn(bool on);
    // The action outlives the call and runs on a later tap, so whatever it captures must still be
    // valid then.
    ViewNewUserGuideEventQuestSlot& SetRewardBtnEvent(std::function<void()> action);
    ViewNewUserGuideEventQuestSlot& SetMoveBtnEvent(std::function<void()> action);

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> itemSlot;
    Ref<Node> clearText;
    Ref<Node> lockObj;
    Ref<Text> gaugeText;
    Ref<Image> gaugeBar;
    Ref<Text> questTitle;
    Ref<UIButton> rewardBtn;
    Ref<UIButton> _movedBtn;
};

}  // namespace ember
