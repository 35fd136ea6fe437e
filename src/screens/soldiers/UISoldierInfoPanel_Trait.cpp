/*
 * Draws a soldier's trait board and carries out rolls on it. SetUI stores the soldier, and
 * RefreshUI redraws the cells, lines, hint, cost and buttons from the rules' current state, so no
 * grade is kept in the component. A roll keeps the earlier grade map, lets the rules change the
 * state, redraws, then compares both maps to find what to flash. Cells and lines share that one
 * map and are told apart by key alone.
 */
#include "screens/soldiers/UISoldierInfoPanel_Trait.h"

#include <algorithm>
#include <utility>

#include "core/texts/Localization.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/contents/ContentRules.h"
#include "player/rules/soldiers/SoldierRules.h"
#include "player/rules/soldiers/SoulStoneRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/common_popups/UICommonInfoPopup.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SoldierRows.h"
#include "tables/types/ContentsLockType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"
#include "tables/wording/StatTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId AT_TOP_TEXT{10170};
constexpr TextId STONE_HELD_TEXT{9691};
constexpr TextId STONE_NEEDED_TEXT{9889};
constexpr TextId RAISED_TEXT{9445};
constexpr TextId LINE_RAISED_TEXT{9697};
constexpr const char* CELL_FX = "UI_Fx_Universal";
// Keys below 17 are cell orders counted from 1, and lines start at 17, so arrow image 0 reads key
// 17 and arrow image 8 reads key 25.
constexpr int FIRST_LINE_KEY = 17;
constexpr TextId MAX_TEXT{9903};
const Color UNGRADED_LINE_COLOR = Color::Parse("#0E283FFF");

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

SoulStoneRules& SoulStones() {
    return User().SoulStones();
}

std::string StoneName(const SoulStoneInfoData& stone) {
    return CommonUI::AddColorToString(
        CommonUI::GetGradeColor(stone.Grade).ToHexRgb(),
        Localization::Dev("<{0}> {1}", CommonUI::GetGradeString(stone.Grade), Localization::Dev(stone.Name)));
}

}  // namespace

REGISTER_COMPONENT(UISoldierInfoPanelTraitSlot);

void UISoldierInfoPanelTraitSlot::Bind(Bindings& b) {
    b("GradeImage", GradeImage);
    b("StatText", StatText);
    b("LockObj", LockObj);
}

void UISoldierInfoPanelTraitSlot::SetUI(int64_t traitId, int grade) {
    // A redraw of the same cell leaves its flash to end by itself; another soldier's cell takes none over.
    if (std::exchange(shownTraitId, traitId) != traitId) {
        // The exchange stores the new id and yields the old one, so a call with the same trait
        // skips this branch even when its grade has changed.
        CommonUI::DropFlashFx(GradeImage->GetNode(), flash);
    }
    // An id without a row leaves the colour, stat and lock as they were last drawn.
    if (!TableManager::SoldierTraitInfoTable().GetValue(traitId)) {
        return;
    }
    CommonUI::SetGradeColor(GradeImage, grade);
    const StatData stat = SoulStoneRules::GetSoldierTraitStatData(traitId, grade);
    CommonUI::SetStatValueText(StatText, stat.Type, stat.Value);
    // Grade 0 stands for a cell not yet rolled; RefreshUI also passes 0 when the map has no entry
    // for the cell.
    LockObj->SetActive(grade == 0);
}

// The flash takes its colour from the grade image, so SetUI has to apply the new grade first or
// the flash would show the old one.
void UISoldierInfoPanelTraitSlot::ShowFx() {
    CommonUI::FlashRectangeFx(CELL_FX, GradeImage->GetColor(), GradeImage->GetNode(), flash);
}

REGISTER_COMPONENT(UISoldierInfoPanel_Trait);

void UISoldierInfoPanel_Trait::Bind(Bindings& b) {
    b("TraitSlotList", TraitSlotList);
    b("ArrowImageList", ArrowImageList);
    b("DescText", DescText);
    b("TraitBtn", TraitBtn);
    b("CostImage", CostImage);
    b("CostText", CostText);
    b("LeftBtn", LeftBtn);
    b("RightBtn", RightBtn);
    b.Handler("OnAddTraitBtnClick", &UISoldierInfoPanel_Trait::OnAddTraitBtnClick);
    b.Handler("OnInfoBtnClick", &UISoldierInfoPanel_Trait::OnInfoBtnClick);
}

void UISoldierInfoPanel_Trait::OnCreate() {
    for (const SoldierInfoData& row : TableManager::SoldierInfoTable().Values()) {
        if (row.IsShow) {
            soldierIdList.push_back(row.Id);
        }
    }
    // RefreshUI treats the following element as the next soldier, which holds only while the ids
    // are in ascending order.
    std::ranges::sort(soldierIdList);
}

void UISoldierInfoPanel_Trait::SetUI(int64_t soldierId) {
    SoldierId = soldierId;
    RefreshUI();
}

