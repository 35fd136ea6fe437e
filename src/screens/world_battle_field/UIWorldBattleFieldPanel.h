#pragma once

#include "screens/battle_field/UIBattleFieldPanel.h"

namespace ember {

class UIBattlePassShopPopup;
class UIWorldBattleFieldMonsterDetailPanel;
class UIWorldBattleFieldRecordListPopup;

/// The world battle field's map: the battle field's map over the world battle field's model, for the
/// servers of a group over a season. It has no daily settlement: outside the season it does not open, and
/// its charge line counts down to the season's end. A ranking button leads to the group's season ranking.
class UIWorldBattleFieldPanel : public UIBattleFieldPanel {
public:
    UIWorldBattleFieldPanel();

    const vantel::BattleFieldRegionData& regionData() const override;
    const vantel::BattleFieldMonsterAttribute& attributeData() const override;

    void Bind(Bindings& b) override;

protected:
    void InitContent() override;
    Task<bool> EnsureRunning() override;
    Task<bool> LoadAllDetail() override;
    Task<bool> LoadFlags() override;
    Task<bool> LoadRegion() override;
    BattleFieldType LoadedRegion() const override;
    /// The map alone: a fight's return opens no monster detail here.
    void OpenDetailAfter(bool /*isDetail*/) override {}
    void AfterOpen() override {}
    MapStatus StatusNow() const override;
    const vantel::BattleFieldRules& Rules() const override;
    MonsterList Monsters() const override;
    const OrderedMap<int, Player::BattleFieldViewData>& MonsterCounts() const override;
    void OpenMonsterDetail(const std::shared_ptr<MonsterCache>& monster) override;
    void CreateMonster(ViewBattleFieldMonsterArea& area,
                       const std::shared_ptr<MonsterCache>& monster) override;
    std::vector<int> TopRankerLooks(const MonsterCache& monster) const override;
    void ShowBossTroops(ViewBattleFieldMonsterArea& area, const MonsterCache& boss) const override;
    bool EnableFlag() const override;
    const OrderedMap<int, std::shared_ptr<Player::BattleField::FlagRegionStatusCache>>& FlagHolders()
        const override;
    const std::shared_ptr<Player::BattleField::FlagUserStatusCache>& MyFlagStatus() const override;
    void OnClickRecord() override;
    void OnBattlePassChange() override;

private:
    static int GroupId();
    /// The world's day, with what the pass adds to it, is known only from the world's status.
    Task<> ReloadForPass();
    void OnClickRanking();

    Ref<Button> _buttonRanking;
    Ref<UIWorldBattleFieldRecordListPopup> _uIWorldBattleFieldRecordListPopup;
    Ref<UIWorldBattleFieldMonsterDetailPanel> _uIWorldBattleFieldMonsterDetailPanel;
    Ref<UIBattlePassShopPopup> _uIBattlePassShopPopup;
};

}  // namespace ember
