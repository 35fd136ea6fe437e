/*
 * Draws the golem held in MagicLab::GolemCache and runs the one step its state allows. Show loads
 * the golem under an input lock, brings the panel to the front and calls SetUI, which redraws each
 * part from the current golem. OnClickEnter tests the golem in the same order as SetState, then
 * starts a promotion, an upgrade or the feeding popup. The two routines check the price, ask the
 * server, play their effect and end in SetUI. While they run, `acting` holds back the redraws that
 * town changes would cause, and they keep a shared pointer to the golem they asked about.
 */
#include "screens/demon_town/DemonTownBuildingMagicLaboratory.h"

#include <algorithm>

#include "core/input/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/ResourceType.h"
#include "core/texts/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/async/RaisedFlag.h"
#include "engine/async/Wait.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/models/contents_open/ContentsOpen.h"
#include "player/models/demon_town/DemonTown.h"
#include "player/models/demon_town/MagicLab.h"
#include "player/models/soul/Soul.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/stats/TotalStatRules.h"
#include "screens/appearance/ViewSoulEffectSlot.h"
#include "screens/demon_town/BuildingRowViews.h"
#include "screens/demon_town/DemonTownScreens.h"
#include "screens/demon_town/GolemViews.h"
#include "screens/demon_town/TownRefusals.h"
#include "screens/demon_town/UIDemonTownGolemInputPopup.h"
#include "screens/demon_town/UIDemonTownPanel.h"
#include "screens/results/UIBulkGolemEvolutionlResultPopup.h"
#include "screens/top_bar/UITopBar.h"
#include "screens/widgets/CountGauge.h"
#include "tables/GameVariables.h"
#include "tables/shared/ContentsOpenType.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/Icons.h"
#include "tables/wording/LackOfResource.h"
#include "ui/controls/UIButton.h"
#include "ui/controls/UITabButton.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"
#include "ui/popups/UIHelpPopupManager.h"
#include "ui/red_dots/UIReddot.h"

