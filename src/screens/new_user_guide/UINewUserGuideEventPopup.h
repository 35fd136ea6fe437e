#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/base/TimeSpan.h"
#include "engine/scene/Routine.h"
#include "player/models/new_user_guide/NewUserGuideEvent.h"
#include "player/models/shop/Shop.h"
#include "ui/panels/UIManagedPanel.h"

namespace ember {

class Button;
class ScrollView;
class Text;
class UIButton;
class UIContentShopProductSlot;
class UIItemSlot;
class UIReuseScrollView;
class UITabButton;
class ViewDayTabSlot;
class ViewNewUserGuideEventQuestSlot;

/// The new-user guide event: a row of days that open every 24 hours from the start, each with its quests
/// and a page of red-gem products, and one more reward once every quest is claimed. Claims are the player's
/// own: they grant from the tables and the save carries them; the products are sold by the server.
class UINewUserGuideEventPopup : public UIManagedPanel {
public:
    enum class EventPage {
        None = -1,
        Quest = 0,
        Package = 1
    };

    EventPage NowPage() const { return nowPage; }
    int SelectDay() const { return _selectDay; }
    const Player::NewUserGuideEvent::QuestList& QuestCaches() const { return _questCaches; }
    const std::vector<std::shared_ptr<Player::ContentShopProductCache>>& PackageCaches() const {
        return _packageCaches;
    }

    void SetPage(EventPage page);
    void RefreshUI(bool resetPosition);
    void DrawPage(bool resetPosition);

    /// The quest page's lists and the product page's.
    int OnGetDayCount() const;
    void OnUpdateDay(int index, ViewDayTabSlot& slot);
    int OnGetQuestCount() const;
    void OnUpdateQuest(int index, ViewNewUserGuideEventQuestSlot& slot);
    int OnGetRedGemProductCount() const;
    void OnUpdateRedGemProduct(int index, UIContentShopProductSlot& slot);

    /// Loads the day's shop and shows it with the day chosen; nobody waits for it.
    Task<> AsyncSetPackageData(int day);

    /// Leads to where the quest type is done; see `NewUserGuideMoves`.
    void MoveContent(vantel::MissionPassMissionType questType);
    /// The one finger of the guide, put centred on the target; it goes when the target is hidden.
    void CreateFinger(Node& parent);
    /// As `CreateFinger`, on a row of a list that rebinds its rows as its entries change: the finger goes
    /// once the row no longer shows the target.
    void CreateFingerOnRow(Node& row, std::function<bool()> showsTheTarget);
    void RemoveFinger();
    /// A drag of that list by the player takes the finger away; a jump by code does not.
    void SetScrollRectRemoveFingerEvent(ScrollView& scrollRect);
    /// A tap on the button takes the finger away, once however often a guide runs.
    void RemoveFingerOnClick(Node& button);
    Node* NowFinger() const { return nowFinger.Get(); }

    void Bind(Bindings& b) override;

protected:
    void OnReady(std::function<void(bool)> onFinish) override;
    void OnOpen() override;
    void OnClose() override;
    void OnMaximize() override;
    /// The day's quests, cleared and claimed, the main reward and the days' tabs as the state has them; the
    /// page, the day, the lists' places and the countdown stay. An event that has ended waits for the
    /// countdown or the next opening.
    void Redraw() override;

private:
    void Init();
    void ShowTab(EventPage page);
    void OnClickQuestTab();
    void OnClickPackageTab();
    void OnClickMail();
    void OnClickMainReward();
    void OnClickDay(int day, int progressDay);
    void ClaimQuests(int day);
    void RefreshQuestList(bool resetPosition);
    void RefreshMainReward();
    Routine RemainTimeCountdown(TimeSpan timeLeft);

    // The product page.
    std::string ProductName(int index, const Player::ContentShopProductCache& product) const;
    void RebuildPackageCaches();
    void OnClickProduct(std::shared_ptr<Player::ContentShopProductCache> product, int position);
    Task<> Purchase(std::shared_ptr<Player::ContentShopProductCache> product, vantel::ShopType shopType,
                    int position, int amount);

    Ref<UIReuseScrollView> _reuseScrollViewTab;
    Ref<UIReuseScrollView> _reuseScrollViewQuest;
    Ref<UIReuseScrollView> _reuseScrollViewPackage;
    Ref<Text> _remainTime;
    Ref<UITabButton> _questTab;
    Ref<UITabButton> _packageTab;
    Ref<Button> _questTabBtn;
    Ref<Button> _packageTabBtn;
    Ref<UIItemSlot> _uIItemSlotMain;
    Ref<Node> _uIGlowSlotMain;
    Ref<UIButton> _uIButtonMainReward;
    Ref<Node> _goClearText;
    Ref<Text> _textMainRewardName;
    Ref<Button> _buttonMail;
    Ref<Node> _mailRedDot;
    TemplateRef FingerTemplate;
    Ref<Node> nowFinger;

    Player::NewUserGuideEvent::QuestList _questCaches;
    std::vector<std::shared_ptr<Player::ContentShopProductCache>> _packageCaches;
    vantel::ShopType _shopType = vantel::ShopType::Undefined;
    RoutineSlot _timeCor;
    /// The product read in flight, cancelled by the quest tab or the close.
    CancellationSource _packageReading;
    int _selectDay = 0;
    bool _init = false;
    EventPage nowPage = EventPage::None;
};

}  // namespace ember
