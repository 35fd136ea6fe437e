/*
 * Shows one soul's expedition state and lets the player use stamina potions on it or send it out.
 * Each Open stores the mode and what that mode needs. For an owned soul, AsyncRefreshUI then
 * fetches the entry, and only if it is found pushes the panel and lets SetUI draw from _soulCache.
 * The mode decides the height, the sections shown and the request sent: a gate expedition uses
 * _gateCache and _gateIndex, a sub expedition uses _expeditionCache. Requests hold an input lock
 * while they wait; a potion ends in another refresh, a send in the callback and closing.
 */
#include "screens/labyrinth/UIExpeditionInfoPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "core/time/TimeManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/labyrinth/Labyrinth.h"
#include "player/models/soul/Soul.h"
#include "player/models/soul/SoulCache.h"
#include "player/rules/items/ItemRules.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/UIUseTimeItemPopup.h"
#include "screens/items/UIItemSlot.h"
#include "screens/rewards/RewardSlots.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/widgets/CountGauge.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/LabyrinthRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/StatType.h"
#include "tables/wording/DurationTexts.h"
#include "tables/wording/GradeColors.h"
#include "ui/controls/UIButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

constexpr TextId LEVEL_TEXT{21997};
constexpr TextId NO_RECOVERY_TEXT{22043};
constexpr TextId NO_STAMINA_TEXT{22044};
constexpr TextId USED_TEXT{22088};
constexpr TextId STAMINA_TIME_TEXT{22143};
constexpr TextId STAMINA_MAX_TIME_TEXT{22144};
constexpr TextId SEASON_CLOSING_TEXT{31822};
constexpr TextId JOINED_DEFENCE_TEXT{31978};
constexpr const char* LEVEL_FORMAT = "{0} <color=white>{1}</color>";
constexpr const char* COIN_FORMAT = "{0}/m";
constexpr const char* GATE_FORMAT = "G{0}";
constexpr float SENDING_HEIGHT = 1350;
constexpr float SUB_SENDING_HEIGHT = 800;
constexpr float SUB_INFO_HEIGHT = 700;

// The two sub modes have heights of their own; Expedition and Info share the tallest, as they also
// show the reward and effect sections.
float HeightOf(SoulEquipType type) {
    switch (type) {
        case SoulEquipType::SubExpedition:
            return SUB_SENDING_HEIGHT;
        case SoulEquipType::SubExpeditionInfo:
            return SUB_INFO_HEIGHT;
        case SoulEquipType::Expedition:
        case SoulEquipType::Info:
            break;
    }
    return SENDING_HEIGHT;
}

bool ShowsRewards(SoulEquipType type) {
    return type == SoulEquipType::Expedition || type == SoulEquipType::Info;
}

// The modes in which the send button is shown. The other two only inform.
bool Sends(SoulEquipType type) {
    return type == SoulEquipType::Expedition || type == SoulEquipType::SubExpedition;
}

float Ratio(int part, int whole) {
    // A whole of 0 gives an empty bar instead of a division by zero. The casts matter too: 30 of
    // 120 gives 0.25, where whole-number division would give 0.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0F;
}

std::string StaminaText(int seconds) {
    return CommonUI::GetRemainTimeSimpleText(TimeSpan::FromSeconds(seconds));
}

/// The row of an expedition level is the one at its position, held within the table; without rows there is
/// no effect.
const vantel::DemonTownLabyrinthSoulExpData& LevelRow(int level) {
    // Static because the function returns a reference, which must outlive the call.
    static const vantel::DemonTownLabyrinthSoulExpData NO_ROW;
    const vantel::Table<vantel::DemonTownLabyrinthSoulExpData>& rows =
        SharedData().demonTownLabyrinthSoulExpData;
    if (rows.empty()) {
        return NO_ROW;
    }
    const int last = static_cast<int>(rows.size()) - 1;
    // With ten rows, level 10 gives row 9 and level -1 gives row 0. SetEffect relies on this when
    // it asks for the level after the last.
    return rows[static_cast<size_t>(std::clamp(level, 0, last))];
}