namespace ember {

REGISTER_COMPONENT(DemonTownBuildingMagicLaboratory);

namespace {

using Player::MagicLab;
using Player::MagicLabGolemCache;

constexpr TextId HELP_TITLE_TEXT{12168};
constexpr TextId HELP_TEXT{21766};
constexpr TextId GRADE_LEVEL_TEXT{21807};
constexpr TextId UNLOCK_NEXT_TEXT{21798};
constexpr TextId UNLOCK_TEXT{21800};
constexpr TextId FEED_TEXT{21801};
constexpr TextId PROMOTE_TEXT{21802};
constexpr TextId UPGRADE_TEXT{21803};
constexpr TextId CHANCE_TEXT{21804};
constexpr TextId GUARANTEED_TEXT{21805};
constexpr TextId TRIES_TEXT{21806};
constexpr TextId GUARANTEED_PROMOTE_TEXT{21818};
constexpr TextId LEVEL_UP_TEXT{21821};
constexpr TextId LOCKED_TAB_TEXT{11734};
constexpr TextId SHORT_OF_COST_TEXT{10690};
constexpr const char* MAX_TEXT = "MAX";
constexpr const char* LEVEL_FORMAT = "Lv.{0}";
constexpr const char* EMPTY_GAUGE = "0/0";
// Filled with the carving's number, which SetUI keeps between 1 and GOLEM_PICTURES.
constexpr const char* GOLEM_SPRITE = "qx_ui_woodgolem_{0}";
constexpr const char* PERCENT_FORMAT = "P0";
constexpr std::string_view SUCCESS_STATE = "GolemEvolutionSuccess";
constexpr std::string_view FAIL_STATE = "GolemEvolutionFail";
constexpr std::string_view CHARGE_STATE = "Charge";
// Waited twice in a promotion, for the charge before the request and for the outcome after it, so
// a successful answer's result popup comes no sooner than 3 seconds after the click.
constexpr double EFFECT_SECONDS = 1.5;
constexpr double PIP_SECONDS = 1.0;
constexpr double AFTER_PIP_SECONDS = 0.5;
/// The golem is carved for this many grades; a grade beyond them keeps the last carving.
constexpr int GOLEM_PICTURES = 5;
// The building's id is its type's number; the red dot looks the building up by this and not by
// targetBuildingId.
constexpr int MAGIC_LABORATORY_ID = static_cast<int>(DemonTownBuildingType::MagicLaboratory);

ItemRules& Items() {
    return UserInfoManager::Instance().Items();
}

// Both limits must be reached: a golem at its highest level but below the highest grade still has
// a step to take.
bool IsTop(const MagicLabGolemCache& golem) {
    return golem.IsReachedMaxLevel() && golem.IsReachedMaxGrade();
}

// Grade 0 stands for a golem not yet unlocked; the first promotion takes it out of that state.
bool IsLocked(const MagicLabGolemCache& golem) {
    return golem.Grade() < 1;
}

std::string GradeLevelText(int grade, int level) {
    return Localization::Dev(GRADE_LEVEL_TEXT, grade, level);
}

}  // namespace

// The strings are the keys under which the layout supplies each widget, so renaming one here means
// renaming it there too.
void DemonTownBuildingMagicLaboratory::Bind(Bindings& b) {
    Component::Bind(b);
    b("_textGolemName", _textGolemName);
    b("_textGolemLevel", _textGolemLevel);
    b("_imageGolem", _imageGolem);
    b("_viewSoulEffectSlots", _viewSoulEffectSlots);
    b("_viewGolemStars", _viewGolemStars);
    b("_viewGolemExps", _viewGolemExps);
    b("_textGauge", _textGauge);
    b("_imageGauge", _imageGauge);
    b("_textCurrentLevel", _textCurrentLevel);
    b("_textNextLevel", _textNextLevel);
    b("_textSuccessRate", _textSuccessRate);
    b("_textFixedCount", _textFixedCount);
    b("_textEnter", _textEnter);
    b("_viewCurrencies", _viewCurrencies);
    b("_goGolemLockWrap", _goGolemLockWrap);
    b("_goGolemWrap", _goGolemWrap);
    b("_goRateWrap", _goRateWrap);
    b("_buttonHelp", _buttonHelp);
    b("_uiButtonEnter", _uiButtonEnter);
    b("_buttonClose", _buttonClose);
    b("_buttonBuildingInfo", _buttonBuildingInfo);
    b("_goEvolutionEffect", _goEvolutionEffect);
    b("_animatorEvolutionEffect", _animatorEvolutionEffect);
    b("_uITabButtons", _uITabButtons);
    b("_UIReddotBuilding", _UIReddotBuilding);
    // The layout's buttons reach the methods through these names, which is why no click is wired
    // in code.
    b.Handler("Close", &DemonTownBuildingMagicLaboratory::Close);
    b.Handler("OnClickBuildingInfo", &DemonTownBuildingMagicLaboratory::OnClickBuildingInfo);
    b.Handler("OnClickHelp", &DemonTownBuildingMagicLaboratory::OnClickHelp);
    b.Handler("OnClickEnter", &DemonTownBuildingMagicLaboratory::OnClickEnter);
    b.Handler("OnTabBtnClick", &DemonTownBuildingMagicLaboratory::OnTabBtnClick);
}

// Returns a share in the golem, so a caller that keeps it across a co_await still has the old
// golem after an answer has put a new one in the cache. Call again to see the new one.
std::shared_ptr<const MagicLabGolemCache> DemonTownBuildingMagicLaboratory::Golem() const {
    return *MagicLab::GolemCache;
}

// The task is not awaited: Show returns while the load is still under way, and the caller is not
// told of a refusal.
void DemonTownBuildingMagicLaboratory::Show(int buildingId) {
    ShowAsync(buildingId);
}

Task<> DemonTownBuildingMagicLaboratory::ShowAsync(int buildingId) {
    // The buttons are bound in the layout; the lumber mill cuts the golem's material and price meanwhile.
    if (!initOnce) {
        // Raised before the first co_await, so a second Show during the load does not subscribe
        // again and draw twice for each change.
        initOnce = true;
        Player::DemonTown::OnChange->Subscribe(this, &DemonTownBuildingMagicLaboratory::OnTownChange);
    }
    targetBuildingId = buildingId;
    _curTabType = TabType::Evolve;
    // Held until the coroutine ends by whichever return, so input comes back after a refusal as
    // well.
    const InputLock lock(true);
    // A refusal leaves the map, or the golem as it was, in front.
    if (!(co_await MagicLab::AsyncGetDemonTownMagicLabGolem()).IsSuccess()) {
        SayTownRefused();
        co_return;
    }
    // Has to precede SetUI, which shows the top bar just for a panel that is active in the
    // hierarchy.
    ShowBuildingInTown(GetNode(), TargetContentType());
    // Opening the panel counts as having seen it, so the dot is put out before the town is
    // redrawn.
    ContentsOpen::SetContentsRedDotState(static_cast<int>(ContentsOpenType::DEMONTOWN_MAGICLABORATORY),
                                         false);
    if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        town->SetUI();
    }
    OnTabBtnClick(static_cast<int>(TabType::Evolve));
    SetUI();
}

