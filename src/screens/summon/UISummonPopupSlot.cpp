/*
 * Draws one result of a reveal and can play a chain of changes that ends on the last entry of its
 * list. InitUI takes the list and resets the slot, Show draws the current entry, and StartChange
 * steps through the rest. All of them share changeDataIndex: RefreshUI draws the entry it points
 * at, and ChangeRoutine moves it on and calls RefreshUI again. What an entry looks like is first
 * gathered into a Face, so most kinds of result share one drawing path; monster relationships have
 * their own widgets and branch.
 */
#include "screens/summon/UISummonPopupSlot.h"

#include <cmath>
#include <numbers>

#include "core/math/EasingCurve.h"
#include "core/resources/ResourceManager.h"
#include "core/sound/SoundManager.h"
#include "core/texts/Localization.h"
#include "engine/async/Time.h"
#include "engine/async/Wait.h"
#include "engine/base/Random.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "player/UserInfoManager.h"
#include "player/rules/monster_relationships/MonsterRelationshipRules.h"
#include "tables/TableManager.h"
#include "tables/rows/AideRows.h"
#include "tables/rows/DollRows.h"
#include "tables/rows/FoodRows.h"
#include "tables/rows/ItemRows.h"
#include "tables/rows/MonsterRelationshipRows.h"
#include "tables/rows/PhantomRows.h"
#include "tables/rows/RuneRows.h"
#include "tables/rows/SkillRows.h"
#include "tables/rows/SoldierRows.h"
#include "tables/rows/StageRows.h"
#include "tables/wording/AmountTexts.h"
#include "tables/wording/ColorHelpers.h"
#include "tables/wording/GradeColors.h"
#include "tables/wording/Icons.h"
#include "tables/wording/NameTexts.h"