// Types and values are paired by position, so the loop stops at the shorter list. The first match
// wins, and a type the row lacks counts as 0.
float ValueOf(const vantel::DemonTownLabyrinthSoulExpData& row, vantel::SoulEffectType type) {
    for (size_t index = 0; index < row.effectTypes.size() && index < row.effectValues.size(); ++index) {
        if (row.effectTypes[index] == type) {
            return row.effectValues[index];
        }
    }
    return 0;
}

/// A blank entry for a soul the player does not own: nothing earned, a full stamina bar's maximum.
std::shared_ptr<Player::LabyrinthExpeditionCache> UnownedEntry(int soulId) {
    vantel::DemonTownLabyrinthMainExpeditionsDto record;
    record.soulId = soulId;
    // A maximum is needed even for a soul that is not owned, as the stamina text and bar are drawn
    // against it. The stamina itself keeps the record's default.
    record.maxStamina = SharedData().demonTownLabyrinthConstData->maxStaminaSecond;
    return std::make_shared<Player::LabyrinthExpeditionCache>(std::move(record));
}

}  // namespace

REGISTER_COMPONENT(UIExpeditionInfoPopup);

void UIExpeditionInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_viewSoulSlot", _viewSoulSlot);
    b("_textLevel", _textLevel);
    b("_textName", _textName);
    b("_textExp", _textExp);
    b("_textStamina", _textStamina);
    b("_textCoin", _textCoin);
    b("_uIItemSlots", _uIItemSlots);
    b("_sliderExp", _sliderExp);
    b("_imageStamina", _imageStamina);
    b("_soulEffectSlots", _soulEffectSlots);
    b("_goSoulEffectEmpty", _goSoulEffectEmpty);
    b("_uiButtonRecovery", _uiButtonRecovery);
    b("_uiButtonExpedition", _uiButtonExpedition);
    b("_buttonClose", _buttonClose);
    b("_goRewardWrap", _goRewardWrap);
    b("_goEffectWrap", _goEffectWrap);
    b("_rectTransform", _rectTransform);
    b("_imageSoulIcon", _imageSoulIcon);
    b.Handler("OnClickRecovery", &UIExpeditionInfoPopup::OnClickRecovery);
    b.Handler("OnExpedition", &UIExpeditionInfoPopup::OnExpedition);
}

void UIExpeditionInfoPopup::Open(std::shared_ptr<Player::LabyrinthGateCache> gateCache,
                                 std::shared_ptr<Player::LabyrinthExpeditionCache> soulCache,
                                 SoulEquipType soulEquipType, int gateIndex, Callback callback) {
    // Comes before Init in each Open, because Init reads the mode stored here to choose the
    // sections and set the recovery button.
    SetFrame(soulEquipType);
    _gateCache = std::move(gateCache);
    // The entry passed in serves for its soul id; AsyncRefreshUI replaces it with the fetched one
    // before anything is drawn.
    _soulCache = std::move(soulCache);
    _gateIndex = gateIndex;
    _callback = std::move(callback);
    Init();
    (void)AsyncRefreshUI(_soulCache->SoulId());
}

void UIExpeditionInfoPopup::Open(std::shared_ptr<Player::LabyrinthExpeditionCache> expeditionCache,
                                 std::shared_ptr<Player::LabyrinthExpeditionCache> soulCache,
                                 SoulEquipType soulEquipType, Callback callback) {
    SetFrame(soulEquipType);
    // The expedition that the chosen soul is to join. TryExpeditionAsync sends its id and adds the
    // accepted sub expedition to it.
    _expeditionCache = std::move(expeditionCache);
    _soulCache = std::move(soulCache);
    _callback = std::move(callback);
    Init();
    (void)AsyncRefreshUI(_soulCache->SoulId());
}

void UIExpeditionInfoPopup::Open(int soulId, SoulEquipType soulEquipType) {
    SetFrame(soulEquipType);
    // Cleared so that a callback left from an earlier opening cannot run for this one.
    _callback = nullptr;
    _hasSoul = Player::Soul::GetSoulCache(soulId).HasSoul();
    Init();
    if (_hasSoul) {
        (void)AsyncRefreshUI(soulId);
        return;
    }
    // Without an owned soul nothing is fetched: a blank entry stands in and the panel opens at
    // once. SetUI needs _soulCache, so it is filled first.
    _soulCache = UnownedEntry(soulId);
    UIPanelStackManager::Instance().PushPanel(this);
    // Must follow Init, which has just set this button from the mode and would otherwise undo the
    // choice made here for an unowned soul.
    _uiButtonRecovery->DoClick(false);
    SetUI();
}

