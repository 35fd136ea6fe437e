#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"
#include "screens/beast_demon_event/UIBeastDemonEventPage.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {

class Image;
class Text;
class UIButton;
class UIItemSlot;
class UIReuseScrollView;

/// One daily quest: its name, its progress, its first reward, and a claim button, or a lock once rewarded.
class ViewBeastDemonEventQuestSlot : public Component {
public:
    ViewBeastDemonEventQuestSlot& SetQuestTitleText(std::string_view text);
    ViewBeastDemonEventQuestSlot& SetItemSlot(const vantel::MailBundleDto& reward);
    ViewBeastDemonEventQuestSlot& SetRewardBtnEvent(std::function<void()> action);
    ViewBeastDemonEventQuestSlot& SetGaugeBar(float fill);
    ViewBeastDemonEventQuestSlot& SetGaugeText(std::string_view text);
    ViewBeastDemonEventQuestSlot& SetActiveLockObj(bool active);
    ViewBeastDemonEventQuestSlot& SetActiveClearText(bool active);
    ViewBeastDemonEventQuestSlot& SetActiveRewardBtn(bool active);
    ViewBeastDemonEventQuestSlot& SetDoClickRewardBtn(bool click);

    void Bind(Bindings& b) override;

private:
    Ref<UIItemSlot> itemSlot;
    Ref<Node> clearText;
    Ref<Node> lockObj;
    Ref<Text> gaugeText;
    Ref<Image> gaugeBar;
    Ref<Text> questTitle;
    Ref<UIButton> rewardBtn;
};

/// The event's daily quests, those waiting to be claimed first, then those under way, then those done. A
/// tap on any finished quest claims every one that is finished.
class UIBeastDemonEventQuestPage : public UIBeastDemonEventPage {
public:
    void Show() override;
    void Redraw() override;
    void RefreshUI(bool resetPosition);
    Task<> QuestReward(int questId);

    void Bind(Bindings& b) override;

private:
    void Init();
    /// The quests in their order of display, claimable first.
    void ShowQuests(bool resetPosition);
    void OnUpdateQuestInfo(int index, ViewBeastDemonEventQuestSlot& slot);
    int OnQuestCount() const;

    Ref<UIReuseScrollView> _reuseScrollView;
    std::vector<int> questEventId;
    bool initFlag = false;
};

}  // namespace ember
