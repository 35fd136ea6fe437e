/*
 * Lists the stones for one skill and puts the chosen one in or takes it out. SetUI sets the skill,
 * RefreshUI rebuilds sortedDBKeyList from the held stones, and the list view draws its rows from
 * that list by index. A tap on a row opens the info popup with OnSkillStoneEquipBtnClick as its
 * action, which reads the key back from that popup. The list keeps keys and not pointers, so a row
 * looks its stone up again when it is drawn.
 */
#include "screens/skill_stones/UISkillStoneListPopup.h"

#include <algorithm>
#include <set>

#include "core/log/DebugWrapper.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/options/SavedOptions.h"
#include "player/rules/skill_stones/SkillStoneRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/skill_stones/SkillStoneFilters.h"
#include "screens/skill_stones/UISkillStoneInfoPopup.h"
#include "screens/skill_stones/UISkillStoneOptionPopup.h"
#include "screens/skill_stones/UISkillStoneSlot.h"
#include "tables/GameVariables.h"
#include "tables/TableManager.h"
#include "tables/rows/SkillRows.h"
#include "ui/controls/UIButton.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId UNEQUIPPED_TEXT{10426};
constexpr TextId EQUIPPED_TEXT{10637};
constexpr const char* NO_KEY_ERROR = "{0} 는 존재하지 않는 dbkey";
constexpr int OPTION_INDEX = GameVariables::SkillStoneListPopupOptionIndex;

UserInfoManager& Player() {
    return UserInfoManager::Instance();
}

}  // namespace

REGISTER_COMPONENT(UISkillStoneListPopup);

void UISkillStoneListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("EmptyText", EmptyText);
    b("SlotListView", SlotListView);
    b("FilterBtn", FilterBtn);
    b.Handler("OnFilterOptionBtnClick", &UISkillStoneListPopup::OnFilterOptionBtnClick);
}

void UISkillStoneListPopup::OnCreate() {
    UIManagedPanel::OnCreate();
    SlotListView->Init<UISkillStoneSlot>(this, &UISkillStoneListPopup::OnUpdateItem,
                                         &UISkillStoneListPopup::OnGetItemCount);
}

void UISkillStoneListPopup::SetUI(int64_t skillId) {
    SkillId = skillId;
    RefreshUI(true);
}

// Gives 0 when the player has no record of the skill. RefreshUI puts a stone at the head of the
// list only for a key above 0.
int64_t UISkillStoneListPopup::EquippedDBKey() const {
    const UserSkillInfo* skill = Player().Skills().GetSkillInfo(SkillId);
    return skill ? skill->SkillStoneDBKey : 0;
}

void UISkillStoneListPopup::RefreshUI(bool reset) {
    const SkillStoneRules& stones = Player().SkillStones();
    const int64_t equippedKey = EquippedDBKey();
    const SkillStoneFilter filter(OPTION_INDEX);

    struct Entry {
        const SkillStoneInfoData* row;
        int64_t dbKey;
    };
    std::vector<Entry> entries;
    // One free stone stands for its kind, and the first in held order wins: free stones of kinds
    // 7, 7 and 9 give the first 7 and the 9.
    std::set<int64_t> keptKinds;
    for (const UserSkillStoneData& stone : stones.GetSkillStoneDataList()) {
        const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().GetValue(stone.StoneId);
        // An ATTACK stone fits only the skill named in its row, while the other types fit
        // whichever skill is open.
        const bool fits = row && (row->StoneType != SkillStoneType::ATTACK || row->SkillId == SkillId);
        // A stone in a skill is skipped before its kind is recorded, so it does not hide a free
        // stone of the same kind. The row is tested through fits before the filter dereferences
        // it.
        if (stone.DBKey == equippedKey || !fits || !filter.Lets(*row) || keptKinds.contains(stone.StoneId) ||
            stones.IsEquippedSkillStone(stone.DBKey)) {
            continue;
        }
        keptKinds.insert(stone.StoneId);
        entries.push_back({row, stone.DBKey});
    }
    // Orders by type ascending, then grade descending, then id ascending, so of two stones of one
    // type a grade 5 comes before a grade 3.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.row->StoneType != b.row->StoneType) {
            return a.row->StoneType < b.row->StoneType;
        }
        if (a.row->Grade != b.row->Grade) {
            return a.row->Grade > b.row->Grade;
        }
        return a.row->Id < b.row->Id;
    });

    sortedDBKeyList.clear();
    // The stone that the skill holds comes first, whatever the filter.
    if (equippedKey > 0) {
        sortedDBKeyList.push_back(equippedKey);
    }
    for (const Entry& entry : entries) {
        sortedDBKeyList.push_back(entry.dbKey);
    }

    EmptyText->SetActive(sortedDBKeyList.empty());
    FilterBtn->DoClick(CommonGame::IsSkillStoneOptionSelected(OPTION_INDEX));
    SlotListView->Refresh(reset);
}