// A redraw during a routine would cut its show short: SetUI switches the evolution effect off and
// SetPips clears the effect on the pip. The routine's own SetUI picks up whatever changed
// meanwhile. Redraw comes through here for the same reason.
void DemonTownBuildingMagicLaboratory::OnTownChange() {
    if (GetNode().ActiveSelf() && !acting) {
        SetUI();
    }
}

// The callback goes through Show and not SetUI, so the golem is loaded afresh when the popup calls
// back.
void DemonTownBuildingMagicLaboratory::OnClickBuildingInfo() {
    OpenBuildingInfoPopup(DemonTownBuildingType::MagicLaboratory,
                          Callback(this, [this] { Show(targetBuildingId); }));
}

void DemonTownBuildingMagicLaboratory::OnClickHelp() {
    UIHelpPopupManager::CreateHelpPopup(HELP_TITLE_TEXT, HELP_TEXT);
}

// The top bar is not part of this node, so it has to be hidden separately from it.
void DemonTownBuildingMagicLaboratory::Hide() {
    GetNode().SetActive(false);
    if (UITopBar* bar = UITopBar::Find()) {
        bar->Hide();
    }
}

// The town hides the magic laboratory once the map's load is heard.
void DemonTownBuildingMagicLaboratory::Close() {
    // The panel is left on screen here when there is a town to open; hiding at once would leave a
    // gap while the map loads.
    if (Ref<UIDemonTownPanel> town = UIManagedPanel::Get<UIDemonTownPanel>()) {
        town->Open(TargetContentType(), false);
    } else {
        Hide();
    }
}

// Redraws the whole panel from one golem taken at the start. Parts that depend on the state are
// first put to a default and then changed by SetState and SetCosts, so the order of the steps
// matters.
void DemonTownBuildingMagicLaboratory::SetUI() {
    const std::shared_ptr<const MagicLabGolemCache> golem = Golem();
    const bool locked = IsLocked(*golem);
    // Stricter than the ActiveSelf test in OnTownChange: a panel whose parent is switched off may
    // be redrawn but must not bring up the bar.
    if (GetNode().ActiveInHierarchy()) {
        if (UITopBar* bar = UITopBar::Find()) {
            bar->Show(TopBarType::DEMON_TOWN_MAGICLAB);
        }
    }
    _goEvolutionEffect->SetActive(false);
    // Either record can be missing. Without a current one the name is blank; without a next one
    // the next-level text is not touched below, and SetState blanks it for a golem at the top.
    const Player::MagicLabGolemUpgradeCache* current = golem->CurMagicLabGolemUpgradeCache();
    const Player::MagicLabGolemUpgradeCache* next = golem->NextMagicLabGolemUpgradeCache();
    _textGolemName->SetText(current ? current->Name() : std::string());
    _textGolemLevel->SetText(Format(LEVEL_FORMAT, golem->Level()));
    _textCurrentLevel->SetText(locked ? std::string() : GradeLevelText(golem->Grade(), golem->Level()));
    if (locked) {
        _textNextLevel->SetText(Localization::Dev(UNLOCK_NEXT_TEXT));
    } else if (next) {
        _textNextLevel->SetText(GradeLevelText(next->Grade(), next->Level()));
    }
    if (golem->Grade() > 0) {
        // Grade 3 takes carving 3, while grade 7 takes min(7, 5) = 5. Grade 0 skips the sprite, as
        // the golem's node is hidden for it anyway.
        const int carving = std::min(golem->Grade(), GOLEM_PICTURES);
        ResourceManager::SetSprite(_imageGolem, ResourceType::ATLAS_DEMONTOWN, Format(GOLEM_SPRITE, carving));
    }
    _goGolemLockWrap->SetActive(locked);
    _goGolemWrap->SetActive(!locked);
    // Defaults for the calls below: SetState may bring the rate row back and SetCosts the price
    // views it fills. Without this, a golem that went from promotion to feeding would keep its
    // chance and its old prices on screen.
    _goRateWrap->SetActive(false);
    for (const Ref<ViewCurrency>& view : _viewCurrencies) {
        view->SetActive(false);
    }
    // DoClick sets the button's on or off look here. A locked golem skips SetState and so keeps
    // the lit look even when the price is not covered; CanPay tells the player on the click.
    _uiButtonEnter->DoClick(true);
    const std::string action = locked ? Localization::Dev(UNLOCK_TEXT) : SetState(*golem);
    SetStars(locked ? 0 : golem->Grade());
    SetCosts(*golem);
    SetPips(golem->Level());
    SetEffects(*golem);
    SetBuildingRedDot();
    _uiButtonEnter->SetBtnText(action);
    SetGauge();
}

