/*
 * Lists the event's daily quests and claims their rewards. Show asks the server for the quests; on
 * the answer RefreshUI reveals the body, sets up the list once, fills it and lifts the cover,
 * while Redraw refills it from the cache alone. ShowQuests writes the ids in display order into
 * questEventId, which the scroll view reads back through OnQuestCount and OnUpdateQuestInfo, so
 * the ids must be in place before the view is refreshed. A claim is followed by a new read of the
 * quests and a redraw from the top if the page is still in view.
 */
#include "screens/beast_demon_event/UIBeastDemonEventQuestPage.h"

#include <algorithm>

#include "core/texts/Localization.h"
#include "engine/async/Callback.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon_event/BeastDemonEvent.h"
#include "screens/beast_demon_event/BeastDemonEventRewards.h"
#include "screens/items/UIItemSlot.h"
#include "screens/widgets/CountGauge.h"
#include "session/QXVantelManager.h"
#include "session/beast_demon_event/BeastDemonEventCalls.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/BeastDemonEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/AmountTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"

namespace ember {
namespace {

/// The claim's id that takes every finished quest.
constexpr int ALL_QUESTS = -1;
constexpr TextId NOT_FINISHED_TEXT{972013};

using Player::BeastDemonEvent;
using vantel::ResponseBeastDemonEventQuest;

const std::vector<ResponseBeastDemonEventQuest>& Quests() {
    // The shared empty list lets the function return a reference even when there is no record.
    static const std::vector<ResponseBeastDemonEventQuest> NONE;
    const std::optional<vantel::ResponseBeastDemonEventDto>& record = *BeastDemonEvent::beastDemonEventCache;
    return record ? record->quest : NONE;
}

// The pointer leads into the cached record, so use it at once and don't keep it across a wait,
// when the cache may be filled anew. Null means that no listed quest has the id.
const ResponseBeastDemonEventQuest* QuestOf(int id) {
    const auto found = std::ranges::find(Quests(), id, &ResponseBeastDemonEventQuest::id);
    return found == Quests().end() ? nullptr : &*found;
}

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonEventQuestSlot);
REGISTER_COMPONENT(UIBeastDemonEventQuestPage);

void ViewBeastDemonEventQuestSlot::Bind(Bindings& b) {
    Component::Bind(b);
    b("itemSlot", itemSlot);
    b("clearText", clearText);
    b("lockObj", lockObj);
    b("gaugeText", gaugeText);
    b("gaugeBar", gaugeBar);
    b("questTitle", questTitle);
    b("rewardBtn", rewardBtn);
}

// This setter and those below return the slot, so that OnUpdateQuestInfo can chain them.
ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetQuestTitleText(std::string_view text) {
    questTitle->SetText(text);
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetItemSlot(const vantel::MailBundleDto& reward) {
    BeastDemonEventRewards::FillSlot(*itemSlot, reward);
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetRewardBtnEvent(std::function<void()> action) {
    // A slot is filled again for other rows, so the action is replaced, not added: a tap must run
    // only the one for the row now shown.
    rewardBtn->TargetButton()->ReplaceOnClick(this, std::move(action));
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetGaugeBar(float fill) {
    gaugeBar->SetFillAmount(fill);
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetGaugeText(std::string_view text) {
    gaugeText->SetText(text);
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetActiveLockObj(bool active) {
    lockObj->SetActive(active);
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetActiveClearText(bool active) {
    clearText->SetActive(active);
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetActiveRewardBtn(bool active) {
    rewardBtn->GetNode().SetActive(active);
    return *this;
}

ViewBeastDemonEventQuestSlot& ViewBeastDemonEventQuestSlot::SetDoClickRewardBtn(bool click) {
    rewardBtn->DoClick(click);
    return *this;
}

void UIBeastDemonEventQuestPage::Bind(Bindings& b) {
    UIBeastDemonEventPage::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
}

void UIBeastDemonEventQuestPage::Show() {
    Task<> load = Load(BeastDemonEvent::AsyncDataDailyQuest(Callback(this, [this] { RefreshUI(true); })));
}

void UIBeastDemonEventQuestPage::Init() {
    // RefreshUI comes here on each answer, but the list takes its callbacks only once.
    if (initFlag) {
        return;
    }
    initFlag = true;
    _reuseScrollView->Init<ViewBeastDemonEventQuestSlot>(this, &UIBeastDemonEventQuestPage::OnUpdateQuestInfo,
                                                         &UIBeastDemonEventQuestPage::OnQuestCount);
}

void UIBeastDemonEventQuestPage::RefreshUI(bool resetPosition) {
    // The list must be set up before ShowQuests refreshes it, and the cover goes last so that it
    // lifts on rows already filled.
    ShowBody();
    Init();
    ShowQuests(resetPosition);
    LiftLoading();
}

void UIBeastDemonEventQuestPage::Redraw() {
    ShowQuests(false);
}

void UIBeastDemonEventQuestPage::ShowQuests(bool resetPosition) {
    // addWhere only appends, so without this every redraw would list the quests again.
    questEventId.clear();
    // A quest that the server lists before the tables know it has no row to show.
    const auto addWhere = [this](auto belongs) {
        for (const ResponseBeastDemonEventQuest& quest : Quests()) {
            if (belongs(quest) && SharedData().beastDemonEventDailyQuestData.Has(quest.id)) {
                questEventId.push_back(quest.id);
            }
        }
    };
    // Each quest fits exactly one of the three tests, and the server's order holds within a group.
    // With 1 and 4 under way, 2 rewarded and 3 waiting to be claimed, the ids come out as 3, 1, 4,
    // 2.
    addWhere([](const ResponseBeastDemonEventQuest& quest) { return quest.isCleared && !quest.isRewarded; });
    addWhere([](const ResponseBeastDemonEventQuest& quest) { return !quest.isCleared; });
    addWhere([](const ResponseBeastDemonEventQuest& quest) { return quest.isCleared && quest.isRewarded; });
    _reuseScrollView->Refresh(resetPosition);
}

// The static table sets the rows; a row beyond the server's list is hidden, as a fill outside the data is.
int UIBeastDemonEventQuestPage::OnQuestCount() const {
    // With 8 rows in the table and 6 ids collected the count is 6, which keeps the row index
    // inside questEventId.
    return static_cast<int>(std::min(SharedData().beastDemonEventDailyQuestData.size(), questEventId.size()));
}

void UIBeastDemonEventQuestPage::OnUpdateQuestInfo(int index, ViewBeastDemonEventQuestSlot& slot) {
    const int id = questEventId.at(static_cast<size_t>(index));
    // ShowQuests let in only ids that the table has, so the row is there to be read.
    const vantel::BeastDemonEventDailyQuestData& row = SharedData().beastDemonEventDailyQuestData[id];
    // The table's reward and zero progress stand in until the server's entry, if the cache still
    // has one for this id, replaces them.
    std::vector<vantel::MailBundleDto> rewards =
        GameExtensions::GetMailBundleDtoArrayById(row.rewardMailBundleId);
    bool rewarded = false;
    bool cleared = false;
    int64_t progress = 0;
    if (const ResponseBeastDemonEventQuest* quest = QuestOf(id)) {
        rewarded = quest->isRewarded;
        cleared = quest->isCleared;
        progress = quest->progressAmount;
        rewards = GameExtensions::GetMailBundleDtoArrayById(quest->rewardMailBundleId);
    }
    slot.SetQuestTitleText(Localization::Dev(row.questNameLmk, row.questValue));
    if (!rewards.empty()) {
        slot.SetItemSlot(rewards.front());
    }
    const int64_t goal = row.questValue;
    // The action keeps the progress and goal that the row was drawn with. At 3 of 5 a tap only
    // says that the quest isn't finished; at 5 of 5 it claims, and sends ALL_QUESTS rather than
    // this row's id.
    slot.SetRewardBtnEvent(Callback(this, [this, progress, goal] {
        if (progress < goal) {
            UINoticeManager::ShowDefaultNotice(NOT_FINISHED_TEXT);
            return;
        }
        Task<> claim = QuestReward(ALL_QUESTS);
    }));
    // Progress 3 of goal 5 fills the bar to 0.6. A goal of 0 leaves it empty instead of dividing
    // by zero.
    slot.SetGaugeBar(goal > 0 ? static_cast<float>(static_cast<double>(progress) / static_cast<double>(goal))
                              : 0)
        .SetGaugeText(CountGauge::Pair(CommonUI::CountUpToGoal(progress, goal), goal))
        .SetActiveLockObj(rewarded)
        .SetActiveClearText(rewarded)
        .SetActiveRewardBtn(!rewarded);
    // A rewarded quest has its button hidden, so the look is set only for the others and follows
    // whether the quest is finished.
    if (!rewarded) {
        slot.SetDoClickRewardBtn(cleared);
    }
}

Task<> UIBeastDemonEventQuestPage::QuestReward(int questId) {
    // The answers come later, when the page may be gone or out of view, so both lambdas hold it
    // through a Ref and test it before use.
    const Ref<UIBeastDemonEventQuestPage> page(this);
    const auto isInView = [page] { return page && page->IsInView(); };
    return BeastDemonEventRewards::Claim(
        QXVantelManager::Instance().Of<BeastDemonEventCalls>().AsyncBeastDemonEventQuestReward(questId),
        isInView, [page, isInView] {
            return BeastDemonEvent::AsyncDataDailyQuest([page, isInView] {
                // Tested again here, since the player may have changed tabs while the quests were
                // being read.
                if (isInView()) {
                    page->RefreshUI(true);
                }
            });
        });
}

}  // namespace ember
