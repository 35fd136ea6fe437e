/*
 * Draws the alchemy screen: the player's level and progress, the big categories with the selected
 * one's middle categories, and the recipes of the selected middle category. Opening fetches the
 * state from the server first, then pushes the panel, sets up the list once and draws everything
 * from the Alchemy caches. Two indices hold the selection; a tap on another category changes them
 * and draws again. Choosing the middle category also fills the id list from which the recipe slots
 * are drawn, and a tap on a recipe leads to its detail popup.
 */
#include "screens/alchemy/UIAlchemyPanel.h"

#include <algorithm>
#include <optional>

#include "core/input/InputManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/alchemy/Alchemy.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/rules/character/CharacterRules.h"
#include "screens/alchemy/UIAlchemyDetailPopup.h"
#include "screens/alchemy/ViewAlchemySlots.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/top_bar/UITopBar.h"
#include "tables/mail/MailBundles.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/AlchemyRows.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/SharedRowTexts.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

using Player::Alchemy;
using Player::AlchemyCache;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{15898};
constexpr TextId MAX_LEVEL_TEXT{15895};
constexpr TextId ALCHEMY_LEVEL_NEEDED_TEXT{15900};
constexpr TextId LEVEL_NEEDED_TEXT{12614};
constexpr const char* EXP_FORMAT = "{0:N0}/{1:N0}";
constexpr TextId SOLD_OUT_TEXT{16022};
constexpr TextId REFUSED_TEXT{11375};
constexpr const char* BIG_TEMPLATE = "ViewAlchemyBigCategorySlot";

/// The row of an alchemy level; null while the table is empty.
const vantel::AlchemyLevelData* LevelRow(int level) {
    // Levels count from one and rows from zero, so level 3 asks for index 2. The empty check comes
    // first because there would be no row whose address could be returned.
    const auto& rows = SharedData().alchemyLevelData;
    return rows.empty() ? nullptr : &rows.Clamped(level - 1);
}

std::string LevelName(int level) {
    const vantel::AlchemyLevelData* row = LevelRow(level);
    return row ? Localization::Dev(row->nameLmk) : std::string();
}

// A recipe without a reset period never counts as sold out, whatever its quantity. With a period
// and a maximum of 5, four crafts leave it open and the fifth closes it.
bool IsSoldOut(const AlchemyCache& recipe) {
    return recipe.ResetType() != vantel::ResetType::None && recipe.CurrQuantity() >= recipe.MaxProduceCount();
}

}  // namespace

REGISTER_COMPONENT(UIAlchemyPanel);

void UIAlchemyPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_trsBigCategory", _trsBigCategory);
    b("_slotListView", _slotListView);
    b("_textLevelName", _textLevelName);
    b("_textExp", _textExp);
    b("_imageProgress", _imageProgress);
    b.Handler("OnClickHelp", &UIAlchemyPanel::OnClickHelp);
}

Task<> UIAlchemyPanel::Open() {
    _currentBigCategoryIndex = 0;
    _currentMiddleCategoryIndex = 0;
    // Declared outside the block so that the answer outlives the input lock, which is released
    // before any notice or panel appears.
    std::optional<vantel::ResponseGetMyAlchemy> state;
    {
        // The player waits for the workshop's state: come later, it would open over whatever came since.
        const InputLock lock(true);
        state = co_await Alchemy::AsyncGetMyAlchemy();
    }
    // No answer and a refusal end alike: the notice is shown and the panel is never pushed, so a
    // failed opening leaves nothing half drawn on screen.
    if (!state || !state->IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    UIPanelStackManager::Instance().PushPanel(this);
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::ALCHEMY), false);
    // Has to come before Draw, which refreshes the list through the callbacks set here.
    Init();
    Draw(/*resetList=*/true);
}

void UIAlchemyPanel::Init() {
    // The panel is opened many times, but a second pass would register the next-day action again
    // and reload once more for each opening.
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _slotListView->Init<ViewAlchemyItemListSlot>(this, &UIAlchemyPanel::OnUpdateItem,
                                                 &UIAlchemyPanel::OnGetItemCount);
    // Weekly and monthly periods also end at a day's turn.
    TimeManager::Instance().AddActionForNextDay(DayOffsetType::DAY, this, &UIAlchemyPanel::OnNewDay);
}