void UIExpeditionInfoPopup::Close() {
    CloseWithAbove();
}

void UIExpeditionInfoPopup::SetFrame(SoulEquipType soulEquipType) {
    _soulEquipType = soulEquipType;
    _rectTransform->SetHeight(HeightOf(soulEquipType));
}

void UIExpeditionInfoPopup::Init() {
    // The close button is hooked up once, while the lines after this run on each opening because
    // the mode may differ.
    if (!_hasInitOnce) {
        _hasInitOnce = true;
        _buttonClose->SetOnClick(this, &UIExpeditionInfoPopup::Close);
    }
    _goRewardWrap->SetActive(ShowsRewards(_soulEquipType));
    _goEffectWrap->SetActive(ShowsRewards(_soulEquipType));
    _uiButtonRecovery->DoClick(_soulEquipType != SoulEquipType::SubExpeditionInfo);
}

Task<> UIExpeditionInfoPopup::AsyncRefreshUI(int soulId) {
    // A local of the coroutine, so it lasts through the wait and ends on either return.
    const InputLock lock(true);
    // The answer is not returned here; the entry is looked up afterwards in the shared map by soul
    // id.
    co_await Player::Labyrinth::AsyncGetDemonTownLabyrinthSoul(soulId);
    // A soul the fetch left out has nothing to show, and the popup stays shut.
    const std::shared_ptr<Player::LabyrinthExpeditionCache>* found =
        Player::Labyrinth::LabyrinthSoulBySoulIdMap->Find(soulId);
    if (!found) {
        co_return;
    }
    // From here on the popup works with the map's entry, not the one given to Open. It must be in
    // place before SetUI, which reads it throughout.
    _soulCache = *found;
    UIPanelStackManager::Instance().PushPanel(this);
    SetUI();
}

void UIExpeditionInfoPopup::SetUI() {
    // Name, grade and picture come from the soul itself; level, experience, stamina and pay come
    // from its expedition entry.
    const Player::SoulCache& soul = Player::Soul::GetSoulCache(_soulCache->SoulId());
    const Player::LabyrinthExpeditionCache& entry = *_soulCache;
    CommonUI::SetGradeColor(&_viewSoulSlot->ImageGrade(), soul.Grade());
    const Sprite picture = ResourceManager::GetSprite(ResourceType::ATLAS_SOUL, soul.ResName());
    // Only the card's frame and picture are used; its red dot would point at nothing here.
    _viewSoulSlot->SetImageIcon(picture).SetActiveRedDot(false);
    _imageSoulIcon->SetSprite(picture);
    _sliderExp->SetValue(Ratio(entry.ExpeditionExp(), entry.ExpeditionMaxExp()));
    _textExp->SetText(CountGauge::Pair(entry.ExpeditionExp(), entry.ExpeditionMaxExp()));
    _textName->SetText(soul.Name());
    _textLevel->SetText(Format(LEVEL_FORMAT, Localization::Dev(LEVEL_TEXT), entry.ExpeditionLevel()));
    _textStamina->SetText(StaminaText(entry.Stamina()) + "/" + StaminaText(entry.MaxStamina()));
    _imageStamina->SetFillAmount(Ratio(entry.Stamina(), entry.MaxStamina()));
    // An entry without reward data shows a pay of 0 per minute.
    const float perMinute = entry.RewardData() ? entry.RewardData()->BasicRewardCurrencyAmount() : 0.0F;
    _textCoin->SetText(Format(COIN_FORMAT, perMinute));
    SetRewards();
    _uiButtonExpedition->GetNode().SetActive(Sends(_soulEquipType));
    SetEffect();
}

