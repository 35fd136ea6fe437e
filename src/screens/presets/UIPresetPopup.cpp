/*
 * Shows the player's presets on one tab and, on the other, which preset each content uses. The
 * preset tab draws whatever `_selectedIndex` points at, which may differ from the preset in use
 * until the change button equips it. Skill and passive tabs are sent to the server at once and
 * drawn after it agrees. The content tab instead edits copies, and saving compares them with the
 * originals and sends only the differences after a question.
 */
#include "screens/presets/UIPresetPopup.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Decimal.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/preset/Preset.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/dark_powers/DarkPowerRules.h"
#include "player/rules/skills/SkillRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/presets/PresetObjectRows.h"
#include "screens/presets/UIChangePresetNamePopup.h"
#include "screens/presets/UIPresetContentSettingPopupSlot.h"
#include "screens/presets/UIPresetSettingPopup.h"
#include "screens/presets/ViewPresetObjectSlot.h"
#include "screens/profiles/ViewProfileSlot.h"
#include "screens/skill_bar/UIBattleSkillSlot.h"
#include "tables/TableManager.h"
#include "tables/rows/GrowthRows.h"
#include "tables/types/PromotionType.h"
#include "tables/wording/NameTexts.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/effects/UIModeling.h"
#include "ui/lists/UIReuseScrollView.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIConfirmPopupManager.h"
#include "ui/popups/UIHelpPopupManager.h"

