#include "screens/soul/UIDemonPowerLevelInfoPopup.h"

#include <algorithm>

#include "core/resources/ResourceManager.h"
#include "core/texts/Localization.h"
#include "engine/base/Format.h"
#include "engine/scene/Bindings.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "player/models/ego/Ego.h"
#include "player/models/soul/Soul.h"
#include "player/models/wing/Wing.h"
#include "screens/appearance/UIChangeAppearancePopup.h"
#include "screens/soul/DemonPowerCard.h"
#include "screens/soul/SoulNeighbours.h"
#include "tables/GameVariables.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "ui/notices/UINoticeManager.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {

namespace {

constexpr TextId NOT_OWNED_LABEL_TEXT{21447};
constexpr TextId PREVIEW_LABEL_TEXT{21448};
constexpr TextId CHOSEN_LEVEL_TEXT{21449};
constexpr TextId OWNED_LABEL_TEXT{21450};
constexpr TextId FIRST_LEVEL_TEXT{21452};
constexpr TextId LAST_LEVEL_TEXT{21453};
constexpr TextId COOL_TIME_TEXT{13304};
constexpr TextId SECONDS_TEXT{10605};

Color ColorOf(const char* hex) {
    return Color::Parse(std::string("#") + hex);
}

/// "+3 Name", or the bare name below level 1.
std::string RowName(int level, const std::string& name) {
    return level < 1 ? name : Format("+{0} {1}", level, name);
}

std::string Description(const vantel::SoulSkillData& skill, const std::vector<float>& params) {
    std::vector<FormatArgument> arguments(params.begin(), params.end());
    return FormatList(Localization::Dev(skill.descLmk), arguments);
}

/// The cool time at the level chosen against the present one: shorter in green, longer in red.
std::string CoolTimeChange(float present, float preview) {
    const std::string now = Localization::Dev(COOL_TIME_TEXT, present);
    if (present == preview) {
        return now;
    }
    const bool shorter = present > preview;
    const std::string change =
        Format(" ▶ {0}({1}{2})", Localization::Dev(SECONDS_TEXT, preview), shorter ? "▼" : "▲",
               Localization::Dev(SECONDS_TEXT, std::abs(present - preview)));
    return now + " " +
           CommonUI::AddColorToString(
               shorter ? GameVariables::HexColorString_BrightGreen : GameVariables::HexColorString_BrightRed,
               change);
}

float ParamAt(const std::vector<float>& params, int index) {
    return index >= 0 && static_cast<size_t>(index) < params.size() ? params[static_cast<size_t>(index)]
                                                                    : 0.0f;
}

}  // namespace

REGISTER_COMPONENT(UIDemonPowerLevelInfoPopup);

void UIDemonPowerLevelInfoPopup::Bind(Bindings& b) {
    UIManagedPanel::Bind(b);
    b("_textLevel", _textLevel);
    b("_currentSlot", _currentSlot);
    b("_nextSlot", _nextSlot);
    b("_textCurrentLabel", _textCurrentLabel);
    b("_textCurrentName", _textCurrentName);
    b("_textNextLabel", _textNextLabel);
    b("_textNextName", _textNextName);
    b("_equipEffectSlots", _equipEffectSlots);
    b("_goEquipEffectEmpty", _goEquipEffectEmpty);
    b("_holdingEffectSlots", _holdingEffectSlots);
    b("_goHoldingEffectEmpty", _goHoldingEffectEmpty);
    b("_textSkillName", _textSkillName);
    b("_textCurrentSkillDesc", _textCurrentSkillDesc);
    b("_textNextSkillDesc", _textNextSkillDesc);
    b("_textCoolTime", _textCoolTime);
    b("_goCurrentSkillEmpty", _goCurrentSkillEmpty);
    b("_goNextSkillEmpty", _goNextSkillEmpty);
    b("_imageSkillArrow", _imageSkillArrow);
    b("_imageTopArrow", _imageTopArrow);
    b.Handler("OnClickLeftArrow", &UIDemonPowerLevelInfoPopup::OnClickLeftArrow);
    b.Handler("OnClickRightArrow", &UIDemonPowerLevelInfoPopup::OnClickRightArrow);
}

void UIDemonPowerLevelInfoPopup::Open(const Player::SoulCache& soulCache, bool hasSoul) {
    OpenOn(DemonPowerType::SOUL, soulCache, hasSoul);
}

void UIDemonPowerLevelInfoPopup::Open(const Player::WingCache& wingCache, bool hasWing) {
    OpenOn(DemonPowerType::WING, wingCache, hasWing);
}

void UIDemonPowerLevelInfoPopup::Open(const Player::EgoCache& egoCache, bool hasEgo) {
    OpenOn(DemonPowerType::EGO, egoCache, hasEgo);
}