void UIExpeditionInfoPopup::SetRewards() {
    // The slots are reused, so all are hidden first; otherwise a soul with fewer rewards would
    // keep items from the last draw.
    for (const Ref<UIItemSlot>& slot : _uIItemSlots) {
        slot->GetNode().SetActive(false);
    }
    const std::optional<Player::SoulExpeditionRewardCache>& reward = _soulCache->RewardData();
    if (!reward) {
        return;
    }
    // The basic reward always takes the first slot and the special ones follow. Rewards beyond the
    // last slot are left out: one basic and three special with three slots drop the last special.
    std::vector<int> ids{reward->BasicRewardCurrencyKey()};
    ids.insert(ids.end(), reward->SpecialRewardCurrencyKeys().begin(),
               reward->SpecialRewardCurrencyKeys().end());
    for (size_t index = 0; index < ids.size() && index < _uIItemSlots.size(); ++index) {
        _uIItemSlots[index]->SetUI(ids[index], Decimal(0), [](UIItemSlot& tapped) {
            GameExtensions::SetOnClickItemSlot(tapped.ItemId(), tapped.MailType(), tapped.ItemCount(),
                                               tapped.Upgrade());
        });
        _uIItemSlots[index]->GetNode().SetActive(true);
    }
}

void UIExpeditionInfoPopup::SetEffect() {
    for (const Ref<ViewBuildingEffectSlot>& slot : _soulEffectSlots) {
        slot->SetActive(false);
    }
    // Each effect is shown as its value now beside its value at the next level. At the top level
    // both rows are the same one, so the two values are equal.
    const int level = _soulCache->ExpeditionLevel();
    const vantel::DemonTownLabyrinthSoulExpData& current = LevelRow(level);
    const vantel::DemonTownLabyrinthSoulExpData& next = LevelRow(level + 1);
    size_t shown = 0;
    for (size_t index = 0; index < next.effectTypes.size() && index < next.effectValues.size(); ++index) {
        // The effect is matched to a stat by the enumerator's name, so the two enums are tied by
        // spelling. Renaming one side alone would make that effect vanish from the list.
        const vantel::SoulEffectType type = next.effectTypes[index];
        // Effects that no stat stands for are left out.
        const std::optional<StatType> stat = TryParseEnum<StatType>(EnumName(type));
        if (!stat || shown >= _soulEffectSlots.size()) {
            continue;
        }
        // The slot number moves on only for effects that are shown, so a skipped one leaves no
        // gap: if the first effect has no stat, the second takes slot 0.
        ViewBuildingEffectSlot& slot = *_soulEffectSlots[shown++];
        // An effect that first appears at the next level has no value in the current row, so
        // ValueOf gives 0 and it reads as rising from 0.
        slot.SetUI(*stat, ValueOf(current, type), next.effectValues[index], false);
        slot.SetActive(true);
    }
    _goSoulEffectEmpty->SetActive(next.effectTypes.empty());
}

void UIExpeditionInfoPopup::OnClickRecovery() {
    // The click is answered with a notice in this mode, and the potion popup is not opened.
    if (_soulEquipType == SoulEquipType::SubExpeditionInfo) {
        UINoticeManager::ShowDefaultNotice(NO_RECOVERY_TEXT);
        return;
    }
    OnClickUseitem();
}

void UIExpeditionInfoPopup::OnClickUseitem() {
    // At 0 nothing has filled yet, so a potion would have nothing to take back.
    if (_soulCache->Stamina() <= 0) {
        UINoticeManager::ShowDefaultNotice(NO_STAMINA_TEXT);
        return;
    }
    // Stamina fills on an expedition until the pay falls; a potion takes back what has filled, as rest does.
    const int filled = std::min(_soulCache->Stamina(), _soulCache->MaxStamina());
    // The amount passed is held to the maximum: 5000 seconds against a maximum of 3600 goes in as
    // 3600. The count the player picks comes back through the callback, which sends the request.
    UIManagedPanel::Get<UIUseTimeItemPopup>()->Open(STAMINA_POTION_ITEM_ID, filled, STAMINA_TIME_TEXT,
                                                    STAMINA_MAX_TIME_TEXT,
                                                    [this](int count) { (void)UseStaminaPotion(count); });
}