namespace ember {
namespace {

// Passed to `UIChangePresetNamePopup::Open` as its `presetType`, where 0 means a preset.
constexpr int PRESET_NAME = 0;
// The id of the passive row whose value is written without a percent sign.
constexpr int64_t LIFE_STEAL = 2100;
constexpr const char* CHARACTER_MODEL = "player_{0}";
constexpr const char* SECTION_TITLE = "{0} | {1}";
constexpr bool SHOW_POWER_CHANGE = true;

constexpr TextId TITLE_TEXT{20829};
constexpr TextId UNNAMED_PRESET_TEXT{20830};
constexpr TextId USE_TEXT{20832};
constexpr TextId IN_USE_TEXT{20833};
constexpr TextId CONTENT_TITLE_TEXT{20834};
constexpr TextId SKILL_TITLE_TEXT{20836};
constexpr TextId DEMON_POWER_TEXT{20837};
constexpr TextId TRANSPORT_TEXT{20838};
constexpr TextId CONTENT_SAVE_CONFIRM_TEXT{20853};
constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{20855};
constexpr TextId EQUIPPED_TEXT{20856};
constexpr TextId CONTENTS_SAVED_TEXT{20860};
constexpr TextId PASSIVE_TITLE_TEXT{20927};
constexpr TextId LOCKED_PRESET_TEXT{11809};
constexpr TextId REFUSED_TEXT{11375};

UserInfoManager& User() {
    return UserInfoManager::Instance();
}

std::string SectionTitle(TextId title, const std::string& detail) {
    return Format(SECTION_TITLE, Localization::Dev(title), detail);
}

// The table holds the value of one level, so a row value of 2 at level 3 gives 6, written as +6%,
// or as +6 for the life steal row.
std::string PassiveValue(const UserPassiveInfoData& row, int level) {
    const std::string value = Decimal(row.Value * level).ToString();
    return row.Id == LIFE_STEAL ? Format("+{0}", value) : Format("+{0}%", value);
}

// Clones both the record and the preset record inside it. Copying only the outer one would leave
// the nested preset shared, and a change made through the copy could then reach the model before
// the player saves. The setting must have a preset, as the pointer is followed unchecked.
std::shared_ptr<Player::ContentSettingCache> CopyOf(const Player::ContentSettingCache& setting) {
    auto record = std::make_shared<vantel::ServerDataPresetContent>(*setting.ServerData());
    record->preset = std::make_shared<vantel::ServerDataPreset>(*setting.ServerData()->preset);
    return std::make_shared<Player::ContentSettingCache>(setting.Data(), std::move(record));
}

/// A preset that was never given a look, as the server first keeps it, wears the character's own.
PromotionType AppearanceOf(const Player::PresetCache& preset) {
    const auto appearance = static_cast<PromotionType>(preset.AppearanceType());
    return appearance == PromotionType::NONE ? User().Character().GetAppearanceType() : appearance;
}

}  // namespace

REGISTER_COMPONENT(UIPresetPopup);

void UIPresetPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textTitle", _textTitle);
    b("_dropdownPreset", _dropdownPreset);
    b("_buttonPresetNameEdit", _buttonPresetNameEdit);
    b("_textAppearanceName", _textAppearanceName);
    b("_rawImageCharacter", _rawImageCharacter);
    b("_buttonClose", _buttonClose);
    b("_buttonChange", _buttonChange);
    b("_battleSkillList", _battleSkillList);
    b("_skillTabListView", _skillTabListView);
    b("_buttonDemonPowerSetting", _buttonDemonPowerSetting);
    b("_buttonTransportSetting", _buttonTransportSetting);
    b("_viewDemonPowerSlots", _viewDemonPowerSlots);
    b("_viewTransportSlots", _viewTransportSlots);
    b("_textSkillTitle", _textSkillTitle);
    b("_textDemonPowerTitle", _textDemonPowerTitle);
    b("_textTransportTitle", _textTransportTitle);
    b("_textPassiveTitle", _textPassiveTitle);
    b("_contentSettingReuseScrollView", _contentSettingReuseScrollView);
    b("_tabBtns", _tabBtns);
    b("_goPresetWrap", _goPresetWrap);
    b("_goContentWrap", _goContentWrap);
    b("_buttonContentSave", _buttonContentSave);
    b("_buttonHelp", _buttonHelp);
    b("_spriteLock", _spriteLock);
    b("_spriteEmpty", _spriteEmpty);
    b("_passiveReuseScrollView", _passiveReuseScrollView);
    b("_passiveTabBtns", _passiveTabBtns);
    b("_goPassiveEmpty", _goPassiveEmpty);
    b.Handler("OnTabBtnClick", &UIPresetPopup::OnTabBtnClick);
    b.Handler("OnEquippedSkillTabBtnClick", &UIPresetPopup::OnEquippedSkillTabBtnClick);
    b.Handler("OnEquippedPassiveTabBtnClick", &UIPresetPopup::OnEquippedPassiveTabBtnClick);
    b.Handler("OnClickChange", &UIPresetPopup::OnClickChange);
    b.Handler("OnClickRename", &UIPresetPopup::OnClickRename);
    b.Handler("OnPickPreset", &UIPresetPopup::OnPickPreset);
    b.Handler("OnClickDemonSetting", &UIPresetPopup::OnClickDemonSetting);
    b.Handler("OnClickTransportSetting", &UIPresetPopup::OnClickTransportSetting);
    b.Handler("OnClickContentSave", &UIPresetPopup::OnClickContentSave);
    b.Handler("OnClickHelp", &UIPresetPopup::OnClickHelp);
}

// Each opening starts at the preset in use, whatever was looked at last time. `SetUp` comes before
// the tab is chosen, because drawing the preset tab refreshes the passive list, which has to be
// initialised by then.
void UIPresetPopup::Open(std::function<void()> onClose) {
    _selectedIndex = *Player::Preset::CurrentPresetIndex;
    SetUp();
    OnTabBtnClick(static_cast<int>(TabType::Preset));
    UIPanelStackManager::Instance().PushPanel(this, {}, {.onClose = std::move(onClose)});
}

/// The buttons are wired by the layout; the lists and the model's signal once here.
void UIPresetPopup::SetUp() {
    if (_isInitialized) {
        return;
    }
    // The list is given the member that holds its data, not a snapshot, so `ShowPassives` can
    // replace the vector's contents and then just refresh.
    _passiveReuseScrollView->Init<ViewPassiveEffectText>(this, &UIPresetPopup::OnUpdatePassive,
                                                         &UIPresetPopup::sortedPassiveInfoDataList);
    _passiveReuseScrollView->Refresh(true);
    _isInitialized = true;
}

// Looked up anew on each call, so it follows `_selectedIndex`. Coroutines take the result as a
// parameter instead, to stay with the preset they began with.
std::shared_ptr<Player::PresetCache> UIPresetPopup::Selected() const {
    return Player::Preset::GetPresetCacheById(_selectedIndex);
}