/// The words of the action that the golem's state offers, with the button's look; at the top it reads MAX
/// and looks off.
std::string DemonTownBuildingMagicLaboratory::SetState(const MagicLabGolemCache& golem) {
    // Keep these tests in the order of OnClickEnter. If the two differed, the button could read
    // one action and run another.
    if (golem.CanUpgrade()) {
        return Localization::Dev(UPGRADE_TEXT);
    }
    if (golem.CanPromote()) {
        _goRateWrap->SetActive(true);
        // With a fixed count of 10, the ninth try still shows the count as 9 and 10; at 10 the
        // text, the colour and the button's words change to the guaranteed form.
        const bool guaranteed = golem.UpgradeTryCount() == golem.FixedUpgradeCount();
        const std::string green = GameVariables::HexColorString_BrightGreen;
        // The colour tag below takes either a colour name or a hex value with its hash, while
        // AddColorToString is given the bare hex value.
        const std::string color = guaranteed ? "#" + green : std::string("white");
        _textFixedCount->SetText(
            guaranteed ? CommonUI::AddColorToString(green, Localization::Dev(GUARANTEED_TEXT))
                       : Localization::Dev(TRIES_TEXT, golem.UpgradeTryCount(), golem.FixedUpgradeCount()));
        _textSuccessRate->SetText(Localization::Dev(
            CHANCE_TEXT,
            Format("<color={0}>{1}</color>", color, ToString(golem.UpgradeSuccessRate(), PERCENT_FORMAT))));
        // Lit once the gauge is full: 30 used of 30 is enough, 29 is not. The price in currencies
        // does not enter into this look.
        _uiButtonEnter->DoClick(golem.UsedMaterialCurrencyAmount() >= golem.TotalMaterialCurrencyAmount());
        return Localization::Dev(guaranteed ? GUARANTEED_PROMOTE_TEXT : PROMOTE_TEXT);
    }
    if (IsTop(golem)) {
        // SetUI leaves the text alone when there is no next record, so the last step's words would
        // otherwise remain at the top.
        _textNextLevel->SetText("");
        _uiButtonEnter->DoClick(false);
        return MAX_TEXT;
    }
    // One unit of material is enough to feed, the same test that OnClickInput repeats before it
    // opens the popup.
    _uiButtonEnter->DoClick(Items().CheckItemEnough(golem.MaterialCurrencyKey(), Decimal(1)));
    return Localization::Dev(FEED_TEXT);
}

// Magenta stars start again from the first place. Grade 7 lights the yellow star in places 0 to 6,
// as far as there are views, and the magenta one in places 0 and 1, since 1 + 5 <= 6 but 2 + 5 is
// not. Grade 5 has no magenta star.
void DemonTownBuildingMagicLaboratory::SetStars(int grade) {
    for (size_t i = 0; i < _viewGolemStars.size(); ++i) {
        const int star = static_cast<int>(i);
        _viewGolemStars[i]
            ->SetActiveYellowStar(star < grade)
            .SetActiveMagentaStar(grade > YELLOW_STARS && star + YELLOW_STARS <= grade - 1);
    }
}