void UIAlchemyPanel::OnNewDay() {
    // The action stays registered after the panel closes. A hidden panel can skip the request
    // because Open fetches the state anew anyway.
    if (GetNode().ActiveInHierarchy()) {
        ReloadCounts();
    }
}

Task<> UIAlchemyPanel::ReloadCounts() {
    // Only the server knows what a new period leaves to make; its answer redraws the screens.
    co_await Alchemy::AsyncGetMyAlchemy();
}

void UIAlchemyPanel::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

void UIAlchemyPanel::Redraw() {
    // A redraw can be asked for before the first successful opening, when the list has no
    // callbacks yet.
    if (_isInitialized) {
        Draw(/*resetList=*/false);
    }
}

void UIAlchemyPanel::Draw(bool resetList) {
    RefreshLevel();
    // Must run before the list refresh: it replaces _sortedAlchemyIdList, which OnUpdateItem
    // indexes. In the other order the list would be drawn with the ids of the former category.
    RefreshCategories();
    _slotListView->Refresh(resetList);
}

void UIAlchemyPanel::RefreshLevel() {
    const int level = *Alchemy::Level;
    const vantel::AlchemyLevelData* row = LevelRow(level);
    // A missing row is treated like the highest level, giving a full bar and the maximum text.
    const bool isMax = !row || row->isMaxLevel;
    const double need = row ? row->needExpForNextLevel : 0;
    // With 250 of 1000 the bar is a quarter full; 1200 of 1000 is held at 1. A need of zero gives
    // an empty bar instead of a division by zero.
    const double fill = isMax ? 1 : std::clamp(need > 0 ? *Alchemy::Exp / need : 0.0, 0.0, 1.0);
    _imageProgress->SetFillAmount(static_cast<float>(fill));
    _textExp->SetText(isMax ? Localization::Dev(MAX_LEVEL_TEXT) : Format(EXP_FORMAT, *Alchemy::Exp, need));
    _textLevelName->SetText(LevelName(level));
    CommonUI::SetGradeColor(Ref<Graphic>(_textLevelName.Get()), level);
}

// Slots are created on demand and kept for later draws: index 2 on an empty pool makes three. The
// reference is to the component, not to the vector's element, so click handlers may hold it while
// the vector grows.
ViewAlchemyBigCategorySlot& UIAlchemyPanel::BigSlot(size_t index) {
    while (_viewAlchemyBigCategorySlots.size() <= index) {
        _viewAlchemyBigCategorySlots.emplace_back(
            Templates::Instantiate<ViewAlchemyBigCategorySlot>(BIG_TEMPLATE, _trsBigCategory.Get()));
    }
    return *_viewAlchemyBigCategorySlots[index];
}

void UIAlchemyPanel::RefreshCategories() {
    // Hides the whole pool first, so that slots left from a draw with more enabled categories
    // don't stay visible.
    for (const Ref<ViewAlchemyBigCategorySlot>& slot : _viewAlchemyBigCategorySlots) {
        slot->SetActive(false);
    }
    // Counts the enabled categories only. If the second of three is disabled, the third gets index
    // 1, and the selected index is compared with this position, not with the one in the cache.
    int n = 0;
    for (const auto& big : *Alchemy::BigCategoryCaches) {
        if (!big->Enable()) {
            continue;
        }
        ViewAlchemyBigCategorySlot& view = BigSlot(static_cast<size_t>(n));
        view.Index = n;
        view.IsSelect = n == _currentBigCategoryIndex;
        view.SetTextTitle(big->Name()).SetOnClick([this, &view] {
            if (view.IsSelect) {
                return;
            }
            _currentBigCategoryIndex = view.Index;
            // The old middle position belonged to another big category, so the selection starts
            // again at its first.
            _currentMiddleCategoryIndex = 0;
            Draw(/*resetList=*/true);
        });
        view.SetActiveItemList();
        if (view.IsSelect) {
            RefreshMiddleCategories(view, *big);
        }
        view.SetActive(true);
        ++n;
    }
}