void UISkillStoneListPopup::OnUpdateItem(int index, UISkillStoneSlot& slot) {
    // The index is in range while the view asks OnGetItemCount, which gives the size of the same
    // list. The stone itself may have gone since the list was built, and then the row is left as
    // it is.
    const UserSkillStoneData* stone = Player().SkillStones().GetSkillStoneData(sortedDBKeyList[index]);
    if (!stone) {
        return;
    }
    slot.SetUI(stone->StoneId, stone->DBKey, Callback(this, &UISkillStoneListPopup::OnSkillStoneSlotClick),
               nullptr);
}

void UISkillStoneListPopup::OnSkillStoneSlotClick(UISkillStoneSlot& slot) {
    if (slot.SkillStoneDBKey() == 0) {
        DebugWrapper::LogErrorFormat(NO_KEY_ERROR, slot.SkillStoneDBKey());
        return;
    }
    const int64_t dbKey = slot.SkillStoneDBKey();
    if (Ref<UISkillStoneInfoPopup> popup = PushPanel<UISkillStoneInfoPopup>()) {
        popup->SetUI(dbKey, false, Callback(this, &UISkillStoneListPopup::OnSkillStoneEquipBtnClick));
    }
}

void UISkillStoneListPopup::OnSkillStoneEquipBtnClick() {
    const Ref<UISkillStoneInfoPopup> info = UIManagedPanel::Get<UISkillStoneInfoPopup>();
    // The key has to be read before PopPanel closes the popup that holds it.
    const int64_t dbKey = info ? info->StoneDBKey() : 0;
    PopPanel();
    if (SkillId == 0 || dbKey == 0 || !Player().Skills().HasSkill(SkillId)) {
        return;
    }

    SkillStoneRules& stones = Player().SkillStones();
    TextId notice = EQUIPPED_TEXT;
    // One button works both ways: the stone already in this skill comes out, and another goes in.
    // A refused stone shows its reason and returns, so the list stays open for another choice.
    if (dbKey == EquippedDBKey()) {
        stones.UnequipSkillStone(dbKey);
        notice = UNEQUIPPED_TEXT;
    } else if (EquipSkillStoneErrorType error{}; !stones.EquipSkillStone(dbKey, SkillId, error)) {
        stones.ShowEquipSkillStoneErrorNotice(SkillId, error);
        return;
    }
    // Runs after the socket has changed, so that the battle power is worked out from the new
    // state.
    Player().TotalStats().UpdateUserBattlePower(/*showNotice=*/true);
    UINoticeManager::ShowDefaultNotice(notice);
    OnBackBtnClick();
}

void UISkillStoneListPopup::OnFilterOptionBtnClick() {
    if (Ref<UISkillStoneOptionPopup> popup = PushPanel<UISkillStoneOptionPopup>()) {
        popup->SetUI(OPTION_INDEX);
    }
}

}  // namespace ember