// Shows a list of prices for an unlock, upgrade or promotion, or else the material still missing
// from the gauge. It relies on SetUI having hidden the views, since it switches on just those it
// fills.
void DemonTownBuildingMagicLaboratory::SetCosts(const MagicLabGolemCache& golem) {
    if (IsLocked(golem) || golem.CanUpgrade() || golem.CanPromote()) {
        const std::vector<int>& keys = golem.UpgradeCurrencyKeys();
        const std::vector<double>& amounts = golem.UpgradeCurrencyAmounts();
        // Ends at the shortest of the three lists: two keys with two amounts and three views leave
        // the third view hidden.
        for (size_t i = 0; i < keys.size() && i < amounts.size() && i < _viewCurrencies.size(); ++i) {
            SetCost(*_viewCurrencies[i], keys[i], amounts[i]);
        }
        return;
    }
    // A negative key means that there is no material to show, and the front view below needs the
    // list not to be empty.
    if (IsTop(golem) || golem.MaterialCurrencyKey() < 0 || _viewCurrencies.empty()) {
        return;
    }
    // With 70 of 100 used the cost reads 30; if more than the total is used it stays at 0 and not
    // below.
    const int left = std::max(0, golem.TotalMaterialCurrencyAmount() - golem.UsedMaterialCurrencyAmount());
    SetCost(*_viewCurrencies.front(), golem.MaterialCurrencyKey(), left);
}

void DemonTownBuildingMagicLaboratory::SetCost(ViewCurrency& view, int itemId, double amount) {
    CommonUI::SetCostImage(view.ImageCurrency, itemId);
    CommonUI::SetCostText(view.TextAmount, Decimal(amount));
    // Compares with the full amount shown, so when feeding, a red price can stand beside a lit
    // button: the player has some material but not enough to fill the gauge.
    const bool held = Items().CheckItemEnough(itemId, Decimal(amount));
    CommonUI::SetCustomColor(view.TextAmount, held ? CustomColorType::WHITE : CustomColorType::RED);
    view.SetActive(true);
}

void DemonTownBuildingMagicLaboratory::SetPips(int level) {
    for (size_t j = 0; j < _viewGolemExps.size(); ++j) {
        // Level 3 lights pips 0, 1 and 2; level 0 lights none. The cast to int matters: against an
        // unsigned index, level - 1 = -1 would turn into a huge number and light every pip.
        _viewGolemExps[j]->SetActiveYellowExp(level - 1 >= static_cast<int>(j)).SetActiveExpEffect(false);
    }
}

// Compares the current step's effects with the next one's, row by row. Values are matched to types
// by position, so row i, type i and value i belong together.
void DemonTownBuildingMagicLaboratory::SetEffects(const MagicLabGolemCache& golem) {
    for (const Ref<ViewSoulEffectSlot>& row : _viewSoulEffectSlots) {
        row->GetNode().SetActive(false);
    }
    const Player::MagicLabGolemUpgradeCache* current = golem.CurMagicLabGolemUpgradeCache();
    const Player::MagicLabGolemUpgradeCache* next = golem.NextMagicLabGolemUpgradeCache();
    // Without both records there is nothing to compare, and the rows stay hidden from the loop
    // above.
    if (!current || !next) {
        return;
    }
    const std::vector<vantel::SoulEffectType>& types = next->EffectTypes();
    for (size_t i = 0; i < types.size() && i < _viewSoulEffectSlots.size(); ++i) {
        // An effect that the effect table no longer has has no name to show.
        const auto* effect = Player::Soul::SoulEffectTypeMap->Find(types[i]);
        // The row is skipped and not handed to the next effect, which leaves a hidden row between
        // the others.
        if (!effect) {
            continue;
        }
        // A value list shorter than the type list counts as 0, so an effect that is new in the
        // next step is shown as rising from 0.
        const float now = i < current->EffectValues().size() ? current->EffectValues()[i] : 0.0f;
        const float later = i < next->EffectValues().size() ? next->EffectValues()[i] : 0.0f;
        ViewSoulEffectSlot& row = *_viewSoulEffectSlots[i];
        // From 5 to 8 the row shows both values; at 5 and 5 it shows the one value. An effect
        // whose next value is 0 is filled in and then hidden below.
        if (now != later) {
            row.SetDemonPowerUI(effect->Name, now, later, effect->Format);
        } else {
            row.SetUI(effect->Name, now, effect->Format);
        }
        row.GetNode().SetActive(later > 0);
    }
}