Task<> UIExpeditionInfoPopup::UseStaminaPotion(int useCount) {
    const InputLock lock(true);
    // Copied before the wait, so that the request and the refresh after it concern the same soul
    // even if _soulCache is replaced meanwhile.
    const int soulId = _soulCache->SoulId();
    const vantel::ResponseBase answer =
        co_await Player::Labyrinth::AsyncUseStaminaPotion(useCount, soulId, true);
    if (answer.IsSuccess()) {
        // The player's own item count is lowered only once the server has accepted the use.
        UserInfoManager::Instance().Items().UseItem(STAMINA_POTION_ITEM_ID, Decimal(useCount),
                                                    LogSourceType::demon_town_labyrinth_stamina_potion);
        UINoticeManager::ShowDefaultNotice(USED_TEXT);
    }
    // Runs after a refusal as well, so the popup ends up showing the entry as just fetched.
    co_await AsyncRefreshUI(soulId);
}

// Reads the last season status, which must have been loaded before the button can be used.
void UIExpeditionInfoPopup::OnExpedition() {
    // Sending at the deadline itself is still allowed.
    if ((*Player::Labyrinth::LastSeasonStatusCache)->LastExpeditionTime() < TimeManager::ServerTimeKstNow()) {
        UINoticeManager::ShowDefaultNotice(SEASON_CLOSING_TEXT);
        return;
    }
    (void)TryExpeditionAsync();
}

Task<> UIExpeditionInfoPopup::TryExpeditionAsync() {
    const InputLock lock(true);
    const int soulId = _soulCache->SoulId();
    // Each mode sends its own request with the fields its Open stored. A mode that does not send
    // would pass both branches and just call back and close.
    if (_soulEquipType == SoulEquipType::Expedition) {
        const vantel::ResponseGetLabyrinthGateExpedition answer =
            co_await Player::Labyrinth::AsyncDemonTownLabyrinthGateExpeditionStart(_gateCache->GateId(),
                                                                                   soulId, _gateIndex, true);
        // A player who sends a soul to a gate and defends none yet defends that one too.
        if (answer.IsSuccess() && (*Player::Labyrinth::LastStatusCache)->DefenderStatus().gateId < 0) {
            // Awaited under the same lock, so the callback and the closing come after the defence
            // request has been answered.
            co_await AsyncGateBattleDefenseJoin();
        }
    } else if (_soulEquipType == SoulEquipType::SubExpedition) {
        const vantel::ResponseGetLabyrinthGateExpedition answer =
            co_await Player::Labyrinth::AsyncDemonTownLabyrinthGateSubExpeditionStart(
                _expeditionCache->ExpeditionUuid(), soulId, true);
        if (answer.IsSuccess()) {
            // The main expedition held here is updated from the answer, so whoever shares it sees
            // the new sub expedition without another fetch.
            _expeditionCache->AddSubExpedition(answer.expedition);
        }
    }
    // Runs after a refusal too, and before the closing. The local copy keeps the function alive
    // during the call, even if it opens this popup again and replaces _callback.
    if (const Callback callback = _callback) {
        callback();
    }
    Close();
}

Task<> UIExpeditionInfoPopup::AsyncGateBattleDefenseJoin() {
    // While the player waits for revival no join is sent, and the expedition just started stands
    // as it is.
    if ((*Player::Labyrinth::LastStatusCache)->IsWaitRevival()) {
        co_return;
    }
    // Holding the gate locally keeps it alive through the wait and makes the notice name the gate
    // that was joined, even if _gateCache changes.
    const std::shared_ptr<Player::LabyrinthGateCache> gate = _gateCache;
    const vantel::ResponseGetDemonTownGateBattleDetail answer =
        co_await Player::Labyrinth::AsyncDemonTownGateBattleDefenseJoin(gate, true);
    if (answer.IsSuccess()) {
        // Gate number 3 is written as G3 in the notice. A refused join shows no notice from here.
        UINoticeManager::ShowDefaultNotice(
            Localization::Dev(JOINED_DEFENCE_TEXT, Format(GATE_FORMAT, gate->GateNumber())));
    }
}

}  // namespace ember