void UIAlchemyPanel::RefreshMiddleCategories(ViewAlchemyBigCategorySlot& view,
                                             const Player::AlchemyBigCategoryCache& big) {
    view.HideMiddleSlots();
    const auto& middles = *Alchemy::MiddleCategoryCaches;
    int m = 0;
    for (const vantel::AlchemyMiddleCategory type : big.MiddleCategoryTypes()) {
        // The category's enum value doubles as its position in the cache list, hence the bounds
        // check before the lookup.
        const auto position = static_cast<size_t>(type);
        if (position >= middles.size() || !middles[position]->Enable()) {
            continue;
        }
        const Player::AlchemyMiddleCategoryCache& middle = *middles[position];
        ViewAlchemyMiddleCategorySlot& slot = view.MiddleSlot(static_cast<size_t>(m));
        slot.Index = m;
        slot.IsSelect = m == _currentMiddleCategoryIndex;
        slot.SetTextTitle(middle.Name()).SetOnClick([this, &slot] {
            if (slot.IsSelect) {
                return;
            }
            _currentMiddleCategoryIndex = slot.Index;
            Draw(/*resetList=*/true);
        });
        slot.SetActiveSelect();
        slot.SetActive(true);
        if (slot.IsSelect) {
            // This is where the selection reaches the recipe list.
            _sortedAlchemyIdList = middle.AlchemyIds();
        }
        ++m;
    }
}

void UIAlchemyPanel::OnUpdateItem(int index, ViewAlchemyItemListSlot& slot) {
    const std::shared_ptr<AlchemyCache> recipe =
        Alchemy::GetAlchemyCache(_sortedAlchemyIdList[static_cast<size_t>(index)]);
    if (!recipe) {
        slot.SetActive(false);
        return;
    }
    const std::vector<vantel::MailBundleDto> results =
        GameExtensions::GetMailBundleDtoArrayById(recipe->ResultMailBundleId());
    if (!results.empty()) {
        // The list shows just the first result, even when the recipe yields several.
        const vantel::MailBundleDto& result = results.front();
        const auto mailType = static_cast<MailType>(result.mailType);
        // The result is captured by value, since the vector it comes from is gone by the time of a
        // tap.
        slot.UIItemSlot->SetUI(
            result.itemId, Decimal(result.itemCount), result.itemUpgrade,
            [result](UIItemSlot&) { GameExtensions::SetOnClickItemSlot(result); }, mailType);
        slot.SetTextTitle(CommonUI::GetItemName(result.itemId, mailType));
    }
    const int level = *Alchemy::Level;
    const bool lacksAlchemyLevel = level < recipe->MinAlchemyLevel();
    const bool lacksLevel = UserInfoManager::Instance().Character().GetUserLevel() < recipe->MinLevel();
    // When both levels fall short, the alchemy level is the one named. The text is set even if
    // neither does, but the label is then hidden.
    slot.SetTextMinGrade(lacksAlchemyLevel ? Localization::Dev(ALCHEMY_LEVEL_NEEDED_TEXT,
                                                               LevelName(recipe->MinAlchemyLevel()))
                                           : Localization::Dev(LEVEL_NEEDED_TEXT, recipe->MinLevel()))
        .SetActiveMinGrade(lacksAlchemyLevel || lacksLevel)
        .SetTextLimitCount(Format(KvUtill::GetPurchaseConditionStringByResetType(recipe->ResetType()),
                                  recipe->LeftCurrQuantity(), recipe->MaxProduceCount()))
        .SetOnClick([this, id = recipe->Id()] { OnClickRecipe(id); })
        .SetActive(recipe->Enable());
}

// Takes an id and looks the recipe up at the tap, so the sold-out check uses the cache's current
// entry and a recipe no longer found is ignored.
void UIAlchemyPanel::OnClickRecipe(int alchemyId) {
    const std::shared_ptr<AlchemyCache> recipe = Alchemy::GetAlchemyCache(alchemyId);
    if (!recipe) {
        return;
    }
    if (IsSoldOut(*recipe)) {
        UINoticeManager::ShowDefaultNotice(SOLD_OUT_TEXT);
        return;
    }
    if (Ref<UIAlchemyDetailPopup> popup = UIManagedPanel::Get<UIAlchemyDetailPopup>()) {
        popup->Open(recipe);
    }
}

void UIAlchemyPanel::OnOpen() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Show(TopBarType::ALCHEMY_PANEL);
    }
}

void UIAlchemyPanel::OnClose() {
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

}  // namespace ember
