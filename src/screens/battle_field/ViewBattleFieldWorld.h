#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "player/models/battle_field/BattleField.h"
#include "player/models/world_battle_field/WorldBattleField.h"
#include "tables/mail/MailBundleDto.h"

namespace ember {

class Animator;
class Button;
class Image;
class SpriteAnimator;
class Text;
class ViewShockTroopFlag;

/// The animated model of a monster on the battle field map, made by its area.
class ViewBattleFieldMonster : public Component {
public:
    ViewBattleFieldMonster& SetActive(bool active);
    /// Wears the picture of the monster of that prefab; false when there is none.
    bool SetModel(std::string_view prefabName);

    void Bind(Bindings& b) override;

    Ref<ember::Animator> Animator;

private:
    Ref<Image> _imageModel;
};

/// One ranker's figure standing on a monster's spot; the first wears the crown.
class ViewBattleFieldCharacter : public Component {
public:
    ViewBattleFieldCharacter& SetActive(bool active);
    ViewBattleFieldCharacter& SetActiveCrown(bool active);

    void Bind(Bindings& b) override;

    Ref<ember::SpriteAnimator> SpriteAnimator;

private:
    Ref<Node> _goCrown;
};

/// One spot of a map: a monster with its name and level, the icon of its first reward, its top rankers, and
/// the monster lunging now and then. The boss spot is one of these too.
class ViewBattleFieldMonsterArea : public Component {
public:
    using Action = std::function<void()>;

    ViewBattleFieldMonsterArea& SetOnClickDetail(Action action);
    ViewBattleFieldMonsterArea& SetOnClickRewardItem(Action action);
    ViewBattleFieldMonsterArea& SetImageRewardItem(const Sprite& sprite);
    ViewBattleFieldMonsterArea& SetActive(bool active);
    ViewBattleFieldMonsterArea& SetActiveRewardItem(bool active);

    /// Replaces the model and its lunges, and fills the name and the reward icon.
    void CreateMonster(const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache);
    void CreateMonster(const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache);
    /// Shows the first entry of the first reward of the monster's group, or leaves the icon hidden.
    void SetRewardImage(const std::shared_ptr<Player::BattleField::BattleFieldMonsterCache>& cache);
    void SetRewardImage(const std::shared_ptr<Player::WorldBattleField::WorldBattleFieldMonsterCache>& cache);

    /// Hides every troop flag, then shows the troop of the i-th ranking place on the i-th flag while both
    /// last.
    void ShowTroopFlags(const std::vector<vantel::BattleFieldRankingData>& rankings);
    void ShowTroopFlags(const std::vector<vantel::WorldBattleFieldRankingData>& rankings);

    const Ref<ViewBattleFieldMonster>& MonsterView() const { return _viewBattleFieldMonster; }

    void Bind(Bindings& b) override;

    Ref<Image> ImageArea;
    Ref<Text> TextMonsterName;
    std::vector<Ref<ViewBattleFieldCharacter>> ViewBattleFieldCharacters;
    /// On the boss's spot: the troops first on its board.
    std::vector<Ref<ViewShockTroopFlag>> ViewShockTroopFlags;

    /// The trigger that the models' attack clip answers.
    static constexpr const char* Attack = "Attack";

private:
    /// The model of the named prefab under `_monsterParent`, in place of the last one.
    void ReplaceMonster(const std::string& prefabName, const std::string& nameWithLevel);
    /// The model with its name and lunges.
    void ShowMonster(const Player::BattleField::BattleFieldMonsterCache& cache);
    /// The icon of the first reward's entry, hidden when there is none.
    void ShowFirstReward(const std::vector<vantel::MailBundleDto>& entries, Action onClick);
    /// Sets the icon of a reward entry and shows it with its click; false when there is none to show.
    bool ShowRewardEntry(const std::vector<vantel::MailBundleDto>& entries, Action onClick);
    Routine AttackLoop();

    Ref<Node> _monsterParent;
    Ref<Button> _buttonDetail;
    Ref<Button> _buttonRewardItem;
    Ref<Image> _imageRewardItem;
    Ref<Node> _goRewardItem;
    Ref<ViewBattleFieldMonster> _viewBattleFieldMonster;
    RoutineSlot attackLoop;
};

/// The map of one region, with its monster spots; a spot's index is the map position of its monster.
class ViewBattleFieldWorld : public Component {
public:
    ViewBattleFieldWorld& SetActive(bool active);

    void Bind(Bindings& b) override;

    std::vector<Ref<ViewBattleFieldMonsterArea>> ViewBattleFieldMonsterAreas;
    Ref<ViewBattleFieldMonsterArea> ViewBattleFieldBossMonsterArea;
};

/// One of the day's attacks in the row of marks: white while it is left, black once used; the battle pass
/// badge marks an attack that only the pass gives.
class ViewBattleFieldAttackCount : public Component {
public:
    void SetAttackColor(float r, float g, float b, float a);
    void SetVisibleBattlePass(bool visible);

    void Bind(Bindings& b) override;

private:
    Ref<Image> imageAttackCount;
    Ref<Node> panelBattlePass;
};

}  // namespace ember