// The dot tells whether the building can be upgraded, not the golem; a building that is not in the
// cache has none.
void DemonTownBuildingMagicLaboratory::SetBuildingRedDot() {
    const Player::DemonTownBuildingCache* building =
        Player::DemonTown::GetDemonTownBuildingCacheByBuildingId(MAGIC_LABORATORY_ID);
    if (!building) {
        _UIReddotBuilding->Show(false);
        return;
    }
    _UIReddotBuilding->Show(Player::DemonTown::CanUpgradeBuilding(*building));
}

// Reads the golem itself, so it can be called apart from SetUI. At the top it writes a fixed pair
// and an empty bar and does not look at the counts.
void DemonTownBuildingMagicLaboratory::SetGauge() {
    const std::shared_ptr<const MagicLabGolemCache> golem = Golem();
    if (IsTop(*golem)) {
        _textGauge->SetText(EMPTY_GAUGE);
        _imageGauge->SetFillAmount(0);
        return;
    }
    const int used = golem->UsedMaterialCurrencyAmount();
    const int total = golem->TotalMaterialCurrencyAmount();
    _textGauge->SetText(CountGauge::Pair(used, total));
    _imageGauge->SetFillAmount(CountGauge::Fill(used, total));
}

void DemonTownBuildingMagicLaboratory::OnTabBtnClick(int index) {
    // This index is the locked tab: it gives a notice and returns before _curTabType changes, so
    // the open tab stays selected.
    if (index == static_cast<int>(TabType::None)) {
        UINoticeManager::ShowDefaultNotice(LOCKED_TAB_TEXT);
        return;
    }
    _curTabType = static_cast<TabType>(index);
    // The index is both the TabType value and the button's place in the list, so the buttons must
    // stand in the order of the enum.
    for (size_t i = 0; i < _uITabButtons.size(); ++i) {
        _uITabButtons[i]->DoClick(static_cast<int>(i) == index);
    }
}

// An unlock runs as a promotion, from grade 0 to 1. A golem at the top passes all the tests and
// the click does nothing. The routines are started and not awaited; they take their own input
// lock.
void DemonTownBuildingMagicLaboratory::OnClickEnter() {
    const std::shared_ptr<const MagicLabGolemCache> golem = Golem();
    if (IsLocked(*golem)) {
        PromoteRoutine();
    } else if (golem->CanUpgrade()) {
        UpgradeRoutine();
    } else if (golem->CanPromote()) {
        PromoteRoutine();
    } else if (!IsTop(*golem)) {
        OnClickInput();
    }
}

void DemonTownBuildingMagicLaboratory::OnClickInput() {
    const std::shared_ptr<const MagicLabGolemCache> golem = Golem();
    if (!Items().CheckItemEnough(golem->MaterialCurrencyKey(), Decimal(1))) {
        CommonUI::ShowLackOfResourceNotice(golem->MaterialCurrencyKey());
        return;
    }
    // The popup gets a share in this golem, and its callback redraws from whatever golem the cache
    // holds by then.
    OpenGolemInputPopup(golem, Callback(this, [this] { SetUI(); }));
}

// Stops at the first currency that falls short, so the player gets one notice however many are
// missing. An empty price list counts as payable.
bool DemonTownBuildingMagicLaboratory::CanPay(const MagicLabGolemCache& golem) {
    const std::vector<int>& keys = golem.UpgradeCurrencyKeys();
    const std::vector<double>& amounts = golem.UpgradeCurrencyAmounts();
    for (size_t i = 0; i < keys.size() && i < amounts.size(); ++i) {
        if (!Items().CheckItemEnough(keys[i], Decimal(amounts[i]))) {
            UINoticeManager::ShowDefaultNotice(SHORT_OF_COST_TEXT);
            return false;
        }
    }
    return true;
}