bool UIPresetPopup::IsCurrent() const {
    return _selectedIndex == *Player::Preset::CurrentPresetIndex;
}

// The tab type is stored first, since `Redraw` uses it to tell what to draw. Choosing the content
// tab takes fresh copies from the model, which drops picks that were not saved.
void UIPresetPopup::OnTabBtnClick(int index) {
    _curTabType = static_cast<TabType>(index);
    UITabButton::Choose(_tabBtns, index);
    _goPresetWrap->SetActive(_curTabType == TabType::Preset);
    _goContentWrap->SetActive(_curTabType == TabType::Content);
    if (_curTabType == TabType::Preset) {
        RefreshUI();
    } else {
        RefreshContentSettingUI();
    }
}

// The full drawing, for an opening or another preset: the character is staged again and the
// passive list goes back to its start. `Redraw` does neither without need.
void UIPresetPopup::RefreshUI() {
    DrawPreset();
    ShowCharacter(*Selected());
    _passiveReuseScrollView->ResetPosition();
}

void UIPresetPopup::Redraw() {
    // Only the rows are refreshed here. Calling `RefreshContentSettingUI` would copy the settings
    // again and lose the player's unsaved picks.
    if (_curTabType == TabType::Content) {
        _contentSettingReuseScrollView->Refresh(false);
        return;
    }
    DrawPreset();
    const std::shared_ptr<Player::PresetCache> preset = Selected();
    // The model is staged again only when the appearance differs from the one shown, so a redraw
    // for other reasons leaves the character alone.
    if (AppearanceOf(*preset) != shownAppearance) {
        ShowCharacter(*preset);
    }
}

void UIPresetPopup::DrawPreset() {
    const std::shared_ptr<Player::PresetCache> preset = Selected();
    _textTitle->SetText(Localization::Dev(TITLE_TEXT));
    _buttonChange->DoClick(!IsCurrent());
    // The preset in use has nothing to switch to, so its button takes no tap.
    _buttonChange->TargetButton()->SetInteractable(!IsCurrent());
    _buttonChange->SetBtnText(IsCurrent() ? IN_USE_TEXT : USE_TEXT);
    ShowPresetOptions(*_dropdownPreset);
    // Set silently, because this is drawing and not a pick by the player. The preset's id serves
    // as the place in the dropdown, so the options have to stand in id order from 0.
    _dropdownPreset->SetValueWithoutNotify(_selectedIndex);
    ShowSkills(preset->EquippedSkillTabIndex());
    ShowSettings(*preset);
    ShowPassives(preset->EquippedPassiveTabIndex());
}

// Replaces the options only when a text or an icon differs, for instance after a rename or once a
// level has opened a preset. Both the preset dropdown and those of the content rows are filled
// through here.
void UIPresetPopup::ShowPresetOptions(Dropdown& dropdown) const {
    std::vector<DropdownOption> options = PresetOptions();
    const auto same = [](const DropdownOption& a, const DropdownOption& b) {
        return a.text == b.text && a.icon == b.icon;
    };
    if (!std::ranges::equal(options, dropdown.Options(), same)) {
        dropdown.SetOptions(std::move(options));
    }
}

std::vector<DropdownOption> UIPresetPopup::PresetOptions() const {
    const int level = User().Character().GetUserLevel();
    std::vector<DropdownOption> options;
    for (const std::shared_ptr<Player::PresetCache>& preset : *Player::Preset::PresetCaches) {
        // Ids start at 0 but the default names count from 1, so the unnamed preset with id 0 is
        // given the number 1.
        const std::string name = preset->Name().empty()
                                     ? Localization::Dev(UNNAMED_PRESET_TEXT, preset->Id() + 1)
                                     : preset->Name();
        // The lock icon follows the same limit as `CanPick`: with a minimum level of 50, level 49
        // shows the lock and level 50 does not.
        options.push_back({name, level < preset->MinLevel() ? _spriteLock : _spriteEmpty});
    }
    return options;
}