template <class Cache>
void UIDemonPowerLevelInfoPopup::OpenOn(DemonPowerType type, const Cache& cache, bool owned) {
    _curDemonPowerType = type;
    _id = cache.Id();
    _hasDemonPower = owned;
    _curLevel = owned ? std::min(cache.Level() + 1, RowCount() - 1) : 0;
    _curLevel = std::max(_curLevel, 0);
    RefreshUI();
    UIPanelStackManager::Instance().PushPanel(this);
}

int UIDemonPowerLevelInfoPopup::RowCount() const {
    switch (_curDemonPowerType) {
        case DemonPowerType::SOUL:
            return static_cast<int>(Player::Soul::SoulUpgradeIdMap->At(_id).size());
        case DemonPowerType::WING:
            return static_cast<int>(Player::Wing::WingUpgradeIdMap->At(_id).size());
        case DemonPowerType::EGO:
            return static_cast<int>(Player::Ego::EgoUpgradeIdMap->At(_id).size());
    }
    return 0;
}

void UIDemonPowerLevelInfoPopup::RefreshUI() {
    switch (_curDemonPowerType) {
        case DemonPowerType::SOUL:
            SetSlots(Player::Soul::GetSoulCache(_id), *Player::Soul::SoulUpgradeIdMap,
                     ResourceType::ATLAS_SOUL);
            break;
        case DemonPowerType::WING:
            SetSlots(Player::Wing::GetWingCache(_id), *Player::Wing::WingUpgradeIdMap,
                     ResourceType::ATLAS_WING);
            break;
        case DemonPowerType::EGO:
            SetSlots(Player::Ego::GetEgoCache(_id), *Player::Ego::EgoUpgradeIdMap, ResourceType::ATLAS_EGO);
            break;
    }
    _textLevel->SetText(Localization::Dev(CHOSEN_LEVEL_TEXT, _curLevel));
}

template <class Cache, class Upgrades>
void UIDemonPowerLevelInfoPopup::SetSlots(const Cache& cache, const Upgrades& upgrades, ResourceType atlas) {
    const auto& rows = upgrades.At(cache.Id());
    const int last = std::max(static_cast<int>(rows.size()) - 1, 0);
    const auto& present =
        *rows.at(static_cast<size_t>(_hasDemonPower ? std::clamp(cache.Level(), 0, last) : 0));
    const auto& preview = *rows.at(static_cast<size_t>(std::clamp(_curLevel, 0, last)));
    const auto sideOf = [](const auto& row) {
        return Side{.level = row.Level(),
                    .equipTypes = &row.EquipEffecttTypes(),
                    .equipValues = &row.EquipEffecttValues(),
                    .holdingTypes = &row.HoldingEffecttTypes(),
                    .holdingValues = &row.HoldingEffecttValues(),
                    .skill = row.SoulSkillData(),
                    .skillParams = &row.SkillParams()};
    };
    for (ViewDemonPowerSlot* slot : {_currentSlot.Get(), _nextSlot.Get()}) {
        CommonUI::SetGradeColor(&slot->ImageGrade(), cache.Grade());
        slot->SetImageIcon(ResourceManager::GetSprite(atlas, cache.ResName()))
            .SetTextCount("")
            .SetTextLevel("")
            .SetActiveEquip(false)
            .SetActiveLock(false)
            .SetActiveRelease(false)
            .SetActiveOutLine(false)
            .SetActiveDefault(false)
            .SetActiveEmpty(false)
            .SetActiveRedDot(false)
            .SetActiveIcon(true)
            .SetActive(true);
        slot->SetActivePlus(false);
    }
    SetEffect(sideOf(present), sideOf(preview));

    _textCurrentLabel->SetText(_hasDemonPower ? OWNED_LABEL_TEXT : NOT_OWNED_LABEL_TEXT);
    _textCurrentName->SetText(RowName(present.Level(), cache.Name()));
    _textNextLabel->SetText(PREVIEW_LABEL_TEXT);
    const std::string previewName = RowName(preview.Level(), cache.Name());
    const int difference = preview.Level() - present.Level();
    if (difference > 0) {
        _textNextName->SetText(CommonUI::AddColorToString(GameVariables::HexColorString_BrightGreen,
                                                          Format("{0}(▲{1})", previewName, difference)));
    } else if (difference < 0) {
        _textNextName->SetText(CommonUI::AddColorToString(GameVariables::HexColorString_BrightRed,
                                                          Format("{0}(▼{1})", previewName, -difference)));
    } else {
        _textNextName->SetText(previewName);
    }
}

