/*
 * Shows the beast demon collections with their enrol buttons, above the effects gained from the
 * enrolled ones. Open asks the server for the records and pushes the panel only if that succeeds.
 * TakeCollections then copies the model's list into _collections, filtered and sorted, and
 * RefreshUI derives the stat rows from it before both scroll lists draw through their count and
 * update callbacks. A click on a cleared row runs EnrollRoutine, which goes through the same two
 * steps again, so _collections has to be current before each RefreshUI.
 */
#include "screens/beast_demon/UIBeastDemonCollectionPanel.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/beast_demon/BeastDemon.h"
#include "screens/carriage/CarriageNeighbours.h"
#include "screens/soul/CompanionSlotViews.h"
#include "screens/widgets/SmallWidgets.h"
#include "sdk/static_data/VantelStaticData.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/shared/SoulEffectStats.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId ENROLLED_TEXT{31747};
constexpr TextId NOT_CLEARED_TEXT{31907};

using Player::BeastDemon;
using Collection = vantel::BeastDemonawCollectionDto;

const auto& CollectionRows() {
    return vantel::VantelStaticData::Get().Shared().beastDemonCollectionData;
}

// Looks the row up by collectionId with no check of its own. TakeCollections drops the records
// that the tables lack, so what is read from _collections has a row here.
const vantel::BeastDemonCollectionData& RowOf(const Collection& collection) {
    return CollectionRows()[collection.collectionId];
}

// The effect type is first mapped to the stat it raises, as RefreshUI does for the stat rows, so a
// collection's row and the stat list word the same effect alike.
std::string EffectText(vantel::SoulEffectType type, float value) {
    return CommonUI::GetStatValueText(RequiredStatOfEffect(type), value);
}

}  // namespace

REGISTER_COMPONENT(ViewBeastDemonCollectionSlot);
REGISTER_COMPONENT(UIBeastDemonCollectionPanel);

bool HasBeastDemonCollection() {
    return true;
}

void OpenBeastDemonCollectionPanel() {
    if (Ref<UIBeastDemonCollectionPanel> panel = UIManagedPanel::Get<UIBeastDemonCollectionPanel>()) {
        panel->Open();
    }
}

// The row

void ViewBeastDemonCollectionSlot::Bind(Bindings& b) {
    b("ImageGrade", ImageGrade);
    b("ImageIcon", ImageIcon);
    b("GoStars", GoStars);
    b("UIButtonComplete", UIButtonComplete);
    b("_textName", _textName);
    b("_textValue", _textValue);
    b("_goBlock", _goBlock);
    b("_goCompleteText", _goCompleteText);
}

ViewBeastDemonCollectionSlot& ViewBeastDemonCollectionSlot::SetTextName(const std::string& text) {
    _textName->SetText(text);
    return *this;
}

ViewBeastDemonCollectionSlot& ViewBeastDemonCollectionSlot::SetTextValue(const std::string& text) {
    _textValue->SetText(text);
    return *this;
}

ViewBeastDemonCollectionSlot& ViewBeastDemonCollectionSlot::SetActive(bool flag) {
    GetNode().SetActive(flag);
    return *this;
}

ViewBeastDemonCollectionSlot& ViewBeastDemonCollectionSlot::SetActiveBlock(bool flag) {
    _goBlock->SetActive(flag);
    return *this;
}

ViewBeastDemonCollectionSlot& ViewBeastDemonCollectionSlot::SetActiveCompleteText(bool flag) {
    _goCompleteText->SetActive(flag);
    return *this;
}

ViewBeastDemonCollectionSlot& ViewBeastDemonCollectionSlot::SetStarGrade(int starGrade) {
    ShowStarGrade(GoStars, starGrade);
    return *this;
}

// The panel

void UIBeastDemonCollectionPanel::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("CollectionStatListView", CollectionStatListView);
    b("SlotListView", SlotListView);
    b("EmptyStatText", EmptyStatText);
}

// Gives each list its row type, its draw callback and its count callback. This has to happen
// before the first Refresh, and the flag keeps a later Open from doing it twice.
void UIBeastDemonCollectionPanel::Init() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    CollectionStatListView->Init<UIDefaultStatSlot>(this, &UIBeastDemonCollectionPanel::OnUpdateStat,
                                                    &UIBeastDemonCollectionPanel::StatCount);
    SlotListView->Init<ViewBeastDemonCollectionSlot>(this, &UIBeastDemonCollectionPanel::OnUpdateCollection,
                                                     &UIBeastDemonCollectionPanel::CollectionCount);
}

void UIBeastDemonCollectionPanel::Open() {
    Init();
    Task<> open = TryOpen(true);
}

// Fetches, then draws. The input lock lives in the coroutine and so holds across the wait until
// either exit, which keeps the player from pressing anything on half-loaded data. With isOpen
// false the collections are fetched and redrawn without pushing the panel again.
Task<> UIBeastDemonCollectionPanel::TryOpen(bool isOpen) {
    const InputLock lock(true);
    const vantel::ResponseGetBeastDemonCollectionList res =
        co_await BeastDemon::AsyncGetBeastDemonCollectionList();
    // Without the server's word on what is cleared, the list could only offer what the server may refuse,
    // and the first time none at all.
    if (!res.IsSuccess()) {
        BeastDemon::OnErrorMessage(res.successCode);
        co_return;
    }
    TakeCollections();
    if (isOpen) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
    RefreshUI(true);
}

