#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/singletons/SingletonObject.h"
#include "engine/base/DateTime.h"
#include "sdk/cloud/ab_test/ABTestRecords.h"
#include "services/ab_test/ABTestClient.h"
#include "tables/shared/ABTestRows.h"

namespace ember {

/// The A/B experiments: at the start it tells the A/B service who the player is, takes the variations that
/// the backend holds for the character, decides those of the running experiments that it does not hold yet,
/// and reports each decision back. Game code asks `GetVariationKeyById`, and reports logins, purchases and
/// exposures through it. The `zovuri` content lock switches it all off.
class VantelZovuriManager : public SingletonObject<VantelZovuriManager> {
public:
    using VariationKey = vantel::ABTestVariationKey;

    /// Whose exposures the tutorial reports.
    static constexpr int TUTORIAL_EXPERIMENT_KEY = 8;
    /// New players are followed for this long.
    static constexpr double LOGIN_EVENT_DAYS = 30;

    Task<> Init();
    Task<> SetVariation();

    bool IsContentLock() const;
    bool IsInitialized() const { return !IsContentLock() && _isInitialized; }
    /// The live key of the installation's settings.
    std::string ZovuriSdkKey() const;

    /// `A` for an experiment that it does not know.
    VariationKey GetVariationKeyById(int abTestId) const;

    void LoginEvent(DateTime pCharacterCreatedTime);
    void PurchaseIAPEvent(const std::string& product_id);
    void TreatmentExposureEvent(int experimenyKey, const std::string& value);
    void TreatmentExposureEventbyTutorial(int tutorialIdx);
    void PostEvent(const std::string& eventKey, const ABTestClient::Properties& properties);

private:
    void OnCreate() override;

    bool CanTrack() const { return IsInitialized(); }
    void Track(std::string key, double value, ABTestClient::Properties properties) const;
    void TrackExposure(int experimentKey, const std::string& value, ABTestClient::Properties extra);
    void SendUserProperties() const;
    void TakeServerVariations(const std::vector<vantel::ExperimentDto>& list);
    void KeepTableVariations();
    Task<> DecideExperiment(vantel::ABTestData row);
    bool MeetsConditions(const vantel::ABTestData& row) const;
    static std::string CreateDate();

    bool _isInitialized = false;
    ABTestClient* ZovuriInstance = nullptr;
    std::optional<std::map<int, VariationKey>> ABTestVariationDic;
};

/// Variations set by hand for a test build. Nothing in the game reads it, and its changes do nothing.
class ZovuriSetting {
public:
    struct ZovuriEntry {
        int experimentKey = 0;
        vantel::ABTestVariationKey variationKey = vantel::ABTestVariationKey::Undefined;
    };

    static ZovuriSetting& Get();

    /// `Undefined` for a key without an entry.
    vantel::ABTestVariationKey GetZovuri(int experimentKey) const;
    const std::map<int, vantel::ABTestVariationKey>& GetZovuriSetting() const { return zovuriSetting; }

    void AddZovuri(int /*experimentKey*/, vantel::ABTestVariationKey /*variationKey*/) {}
    void RemoveZovuri(int /*experimentKey*/) {}
    void UpdateZovuri(int /*experimentKey*/, vantel::ABTestVariationKey /*variationKey*/) {}
    void ClearZovuri() {}

    std::vector<ZovuriEntry> serializedZovuriSettings;

private:
    std::map<int, vantel::ABTestVariationKey> zovuriSetting;
};

}  // namespace ember