// Tells the player about the level needed when it refuses, so callers only have to put their
// dropdown back.
bool UIPresetPopup::CanPick(int index) {
    const int minLevel = Player::Preset::GetPresetCacheById(index)->MinLevel();
    if (User().Character().GetUserLevel() >= minLevel) {
        return true;
    }
    UINoticeManager::ShowDefaultNotice(Localization::Dev(LOCKED_PRESET_TEXT, minLevel));
    return false;
}

void UIPresetPopup::OnPickPreset(int index) {
    if (!CanPick(index)) {
        // The dropdown already shows the refused choice at this point and is returned to the
        // preset still on view.
        _dropdownPreset->SetValueWithoutNotify(_selectedIndex);
        return;
    }
    // A pick only changes what is looked at. Nothing is sent to the server until the change button
    // is tapped.
    _selectedIndex = index;
    RefreshUI();
}

void UIPresetPopup::ShowCharacter(const Player::PresetCache& preset) {
    const PromotionType appearance = AppearanceOf(preset);
    // Remembered for `Redraw` to compare with, also when no stage is found; the appearance's name
    // is written in both cases.
    shownAppearance = appearance;
    if (UIModeling* modeling = UIModeling::FindStage()) {
        modeling->Show(_rawImageCharacter.Get(), ResourceType::PREFAB_CHARACTER,
                       Format(CHARACTER_MODEL, static_cast<int>(appearance)), {}, false, true);
    }
    _textAppearanceName->SetText(CommonUI::GetPromotionName(appearance));
}

void UIPresetPopup::ShowSkills(int index) {
    // Tabs are counted from 0 in the data and from 1 in the title, so index 0 is passed on as 1.
    _textSkillTitle->SetText(SectionTitle(SKILL_TITLE_TEXT, CommonUI::GetRomeNumber(index + 1)));
    UITabButton::Choose(_skillTabListView, index);
    const SkillRules::SavedSlots& skills = User().Skills().GetEquippedSkills(index);
    for (size_t i = 0; i < _battleSkillList.size(); ++i) {
        // Every slot of the bar is drawn, with 0 for an empty one. If three skills are saved and
        // the bar has more slots, those from place 3 on get 0, as does a saved id below 1.
        const int64_t skillId = i < skills.size() && skills[i].SkillId >= 1 ? skills[i].SkillId : 0;
        _battleSkillList[i]->SetUI(static_cast<int>(i), skillId);
    }
}

void UIPresetPopup::ShowPassives(int index) {
    _textPassiveTitle->SetText(SectionTitle(PASSIVE_TITLE_TEXT, CommonUI::GetRomeNumber(index + 1)));
    UITabButton::Choose(_passiveTabBtns, index);
    // The data has to be in place before the refresh below, since `OnUpdatePassive` reads this
    // vector by row index.
    sortedPassiveInfoDataList = User().DarkPowers().GetDarkPowerUserPassiveList(index);
    _goPassiveEmpty->SetActive(sortedPassiveInfoDataList.empty());
    _passiveReuseScrollView->Refresh(false);
}

void UIPresetPopup::OnUpdatePassive(int index, ViewPassiveEffectText& row) {
    const PassiveData& passive = sortedPassiveInfoDataList.at(index);
    // The passive's type is the key of its table row, which gives the name and the value per
    // level; the player's own level comes from the list.
    const UserPassiveInfoData* info =
        TableManager::UserPassiveInfoTable().TryGetValue(static_cast<int64_t>(passive.Type));
    if (!info) {
        return;
    }
    row.SetTextName(Localization::Dev(info->Name)).SetTextValue(PassiveValue(*info, passive.Level));
}

void UIPresetPopup::ShowSettings(const Player::PresetCache& preset) {
    // The default look takes no taps and marks nothing as equipped: the cards here only display,
    // and changes go through the setting popups.
    const PresetRowLook look{};
    FillDemonRow(_viewDemonPowerSlots, preset.SoulId(), preset.WingId(), preset.EgoId(), look);
    FillTransportRow(_viewTransportSlots, preset.CarriageId(), preset.BeastDemonId(), preset.BeastDemonPkId(),
                     look);
    _textDemonPowerTitle->SetText(SectionTitle(DEMON_POWER_TEXT, preset.GetDemonSettingCache()->Name()));
    _textTransportTitle->SetText(SectionTitle(TRANSPORT_TEXT, preset.GetTransportSettingCache()->Name()));
}

