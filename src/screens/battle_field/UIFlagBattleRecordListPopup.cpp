/*
 * Loads a page of flag battle records for a region and lists them in a scroll view that reuses its
 * rows. Open leads to OpenAsync, which stores the request, awaits AsyncRefreshUI and pushes the
 * panel only on success. ShowRecords filters the records and keeps them, and RefreshUI has the
 * list call OnUpdateCovenantItem for its rows. Each row's closures carry their own copy of the
 * record, through which the chat popup shares the fight to the server or the guild. The share
 * flags live on the row and are reset at each binding.
 */
#include "screens/battle_field/UIFlagBattleRecordListPopup.h"

#include <algorithm>
#include <string>

#include "core/input/InputManager.h"
#include "core/time/KoreanTime.h"
#include "core/time/TimeLeft.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "screens/arena/ArenaSharing.h"
#include "screens/battle_field/ViewFlagBattleRecordSlot.h"
#include "screens/hud/UICharacterIcon.h"
#include "screens/profiles/UIEnemyCharacterInfoPopup.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using Player::BattleField;
using Player::WorldBattleField;

constexpr TextId REFUSED_TEXT{11375};
constexpr const char* HP_FORMAT = "{0}%";
// Serves both as the cap for reported hit points and as the divisor that turns percent into the
// slider's 0 to 1.
constexpr float FULL_HP = 100;

ArenaSharing::Fight FightOf(const vantel::FlagBattleRecordDto& record) {
    const std::string& attacker = record.attackerProfile.nickName;
    const std::string& defender = record.defenderProfile.nickName;
    return {.attacker = attacker, .defender = defender, .winner = record.isAttackerWin ? attacker : defender};
}

/// Hit points at the end as a share of the whole; the server may report more than the whole.
float FinishHp(const vantel::FlagBattleProfileDto& profile) {
    // A reported 104 is cut to 100, so the text reads 100 and the slider stops at 1.0. A value of
    // 73 passes unchanged and gives 0.73.
    return std::min(profile.hpRatioAtFinish, FULL_HP);
}

}  // namespace

REGISTER_COMPONENT(UIFlagBattleRecordListPopup);

void UIFlagBattleRecordListPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_reuseScrollView", _reuseScrollView);
    b("_buttonClose", _buttonClose);
    b("_goEmptyGuide", _goEmptyGuide);
}

void UIFlagBattleRecordListPopup::Open(int region, bool isWorldBattleField) {
    (void)UIManagedPanel::Get<UIFlagBattleRecordListPopup>()->OpenAsync(region, isWorldBattleField);
}

Task<> UIFlagBattleRecordListPopup::OpenAsync(int region, bool isWorldBattleField) {
    // Stored before loading, because AsyncRefreshUI takes no arguments and reads the region and
    // the kind of field from these members.
    _region = region;
    _isWorldBattleField = isWorldBattleField;
    Init();
    // The panel is pushed only after the records have arrived. A refused load has already shown
    // its notice and leaves the panel stack as it was.
    if (co_await AsyncRefreshUI()) {
        UIPanelStackManager::Instance().PushPanel(this);
    }
}

void UIFlagBattleRecordListPopup::Init() {
    // Both OpenAsync and ShowRecords come through here, so records in hand can be shown without
    // Open. The guard makes the setup run once per popup.
    if (_init) {
        return;
    }
    _init = true;
    _uIEnemyCharacterInfoPopup = UIManagedPanel::Get<UIEnemyCharacterInfoPopup>();
    lastCount = -1;
    _buttonClose->ReplaceOnClick(this, [this] { OnClickClose(); });
}

void UIFlagBattleRecordListPopup::OnClickClose() {
    OnBackBtnClick();
}

Task<bool> UIFlagBattleRecordListPopup::AsyncRefreshUI() {
    // The lock is a local of the coroutine, so it is held across the await and goes away on either
    // return.
    const InputLock lock(true);
    // Only the chosen branch is awaited, so one request is sent. Both services give the same
    // answer type, which lets the rest ignore the kind of field.
    const vantel::ResponseGetFlagBattleRecord answer =
        _isWorldBattleField
            ? co_await WorldBattleField::AsyncGetWorldBattleFieldFlagBattleRecord(_region, RECORD_COUNT,
                                                                                  FIRST_PAGE)
            : co_await BattleField::AsyncGetBattleFieldFlagBattleRecord(_region, RECORD_COUNT, FIRST_PAGE);
    if (!answer.IsSuccess()) {
        // The battles of a former opening, or none, would pass for these.
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return false;
    }
    ShowRecords(answer.records);
    co_return true;
}

void UIFlagBattleRecordListPopup::ShowRecords(std::vector<vantel::FlagBattleRecordDto> records) {
    Init();
    // The server writes the times; a battle whose start cannot be read is left out, so that it never
    // breaks the rest of the list.
    std::erase_if(records, [](const vantel::FlagBattleRecordDto& record) {
        // The row code later converts startTime without a check of its own and relies on this
        // filter.
        return !DateTime::TryParse(record.startTime).has_value();
    });
    _battleRecordUnitDtos = std::move(records);
    RefreshUI();
}

void UIFlagBattleRecordListPopup::RefreshUI() {
    const int count = OnGetCovenantItemCount();
    _goEmptyGuide->SetActive(count == 0);
    // The list is set up again only when the number of rows changes. The -1 from Init makes the
    // first pass count as a change even for 0 records. Going from 30 records to 30 others skips
    // the setup, and the Refresh below rebinds the rows.
    if (lastCount < 0 || lastCount != count) {
        lastCount = count;
        _reuseScrollView->Init<ViewFlagBattleRecordSlot>(
            this, &UIFlagBattleRecordListPopup::OnUpdateCovenantItem,
            &UIFlagBattleRecordListPopup::OnGetCovenantItemCount);
    }
    _reuseScrollView->Refresh(true);
}