void UISoldierInfoPanel_Trait::RefreshUI() {
    // A soldier without trait rows ends the redraw here, and the whole page keeps what it showed
    // before.
    const auto* rows = TableManager::CachedSoldierTraitInfoTable().GetValue(SoldierId);
    if (!rows) {
        return;
    }
    const SoulStoneRules::GradeMap grades = SoulStones().GetSoldierTraitGradeMap(SoldierId, false);
    // Cells are filled by row position but graded by Order. ShowChanges finds a cell as Order
    // minus 1, so both reach the same cell only while the rows run in Order from 1.
    for (size_t i = 0; i < rows->size() && i < TraitSlotList.size(); ++i) {
        const SoldierTraitInfoData& row = *(*rows)[i];
        const int* grade = grades.Find(row.Order);
        TraitSlotList[i]->SetUI(row.Id, grade ? *grade : 0);
    }
    for (size_t i = 0; i < ArrowImageList.size(); ++i) {
        const int* grade = grades.Find(FIRST_LINE_KEY + static_cast<int>(i));
        if (grade && *grade > 0) {
            CommonUI::SetGradeColor(ArrowImageList[i], *grade);
        } else {
            ArrowImageList[i]->SetColor(UNGRADED_LINE_COLOR);
        }
    }

    int64_t stoneId = 0;
    // The call reports the stone through stoneId, which is looked up only on success; a null stone
    // then means that there is none to name.
    const SoulStoneInfoData* stone = SoulStones().GetNeedSoulstoneForSoldierTrait(SoldierId, stoneId)
                                         ? TableManager::SoulStoneInfoTable().GetValue(stoneId)
                                         : nullptr;
    // The full board is tested first, so it wins over any stone; after it come a held stone, a
    // stone still to be found, and an empty text.
    if (SoulStones().IsMaxSoldierTraitLevel(SoldierId)) {
        DescText->SetText(Localization::Dev(AT_TOP_TEXT));
    } else if (stone && User().Soldiers().HasSoulStone(stoneId)) {
        DescText->SetText(Localization::Dev(STONE_HELD_TEXT));
    } else if (stone) {
        DescText->SetText(Localization::Dev(STONE_NEEDED_TEXT, StoneName(*stone)));
    } else {
        DescText->SetText(std::string_view{});
    }

    CommonUI::SetCostImage(CostImage, GameVariables::AddSoldierTraitCostId);
    // A full board has no next roll to price.
    if (SoulStones().IsMaxSoldierTraitLevel(SoldierId)) {
        CostText->SetText(Localization::Dev(MAX_TEXT));
    } else {
        CommonUI::SetCostText(CostText, SoulStones().GetSoldierTraitCostValue(SoldierId));
    }
    CanAddSoldierTraitErrorType error{};
    // Only the yes or no matters here. The reason in error is dropped, and a failed click gets its
    // own from AddSoldierTrait.
    TraitBtn->DoClick(SoulStones().CanAddSoldierTrait(SoldierId, error));
    const auto at = std::ranges::find(soldierIdList, SoldierId);
    const bool isFirst = at == soldierIdList.begin();
    // The end checks must come before std::next is dereferenced. With ids 1, 2 and 3 and only 1
    // and 2 owned, soldier 2 has a previous one but no next.
    const bool hasNext = at != soldierIdList.end() && std::next(at) != soldierIdList.end() &&
                         User().Soldiers().HasSoldier(*std::next(at));
    LeftBtn->DoClick(!isFirst);
    RightBtn->DoClick(hasNext);
}

void UISoldierInfoPanel_Trait::OnAddTraitBtnClick() {
    if (User().Contents().IsLockedContents(ContentsLockType::SOLDIER, /*showNotice=*/true)) {
        return;
    }
    // Must be read before AddSoldierTrait changes the grades, or the comparison below would find
    // no difference.
    const SoulStoneRules::GradeMap before = SoulStones().GetSoldierTraitGradeMap(SoldierId, false);
    CanAddSoldierTraitErrorType error{};
    if (!SoulStones().AddSoldierTrait(SoldierId, error)) {
        SoulStones().ShowAddSoldierTraitErrorNotice(SoldierId, error);
        return;
    }
    // Redrawing comes before ShowChanges because the flashes copy the colours that this sets.
    RefreshUI();
    std::vector<int> changed;
    for (const auto& [key, grade] : SoulStones().GetSoldierTraitGradeMap(SoldierId, false)) {
        const int* was = before.Find(key);
        // A key that was absent before counts as changed too. If a roll lifts cell 5 from 1 to 2
        // and a line's grade rises with it, both keys are collected.
        if (!was || *was != grade) {
            changed.push_back(key);
        }
    }
    UINoticeManager::ShowDefaultNotice(RAISED_TEXT);
    ShowChanges(changed);
    User().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
}

void UISoldierInfoPanel_Trait::ShowChanges(const std::vector<int>& changedKeys) {
    const auto showCell = [this](int order) {
        // An order of 0 gives -1, which turns into a huge size_t and fails the bounds check like
        // any order past the last cell.
        const size_t index = static_cast<size_t>(order - 1);
        if (index < TraitSlotList.size()) {
            TraitSlotList[index]->ShowFx();
        }
    };
    const auto& lines = SoulStones().GetSoldierTraitBingoMap();
    for (const int key : changedKeys) {
        if (key < FIRST_LINE_KEY) {
            showCell(key);
            continue;
        }
        // A raised line flashes each of its cells, so a cell that changed itself can be asked to
        // flash twice in one pass. The notice below appears once per raised line.
        if (const std::vector<int>* cells = lines.Find(key)) {
            std::ranges::for_each(*cells, showCell);
        }
        UINoticeManager::ShowDefaultNotice(CommonUI::Highlighted(Localization::Dev(LINE_RAISED_TEXT)));
    }
}

void UISoldierInfoPanel_Trait::OnInfoBtnClick() {
    if (const Ref<UICommonInfoPopup> popup = PushPanel<UICommonInfoPopup>()) {
        popup->SetSoldierTraitStatUI(SoldierId);
    }
}

}  // namespace ember