void UIDemonPowerLevelInfoPopup::SetEffect(const Side& present, const Side& preview) {
    ShowEffects(*present.equipTypes, *present.equipValues, *preview.equipValues, _equipEffectSlots,
                *_goEquipEffectEmpty);
    ShowEffects(*present.holdingTypes, *present.holdingValues, *preview.holdingValues, _holdingEffectSlots,
                *_goHoldingEffectEmpty);
    SetSkill(present, preview);
}

void UIDemonPowerLevelInfoPopup::ShowEffects(const std::vector<vantel::SoulEffectType>& types,
                                             const std::vector<float>& present,
                                             const std::vector<float>& preview,
                                             const std::vector<Ref<ViewSoulEffectSlot>>& rows, Node& empty) {
    empty.SetActive(types.empty());
    for (const Ref<ViewSoulEffectSlot>& row : rows) {
        row->GetNode().SetActive(false);
    }
    for (size_t i = 0; i < types.size() && i < rows.size(); ++i) {
        const auto& effect = Player::Soul::GetSoulEffectCache(types[i]);
        const float now = ParamAt(present, static_cast<int>(i));
        const float then = ParamAt(preview, static_cast<int>(i));
        if (!_hasDemonPower) {
            rows[i]->SetDemonPowerUI(effect.Name, 0, then, effect.Format);
        } else if (now != then) {
            rows[i]->SetDemonPowerUI(effect.Name, now, then, effect.Format);
        } else {
            rows[i]->SetUI(effect.Name, now, effect.Format);
        }
        rows[i]->GetNode().SetActive(true);
    }
}

void UIDemonPowerLevelInfoPopup::SetSkill(const Side& present, const Side& preview) {
    const vantel::SoulSkillData* skill = present.skill;
    _goCurrentSkillEmpty->SetActive(!skill || _curLevel == 0);
    _goNextSkillEmpty->SetActive(!skill);
    _textSkillName->SetText(std::string_view{});
    _textCurrentSkillDesc->SetText(std::string_view{});
    _textNextSkillDesc->SetText(std::string_view{});
    _textCoolTime->SetText(std::string_view{});
    _imageSkillArrow->GetNode().SetActive(true);
    if (!skill) {
        return;
    }
    const Color arrow = ColorOf(preview.level < present.level ? GameVariables::HexColorString_BrightRed
                                                              : GameVariables::HexColorString_BrightGreen);
    _imageSkillArrow->SetColor(arrow);
    _imageTopArrow->SetColor(arrow);
    _textSkillName->SetText(Localization::Dev(skill->nameLmk));

    const std::vector<float>& presentParams =
        skill->hasUpgradeData ? *present.skillParams : skill->skillParams;
    const std::vector<float>& previewParams =
        skill->hasUpgradeData ? *preview.skillParams : skill->skillParams;
    if (skill->coolTime > 0) {
        _textCoolTime->SetText(Localization::Dev(COOL_TIME_TEXT, skill->coolTime));
    }
    if (skill->coolTimeIndex >= 0) {
        _textCoolTime->SetText(CoolTimeChange(ParamAt(presentParams, skill->coolTimeIndex),
                                              ParamAt(previewParams, skill->coolTimeIndex)));
    }
    if (_curLevel > 0) {
        _textCurrentSkillDesc->SetText(Description(*skill, presentParams));
    }
    _textNextSkillDesc->SetText(Description(*skill, previewParams));
}

void UIDemonPowerLevelInfoPopup::OnClickLeft(int index) {
    if (index < 1) {
        UINoticeManager::ShowDefaultNotice(FIRST_LEVEL_TEXT);
        return;
    }
    _curLevel = index - 1;
    RefreshUI();
}

void UIDemonPowerLevelInfoPopup::OnClickRight(int index) {
    if (index >= RowCount() - 1) {
        UINoticeManager::ShowDefaultNotice(LAST_LEVEL_TEXT);
        return;
    }
    _curLevel = index + 1;
    RefreshUI();
}

bool HasDemonPowerLevelInfo() {
    return true;
}

void OpenDemonPowerLevelInfo(MailType kind, int id, bool owned) {
    Ref<UIDemonPowerLevelInfoPopup> popup = UIManagedPanel::Get<UIDemonPowerLevelInfoPopup>();
    if (!popup) {
        return;
    }
    switch (kind) {
        case MailType::Soul:
            popup->Open(Player::Soul::GetSoulCache(id), owned);
            break;
        case MailType::Wing:
            popup->Open(Player::Wing::GetWingCache(id), owned);
            break;
        case MailType::Ego:
            popup->Open(Player::Ego::GetEgoCache(id), owned);
            break;
        default:
            break;
    }
}

}  // namespace ember