int UIFlagBattleRecordListPopup::OnGetCovenantItemCount() const {
    return static_cast<int>(_battleRecordUnitDtos.size());
}

void UIFlagBattleRecordListPopup::OnUpdateCovenantItem(int index, ViewFlagBattleRecordSlot& row) {
    // A reused row may still show an earlier record, so an index outside the list hides it.
    if (index < 0 || index >= OnGetCovenantItemCount()) {
        row.SetActive(false);
        return;
    }
    // A copy on purpose: the share closures below run on a later tap, when a reload may have
    // replaced the vector. The attacker and defender references point into this copy and are used
    // only during this call.
    const vantel::FlagBattleRecordDto record = _battleRecordUnitDtos[static_cast<size_t>(index)];
    const vantel::FlagBattleProfileDto& attacker = record.attackerProfile;
    const vantel::FlagBattleProfileDto& defender = record.defenderProfile;
    // The server's time is UTC and is moved nine hours ahead to Korean time, so 15:30 UTC becomes
    // 00:30 of the next day.
    const DateTime started = GameExtensions::ConvertUtcToKST(GameExtensions::ToDateTime(record.startTime));
    row.SetActive(true)
        .SetTextLeftName(attacker.nickName)
        .SetTextRightName(defender.nickName)
        .SetActiveLeftWin(record.isAttackerWin)
        .SetActiveRightWin(!record.isAttackerWin)
        .SetTextCreateTime(KvUtill::GetLastUpdateStateString(started))
        .SetActiveLeftDebuffIcon(attacker.debuffCount > 0)
        .SetTextLeftDebuffCount(std::to_string(attacker.debuffCount))
        .SetActiveRightDebuffIcon(defender.debuffCount > 0)
        .SetTextRightDebuffCount(std::to_string(defender.debuffCount))
        .SetLeftHPText(Format(HP_FORMAT, FinishHp(attacker)))
        .SetRightHPText(Format(HP_FORMAT, FinishHp(defender)));
    row.SliderLeftHP().SetValue(FinishHp(attacker) / FULL_HP);
    row.SliderRightHP().SetValue(FinishHp(defender) / FULL_HP);

    // The closures outlive this call, so they hold a Ref to the row instead of the reference
    // parameter.
    const Ref<ViewFlagBattleRecordSlot> slot(&row);
    const Ref<UIEnemyCharacterInfoPopup> sheet = _uIEnemyCharacterInfoPopup;
    const auto openSheet = [sheet](const vantel::FlagBattleProfileDto& profile) {
        // Copies the two ids out of the profile, because the profile belongs to a local record
        // that is gone by the time of the tap.
        return [sheet, id = profile.characterId, server = profile.languageDivisionServerId] {
            if (sheet) {
                sheet->OnClickUserInfo(id, server, false);
            }
        };
    };
    row.SetOnClickSharing([slot] { slot->ViewChatSelectPopUp().SetActive(true); })
        .SetOnClickLeftProfile(openSheet(attacker))
        .SetOnClickRightProfile(openSheet(defender));
    row.LeftCharacterIcon().SetUI(static_cast<PromotionType>(attacker.appearanceType), nullptr);
    row.RightCharacterIcon().SetUI(static_cast<PromotionType>(defender.appearanceType), nullptr);

    // The flags sit on the reused row, so those set for its former record are cleared before this
    // one takes over.
    row.IsServerSharing = false;
    row.IsGuildSharing = false;
    // Closed as part of the binding, since the chat choice may still be open from the record the
    // row showed before.
    row.ViewChatSelectPopUp()
        .SetActive(false)
        .SetTextGuild(ArenaSharing::GuildLabel())
        .SetOnClickGuild([this, record, slot] { OnClickGuildSharing(record, *slot); })
        .SetOnClickServer([this, record, slot] { OnClickServerSharing(record, *slot); })
        .SetOnClickClose([slot] { slot->ViewChatSelectPopUp().SetActive(false); });
}

void UIFlagBattleRecordListPopup::OnClickServerSharing(const vantel::FlagBattleRecordDto& record,
                                                       ViewFlagBattleRecordSlot& row) {
    const Ref<ViewFlagBattleRecordSlot> slot(&row);
    // The flag goes in as it stands and is set only in the callback. The row is tested there, as
    // it may have been destroyed in the meantime.
    ArenaSharing::ShareToServer(row.IsServerSharing, FightOf(record), [slot] {
        if (slot) {
            slot->ViewChatSelectPopUp().SetActive(false);
            slot->IsServerSharing = true;
        }
    });
}

void UIFlagBattleRecordListPopup::OnClickGuildSharing(const vantel::FlagBattleRecordDto& record,
                                                      ViewFlagBattleRecordSlot& row) {
    const Ref<ViewFlagBattleRecordSlot> slot(&row);
    // Same course as the server share but with its own flag, so sharing to one chat does not mark
    // the other as done.
    ArenaSharing::ShareToGuild(row.IsGuildSharing, FightOf(record), [slot] {
        if (slot) {
            slot->ViewChatSelectPopUp().SetActive(false);
            slot->IsGuildSharing = true;
        }
    });
}

}  // namespace ember