// Runs an unlock or a promotion from the price check to the result popup. The charge plays before
// the request goes out, so a refused promotion has also shown it.
Task<> DemonTownBuildingMagicLaboratory::PromoteRoutine() {
    // The answer replaces the model's golem: the price is read from the one that was asked about.
    const std::shared_ptr<const MagicLabGolemCache> asked = Golem();
    // Checked before the lock and the effect, so a click that cannot be paid for leaves the panel
    // untouched.
    if (!CanPay(*asked)) {
        co_return;
    }
    const InputLock lock(true);
    // Lowered when the coroutine ends, on whatever path. It is still up at the last line, which is
    // why that calls SetUI directly: OnTownChange would turn it away.
    const RaisedFlag actingNow(acting);
    _goEvolutionEffect->SetActive(true);
    _animatorEvolutionEffect->PlayFromStart(CHARGE_STATE);
    co_await DelayRealtime(EFFECT_SECONDS);
    const vantel::ResponseDemonTownMagicLabGolem res =
        co_await MagicLab::AsyncDemonTownMagicLabGolemPromote(asked);
    // AnswerTownRefusal deals with the refusals it knows; an answer that failed in another way
    // plays no outcome either, and both fall through to the clean-up.
    if (!co_await AnswerTownRefusal(res) && res.IsSuccess()) {
        // A failed roll is still a successful answer: IsSuccess tells that the server did the
        // attempt, isPromoteSuccess how it came out.
        _animatorEvolutionEffect->PlayFromStart(res.isPromoteSuccess ? SUCCESS_STATE : FAIL_STATE);
        co_await DelayRealtime(EFFECT_SECONDS);
        Ref<UIBulkGolemEvolutionlResultPopup> popup = PushPanel<UIBulkGolemEvolutionlResultPopup>();
        // Read again, because `asked` is the golem from before the attempt and the popup has to
        // show the one that the answer put in its place.
        const std::shared_ptr<const MagicLabGolemCache> promoted = Golem();
        if (res.isPromoteSuccess) {
            popup->GolemEvolutionSuccessUI(
                *promoted, [] { UserInfoManager::Instance().TotalStats().UpdateUserBattlePower(true); });
        } else {
            popup->GolemEvolutionFailUI(*promoted, {});
        }
    }
    _goEvolutionEffect->SetActive(false);
    SetUI();
}

// Asks the server first and animates afterwards, the reverse of a promotion, so a refusal shows no
// effect at all.
Task<> DemonTownBuildingMagicLaboratory::UpgradeRoutine() {
    const std::shared_ptr<const MagicLabGolemCache> asked = Golem();
    if (!CanPay(*asked)) {
        co_return;
    }
    const InputLock lock(true);
    const RaisedFlag actingNow(acting);
    const vantel::ResponseDemonTownMagicLabGolem res =
        co_await MagicLab::AsyncDemonTownMagicLabGolemUpgrade(asked);
    // The test for an empty list also guards the clamp below, whose upper bound would be -1 and so
    // under its lower one, which std::clamp does not allow.
    if (!co_await AnswerTownRefusal(res) && res.IsSuccess() && !_viewGolemExps.empty()) {
        const int last = static_cast<int>(_viewGolemExps.size()) - 1;
        // The pip that the new level lights: level 3 gives index 2. With five pips, level 9 is
        // held to index 4 and level 0 to index 0.
        ViewGolemExp& pip = *_viewGolemExps[static_cast<size_t>(std::clamp(res.golem.level - 1, 0, last))];
        pip.SetActiveExpEffect(true);
        co_await DelayRealtime(PIP_SECONDS);
        UINoticeManager::ShowDefaultNotice(LEVEL_UP_TEXT);
        // Lit by hand, as SetUI with its own SetPips comes after the second wait.
        pip.SetActiveYellowExp(true);
        co_await DelayRealtime(AFTER_PIP_SECONDS);
    }
    SetUI();
}

}  // namespace ember