void UIPresetPopup::OnEquippedSkillTabBtnClick(int index) {
    const std::shared_ptr<Player::PresetCache> preset = Selected();
    // Tapping the tab that is already equipped sends no request.
    if (index != preset->EquippedSkillTabIndex()) {
        AsyncEquipSkillTab(preset, index);
    }
}

// Holding the preset by shared pointer keeps it alive during the wait, and the new index lands on
// the preset that was tapped for, not on whatever `_selectedIndex` names later.
Task<> UIPresetPopup::AsyncEquipSkillTab(std::shared_ptr<Player::PresetCache> preset, int index) {
    // The lock lives in the coroutine, so input stays blocked through the wait and is released on
    // each way out, the early return included.
    const InputLock lock(true);
    const vantel::ResponseBase reply =
        co_await Player::Preset::AsyncSkillPresetEquip(preset->PresetId(), index);
    if (!reply.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    preset->SetEquippedSkillTabIndex(index);
    // The tab buttons are marked in here, so after a refusal the old tab keeps its mark.
    ShowSkills(index);
}

void UIPresetPopup::OnEquippedPassiveTabBtnClick(int index) {
    const std::shared_ptr<Player::PresetCache> preset = Selected();
    if (index != preset->EquippedPassiveTabIndex()) {
        AsyncEquipPassiveTab(preset, index);
    }
}

Task<> UIPresetPopup::AsyncEquipPassiveTab(std::shared_ptr<Player::PresetCache> preset, int index) {
    const InputLock lock(true);
    const vantel::ResponseBase reply =
        co_await Player::Preset::AsyncPassivePresetEquip(preset->PresetId(), index);
    if (!reply.IsSuccess()) {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
        co_return;
    }
    preset->SetEquippedPassiveTabIndex(index);
    // Comes after the cache has its new tab index, so that the battle power is not worked out
    // while the model still names the old tab.
    User().TotalStats().UpdateUserBattlePower(SHOW_POWER_CHANGE);
    ShowPassives(index);
    // The rows now belong to another tab, so the list starts from its top; `ShowPassives` alone
    // keeps the position, as `Redraw` needs.
    _passiveReuseScrollView->ResetPosition();
}

void UIPresetPopup::OnClickChange() {
    if (!IsCurrent()) {
        AsyncEquipPreset(Selected());
    }
}

Task<> UIPresetPopup::AsyncEquipPreset(std::shared_ptr<Player::PresetCache> preset) {
    const InputLock lock(true);
    const vantel::ResponsePresetUpdateList reply =
        co_await Player::Preset::AsyncPresetEquip(preset->PresetId());
    if (reply.IsSuccess()) {
        // The server is told the preset's own id, while the model is told its index. The model is
        // changed only after the server has agreed.
        Player::Preset::UpdatePresetData(_selectedIndex);
        UINoticeManager::ShowDefaultNotice(EQUIPPED_TEXT);
    } else {
        UINoticeManager::ShowDefaultNotice(REFUSED_TEXT);
    }
    // Done on success and refusal alike, so that the change button and its text are taken from
    // `IsCurrent` again.
    RefreshUI();
}

void UIPresetPopup::OnClickRename() {
    if (const Ref<UIChangePresetNamePopup> popup = UIManagedPanel::Get<UIChangePresetNamePopup>()) {
        // The preset's own id is for the server and the index is for finding its cache; swapping
        // them would rename the wrong preset or none.
        popup->Open(PRESET_NAME, Selected()->PresetId(), _selectedIndex);
    }
}

void UIPresetPopup::OnClickDemonSetting() {
    if (const Ref<UIPresetSettingPopup> popup = UIManagedPanel::Get<UIPresetSettingPopup>()) {
        popup->Open(PresetType::DemonPower, Selected());
    }
}

void UIPresetPopup::OnClickTransportSetting() {
    if (const Ref<UIPresetSettingPopup> popup = UIManagedPanel::Get<UIPresetSettingPopup>()) {
        popup->Open(PresetType::Transport, Selected());
    }
}

void UIPresetPopup::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

// Builds two lists of equal length and order: the model's settings that pass `IsService`, and a
// copy of each. The rows edit the copies, and `OnClickContentSave` compares the lists place by
// place, so they must be rebuilt together.
void UIPresetPopup::RefreshContentSettingUI() {
    _textTitle->SetText(Localization::Dev(CONTENT_TITLE_TEXT));
    _contentSettingCaches.clear();
    std::ranges::copy_if(*Player::Preset::ContentSettingCaches, std::back_inserter(_contentSettingCaches),
                         &Player::ContentSettingCache::IsService);
    _tempContentSettingCaches.clear();
    for (const std::shared_ptr<Player::ContentSettingCache>& setting : _contentSettingCaches) {
        _tempContentSettingCaches.push_back(CopyOf(*setting));
    }
    _contentSettingReuseScrollView->Init<UIPresetContentSettingPopupSlot>(
        this, &UIPresetPopup::OnUpdateContent, &UIPresetPopup::_tempContentSettingCaches);
    _contentSettingReuseScrollView->Refresh(true);
    _contentSettingReuseScrollView->ResetPosition();
}

// Rows are reused for different contents as the list refreshes, so everything on a row is set
// again here, its subscription included.
void UIPresetPopup::OnUpdateContent(int index, UIPresetContentSettingPopupSlot& row) {
    const std::shared_ptr<Player::ContentSettingCache> copy = _tempContentSettingCaches.at(index);
    row.SetTextName(copy->Name()).SetActive(true);
    ResourceManager::SetSprite(row.ImageIcon, ResourceType::ATLAS_PUBLIC, copy->IconResName());
    Dropdown& dropdown = *row.DropdownPreset;
    // Drops the handler from the row's earlier use first. Otherwise a pick would also change the
    // copy of the content shown here before, and handlers would pile up with each refresh.
    dropdown.changed.Clear();
    ShowPresetOptions(dropdown);
    dropdown.SetValueWithoutNotify(copy->PresetOrder());
    // The handler shares ownership of the copy, so a pick reaches the same object that saving
    // reads. The dropdown is held by reference and belongs to the row.
    dropdown.changed.Subscribe(this, [copy, &dropdown](int picked) {
        if (CanPick(picked)) {
            copy->SetPerset(Player::Preset::GetPresetCacheById(picked)->ServerData());
        } else {
            // The copy still has its former preset after a refused pick, so the dropdown can be
            // set back from it.
            dropdown.SetValueWithoutNotify(copy->PresetOrder());
        }
    });
}

void UIPresetPopup::OnClickContentSave() {
    std::vector<vantel::ContentPresetDto> changes;
    for (size_t i = 0; i < _tempContentSettingCaches.size(); ++i) {
        const Player::ContentSettingCache& copy = *_tempContentSettingCaches[i];
        // Only a net difference counts. If three contents use presets 1, 1 and 2 and the second is
        // moved to 3, one change is sent; moving it back to 1 first leaves none, and no question
        // is asked.
        if (copy.PresetId() != _contentSettingCaches.at(i)->PresetId()) {
            changes.emplace_back(copy.contentId(), copy.PresetId());
        }
    }
    if (changes.empty()) {
        return;
    }
    // The changes travel inside the callback, so a yes saves what differed when the question was
    // asked.
    UIConfirmPopupManager::CreateConfirmPopup(
        Localization::Dev(CONTENT_SAVE_CONFIRM_TEXT), BtnType::TWO_BTN,
        {.onLeftClick = [this, changes = std::move(changes)] { AsyncSaveContents(changes); }});
}

Task<> UIPresetPopup::AsyncSaveContents(std::vector<vantel::ContentPresetDto> changes) {
    const InputLock lock(true);
    const vantel::ResponseGetContentPreset reply =
        co_await Player::Preset::AsyncChangeContentPreset(std::move(changes));
    UINoticeManager::ShowDefaultNotice(reply.IsSuccess() ? CONTENTS_SAVED_TEXT : REFUSED_TEXT);
    // Copies are taken from the model again after either reply, so refused picks disappear and the
    // rows show what the model holds.
    RefreshContentSettingUI();
}

}  // namespace ember