namespace ember {
namespace {

constexpr std::string_view CHARGE_FX = "UI_Fx_Lightning12_noloop";
constexpr std::string_view STRIKE_FX = "UI_Fx_Lightning07_noloop";
constexpr std::string_view FLASH_FX = "UI_Fx_Universal";
constexpr std::string_view CHARGE_SOUND = "SFX_Summon_Lightning1";
constexpr std::string_view STRIKE_SOUND = "Spell_Thunder_04";

constexpr float APPEAR_EFFECT_SECONDS = 0.2f;
constexpr float CHANGE_START_SECONDS = 0.2f;
constexpr float CHARGE_SECONDS = 1.0f;
constexpr float STRIKE_SECONDS = 0.1f;
constexpr float AFTER_CHANGE_SECONDS = 0.6f;
constexpr float SHAKE_SECONDS = 0.3f;
constexpr float SHAKE_FROM = 30;
constexpr float SHAKE_TO = 10;
constexpr float DOLL_ICON_SCALE = 1.5f;
// The lowest grade that glows: 3 does not, 4 does.
constexpr int GLOW_FROM_GRADE = 4;
/// Where an effect waits until it is needed.
const Vector3 PARKED_FX{-5000, 0, 0};

// What RefreshUI needs to draw a result, whichever table it came from. The defaults suit a plain
// result, and the special kinds change single fields.
struct Face {
    int grade = 0;
    ResourceType atlas = ResourceType::ATLAS_PUBLIC;
    std::string sprite;
    TextId name;
    bool showsCount = true;
    float iconScale = 1;
    bool tintsIcon = false;
    // Kept apart from grade so that a kind can go without the glow: nullopt means none, however
    // high the grade.
    std::optional<int> glowGrade;
};

// Works for any row with a Grade and a Name. The sprite's field differs between tables, so callers
// pass it in, and they must test the row themselves first because the argument is evaluated before
// the null check here.
template <class Row>
std::optional<Face> FaceOf(const Row* row, ResourceType atlas, const std::string& sprite) {
    if (!row) {
        return std::nullopt;
    }
    return Face{
        .grade = row->Grade, .atlas = atlas, .sprite = sprite, .name = row->Name, .glowGrade = row->Grade};
}

std::optional<Face> FaceOf(const SummonData& data) {
    switch (data.Type) {
        case SummonItemType::ITEM: {
            const ItemInfoData* row = TableManager::ItemInfoTable().GetValue(data.Id);
            return FaceOf(row, ResourceType::ATLAS_PUBLIC, row ? row->ResName : "");
        }
        case SummonItemType::DOLL: {
            const DollInfoData* row = TableManager::DollInfoTable().GetValue(data.Id);
            std::optional<Face> face =
                FaceOf(row, ResourceType::ATLAS_DOLL_ICON, row ? row->IconResName : "");
            if (face) {
                face->iconScale = DOLL_ICON_SCALE;
            }
            return face;
        }
        case SummonItemType::RUNE: {
            const RuneInfoData* row = TableManager::RuneInfoTable().GetValue(data.Id);
            return FaceOf(row, ResourceType::ATLAS_PUBLIC, row ? row->ResName : "");
        }
        case SummonItemType::SKILL: {
            const SkillInfoData* row = TableManager::SkillInfoTable().GetValue(data.Id);
            return FaceOf(row, ResourceType::ATLAS_PUBLIC, row ? row->IconResName : "");
        }
        case SummonItemType::SKILL_STONE: {
            const SkillStoneInfoData* row = TableManager::SkillStoneInfoTable().GetValue(data.Id);
            return FaceOf(row, ResourceType::ATLAS_PUBLIC, row ? row->ResName : "");
        }
        case SummonItemType::ARTIFACT: {
            const ArtifactInfoData* row = TableManager::ArtifactInfoTable().GetValue(data.Id);
            std::optional<Face> face = FaceOf(row, ResourceType::ATLAS_AIDE, row ? row->ResName : "");
            if (face) {
                face->showsCount = false;
            }
            return face;
        }
        case SummonItemType::PHANTOM: {
            const PhantomInfoData* row = TableManager::PhantomInfoTable().GetValue(data.Id);
            return FaceOf(row, ResourceType::ATLAS_PHANTOM, row ? row->IconResName : "");
        }
        case SummonItemType::SOUL_STONE: {
            const SoulStoneInfoData* row = TableManager::SoulStoneInfoTable().GetValue(data.Id);
            std::optional<Face> face = FaceOf(row, ResourceType::ATLAS_SOLDIER, row ? row->ResName : "");
            if (face) {
                face->tintsIcon = true;
            }
            return face;
        }
        case SummonItemType::FOOD: {
            const FoodInfoData* row = TableManager::FoodInfoTable().GetValue(data.Id);
            std::optional<Face> face = FaceOf(row, ResourceType::ATLAS_FOOD, row ? row->ResName : "");
            if (face) {
                // Food keeps its grade colour but does not glow at any grade.
                face->glowGrade.reset();
            }
            return face;
        }
        default:
            return std::nullopt;
    }
}

// Only the direction is random; the length is 1, so a caller's factor is the exact distance.
Vector2 RandomOnUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

REGISTER_COMPONENT(UISummonPopupSlot);

void UISummonPopupSlot::Bind(Bindings& b) {
    b("DefaultObj", DefaultObj);
    b("DefaultGradeImage", DefaultGradeImage);
    b("DefaultIconImage", DefaultIconImage);
    b("MonsterRelationshipObj", MonsterRelationshipObj);
    b("MonsterRelationshipGradeImage", MonsterRelationshipGradeImage);
    b("MonsterRelationshipIconImage", MonsterRelationshipIconImage);
    b("MonsterRelationshipTierText", MonsterRelationshipTierText);
    b("GlowImage", GlowImage);
    b("CountText", CountText);
    b("UpgradeText", UpgradeText);
    b("NameText", NameText);
    b("Effect2Image", Effect2Image);
    b("Effect1Image", Effect1Image);
}

// Makes the slot ready for a new reveal but draws nothing; Show does that. The list runs from the
// first face shown to the final result. An empty list leaves the slot with nothing to draw, and
// RefreshUI then returns at once.
void UISummonPopupSlot::InitUI(SummonType /*summonType*/, std::vector<SummonData> dataList) {
    changeDataList = std::move(dataList);
    if (changeDataList.empty()) {
        return;
    }

    changeDataIndex = 0;
    // ChangeRoutine sets this to true, not Show, so a slot with a single result also needs
    // StartChange before it counts as ended.
    IsAnimationEnd = false;
    for (const Ref<Node>& fx : fxObjList) {
        if (fx) {
            fx->SetActive(false);
        }
    }
    fxObjList.clear();
    // Soul stones tint the icon, and RefreshUI sets no colour on it for other kinds, so a slot
    // used again starts from white here.
    CommonUI::SetCustomColor(DefaultIconImage, CustomColorType::WHITE);
    // Only a slot with something to change gets these two effects in advance. AddFx puts them at
    // the slot, so they are moved away afterwards.
    if (changeDataList.size() > 1) {
        for (const std::string_view name : {CHARGE_FX, STRIKE_FX}) {
            if (Node* fx = AddFx(name, false)) {
                fx->SetLocalPosition(PARKED_FX);
            }
        }
    }
    // A routine left from the former reveal would go on moving the index, now over the new list.
    showRoutine.StopAndClear();
    changeRoutine.StopAndClear();
}

void UISummonPopupSlot::Show() {
    RefreshUI();
    RestartRoutine(showRoutine, ShowRoutine());
}

// Holds the appear effect back for 0.2 seconds. Show has called RefreshUI before this, so the
// image already has the colour of the grade when it comes on.
Routine UISummonPopupSlot::ShowRoutine() {
    Effect2Image->SetActive(false);
    co_await WaitSecondsRealtime(APPEAR_EFFECT_SECONDS);
    Effect2Image->SetActive(true);
}

// True while an entry follows the current one: with three entries, at index 0 and 1 but not at 2.
// The cast matters for an empty list, where an unsigned size minus one would wrap to a huge number
// instead of giving -1.
bool UISummonPopupSlot::HasChangeAnimation() const {
    return changeDataIndex < static_cast<int>(changeDataList.size()) - 1;
}

void UISummonPopupSlot::ShowNameText() {
    NameText->SetActive(true);
}

void UISummonPopupSlot::RefreshUI() {
    if (changeDataList.empty()) {
        return;
    }
    const SummonData& data = CurSummonData();
    const bool isRelationship = data.Type == SummonItemType::MONSTER_RELATIONSHIP;
    MonsterRelationshipObj->SetActive(isRelationship);
    DefaultObj->SetActive(!isRelationship);
    DefaultIconImage->GetNode().SetLocalScale(Vector3::One());
    // Each redraw hides the name, also the one after a change, until ShowNameText is called. The
    // upgrade text comes back below only for an item with an upgrade.
    NameText->SetActive(false);
    UpgradeText->SetActive(false);

    if (isRelationship) {
        const auto* row = TableManager::MonsterRelationshipInfoTable().GetValue(data.Id);
        if (!row) {
            return;
        }
        // The grade comes from the player's own relationship, not from the table row, so the same
        // result can look different as the player progresses.
        const int grade =
            UserInfoManager::Instance().MonsterRelationships().GetMonsterRelationshipGrade(data.Id);
        CommonUI::SetGradeColor(MonsterRelationshipGradeImage, grade);
        CommonUI::SetMonsterRelationshipUI(MonsterRelationshipIconImage, data.Id);
        MonsterRelationshipTierText->SetText(CommonUI::GetRomeNumber(row->Tier));
        if (const MonsterInfoData* monster = TableManager::MonsterInfoTable().GetValue(row->MonsterId)) {
            NameText->SetText(Localization::Dev(monster->Name));
        }
        CountText->SetActive(data.Count > 1);
        CommonUI::SetCostText(CountText, data.Count);
        ShowFace(grade, grade);
        return;
    }

    const std::optional<Face> face = FaceOf(data);
    if (!face) {
        // A result without a face gets the effect colour of grade 0 and no glow.
        ShowFace(0, std::nullopt);
        return;
    }
    CommonUI::SetGradeColor(DefaultGradeImage, face->grade);
    // The companions' pictures may be drawn in the public atlas instead of one of their own.
    const ResourceType atlas =
        ResourceManager::Exists(face->atlas, face->sprite) ? face->atlas : ResourceType::ATLAS_PUBLIC;
    ResourceManager::SetSprite(DefaultIconImage, atlas, face->sprite);
    DefaultIconImage->GetNode().SetLocalScale(Vector3(face->iconScale, face->iconScale, 1));
    if (face->tintsIcon) {
        CommonUI::SetGradeColor(DefaultIconImage, face->grade);
    }
    // A single copy shows no number, and an artifact shows none whatever its count.
    CountText->SetActive(face->showsCount && data.Count > 1);
    CommonUI::SetCostText(CountText, data.Count);
    if (data.Type == SummonItemType::ITEM && data.Upgrade >= 1) {
        UpgradeText->SetActive(true);
        UpgradeText->SetText(Format("+{0}", data.Upgrade));
    }
    NameText->SetText(Localization::Dev(face->name));
    ShowFace(face->grade, face->glowGrade);
}

void UISummonPopupSlot::ShowFace(int grade, std::optional<int> glowGrade) {
    CommonUI::SetGradeColor(Effect2Image, grade);
    const bool glows = glowGrade && *glowGrade >= GLOW_FROM_GRADE;
    GlowImage->SetActive(glows);
    if (glows) {
        CommonUI::SetGradeColor(GlowImage, *glowGrade);
    }
}

void UISummonPopupSlot::StartChange(std::function<void()> onLightning) {
    RestartRoutine(changeRoutine, ChangeRoutine(std::move(onLightning)));
}

Routine UISummonPopupSlot::ChangeRoutine(std::function<void()> onLightning) {
    co_await WaitSecondsRealtime(CHANGE_START_SECONDS);
    if (!HasChangeAnimation()) {
        IsAnimationEnd = true;
        co_return;
    }

    SoundManager::Instance().PlaySoundEffect(CHARGE_SOUND);
    AddFx(CHARGE_FX, false);
    co_await WaitSecondsRealtime(CHARGE_SECONDS);

    // Reading the entry after the current one is within bounds because HasChangeAnimation is
    // tested before the loop and again at the end of each round. With the entries A, B, B the slot
    // changes once and ends at index 1, so the animation can be over while HasChangeAnimation is
    // still true.
    while (true) {
        // A copy of the same result is a fake-out: the charge ends without a change.
        if (changeDataList[changeDataIndex] == changeDataList[changeDataIndex + 1]) {
            IsAnimationEnd = true;
            co_return;
        }

        // Called once for each strike, so a fake-out from the start does not reach it.
        if (onLightning) {
            onLightning();
        }
        SoundManager::Instance().PlaySoundEffect(STRIKE_SOUND);
        AddFx(STRIKE_FX, IsRightOfTheMiddle());
        co_await WaitSecondsRealtime(STRIKE_SECONDS);

        // Not kept with the other effects: it goes by itself, and a later reveal hiding it could hide it
        // where the pool has lent it since.
        PlaceFx(CommonUI::FlashOnce(FLASH_FX, Color::White(), GetNode()), false);
        // The index moves before the redraw, which reads it, and the new face is in place when the
        // shake starts.
        ++changeDataIndex;
        RefreshUI();
        co_await Shake();

        co_await WaitSecondsRealtime(AFTER_CHANGE_SECONDS);
        if (!HasChangeAnimation()) {
            IsAnimationEnd = true;
            co_return;
        }
    }
}

// Decides whether the bolt is mirrored. A slot exactly in the middle, or one without both parents,
// counts as left and keeps the effect as it is.
bool UISummonPopupSlot::IsRightOfTheMiddle() const {
    // Each slot stands centred in its own cell of the results, so it is the cell that lies left or right.
    RectTransform* cell = GetComponent<RectTransform>()->ParentRect();
    RectTransform* results = cell ? cell->ParentRect() : nullptr;
    return results && cell->WorldRect().Center().x > results->WorldRect().Center().x;
}

// Moves the slot around its resting place with a strength that falls from 30 to 10, fastest at the
// start: halfway through it is already about 12.7.
Task<> UISummonPopupSlot::Shake() {
    Ref<RectTransform> rect = GetComponent<RectTransform>();
    const Vector2 origin = rect->AnchoredPosition();
    float timer = 0;
    while (timer < SHAKE_SECONDS) {
        co_await NextFrame();
        // The cap keeps the curve's input at 1 or below, so one long frame ends the shake at
        // strength 10.
        timer = std::min(timer + Time::UnscaledDeltaTime(), SHAKE_SECONDS);
        const float power = EasingCurve::EaseOutCirc(SHAKE_FROM, SHAKE_TO, timer / SHAKE_SECONDS);
        // Measured from the stored origin and not from the last position, so the random steps do
        // not add up to a drift.
        rect->SetAnchoredPosition(origin + RandomOnUnitCircle() * power);
    }
    rect->SetAnchoredPosition(origin);
}

// Adds an effect at the slot and remembers it, so that the next InitUI can hide it. Returns null,
// and remembers nothing, when there is no resource manager or no effect came back.
Node* UISummonPopupSlot::AddFx(std::string_view fxName, bool flipX) {
    ResourceManager* resources = ResourceManager::Find();
    Node* fx =
        PlaceFx(resources ? resources->AddFx(ResourceType::FX_UI, fxName, &GetNode()) : nullptr, flipX);
    if (fx) {
        fxObjList.emplace_back(fx);
    }
    return fx;
}

Node* UISummonPopupSlot::PlaceFx(Node* fx, bool flipX) {
    if (!fx) {
        return nullptr;
    }
    // The order counts: zero is the slot's own centre only while the effect is still its child,
    // and the change of parent then keeps that place in the world. The scale comes last, since
    // keeping the world pose may rewrite the local one; -1 on x mirrors the effect.
    fx->SetLocalPosition(Vector3());
    fx->SetParent(GetNode().Parent(), KeepPose::WORLD);
    fx->SetLocalScale(Vector3(flipX ? -1 : 1, 1, 1));
    return fx;
}

}  // namespace ember