// Works on a copy, because dropping and reordering records must not touch the list that the model
// owns.
void UIBeastDemonCollectionPanel::TakeCollections() {
    std::vector<Collection> collections = *BeastDemon::BeastDemonCollection;
    // A record of a collection that the tables lack can be neither drawn nor counted, and would stop the
    // whole list from drawing.
    std::erase_if(collections,
                  [](const Collection& collection) { return !BeastDemon::IsKnownCollection(collection); });
    _collections = std::move(collections);
    // Two stable sorts make one two-level order, the second sort being the stronger key. With A
    // cleared and enrolled, B neither and C cleared only, the first gives A, C, B and the second
    // C, B, A. Swapping the two lines would put cleared above enrolled as the main key.
    std::ranges::stable_sort(_collections, std::greater{}, &Collection::isCleared);
    std::ranges::stable_sort(_collections, std::less{}, &Collection::isEnrolled);
}

void UIBeastDemonCollectionPanel::Redraw() {
    TakeCollections();
    RefreshUI(false);
}

// Rebuilds sortedStatList from nothing and refreshes the lists after that, since StatCount and
// OnUpdateStat read it while drawing. The rows follow the order of _collections; no sort by stat
// takes place. With no enrolled effect the empty text shows instead.
void UIBeastDemonCollectionPanel::RefreshUI(bool reset) {
    // Each enrolled collection's effects stay rows of their own, as the player enrolled them.
    sortedStatList.clear();
    for (const Collection& collection : _collections) {
        if (!collection.isEnrolled) {
            continue;
        }
        const vantel::BeastDemonCollectionData& row = RowOf(collection);
        // Types and values are parallel lists, so the shorter one sets the end: three types with
        // two values give two rows.
        for (size_t i = 0; i < row.effectTypes.size() && i < row.effectValues.size(); ++i) {
            sortedStatList.push_back({RequiredStatOfEffect(row.effectTypes[i]), row.effectValues[i]});
        }
    }
    CollectionStatListView->Refresh(reset);
    SlotListView->Refresh(reset);
    EmptyStatText->SetActive(sortedStatList.empty());
}

void UIBeastDemonCollectionPanel::OnUpdateStat(int index, UIDefaultStatSlot& row) {
    const StatData& stat = sortedStatList.at(static_cast<size_t>(index));
    row.SetUI(CommonUI::GetStatValueText(stat.Type, stat.Value));
}

// Sets every part of the row, blank text included, so that nothing of a collection drawn there
// earlier stays behind. An enrolled collection shows its block and complete text and hides the
// button.
void UIBeastDemonCollectionPanel::OnUpdateCollection(int index, ViewBeastDemonCollectionSlot& row) {
    const Collection& collection = _collections.at(static_cast<size_t>(index));
    const vantel::BeastDemonCollectionData& data = RowOf(collection);
    const Player::BeastDemonCache& cache = BeastDemon::GetBeastDemonCache(data.beastDemonId);
    // Both lists need an entry before index 0 is read from each; otherwise the value text is
    // blank.
    const bool hasEffect = !data.effectTypes.empty() && !data.effectValues.empty();
    row.SetTextName(cache.Name())
        .SetTextValue(hasEffect ? EffectText(data.effectTypes[0], data.effectValues[0]) : std::string{})
        .SetStarGrade(data.starGrade)
        .SetActiveCompleteText(collection.isEnrolled)
        .SetActiveBlock(collection.isEnrolled)
        .SetActive(true);
    UIButton& enroll = *row.UIButtonComplete;
    // The click handler keeps copies of the id and the flag. A reference or an index into
    // _collections would go stale once TakeCollections replaces or reorders it.
    const int collectionId = collection.collectionId;
    const bool isCleared = collection.isCleared;
    enroll.TargetButton()->SetOnClick(this, [this, collectionId, isCleared] {
        // The press is answered even when the collection is not cleared, with a notice in place of
        // a request to the server.
        if (!isCleared) {
            UINoticeManager::ShowDefaultNotice(NOT_CLEARED_TEXT);
            return;
        }
        OnClickEnroll(collectionId);
    });
    enroll.DoClick(isCleared);
    enroll.GetNode().SetActive(!collection.isEnrolled);
    row.ImageIcon->SetSprite(ResourceManager::GetSprite(ResourceType::ATLAS_BEASTDEMON, cache.ResName()));
    CommonUI::SetGradeColor(&*row.ImageGrade, cache.Grade());
}

void UIBeastDemonCollectionPanel::OnClickEnroll(int collectionId) {
    Task<> enroll = EnrollRoutine(collectionId);
}

// On success the model's list has changed, so it is taken again, and the collection just enrolled
// moves behind those not yet enrolled. On failure _collections stays as it was and the same rows
// are drawn again.
Task<> UIBeastDemonCollectionPanel::EnrollRoutine(int collectionId) {
    const InputLock lock(true);
    const vantel::ResponseGetBeastDemonCollectionList res =
        co_await BeastDemon::AsyncEnrollBeastDemonCollection(collectionId);
    if (res.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(ENROLLED_TEXT);
        TakeCollections();
    }
    RefreshUI(true);
}

}  // namespace ember
