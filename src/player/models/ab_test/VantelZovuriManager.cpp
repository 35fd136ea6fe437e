/*
 * Settles which variation letter the player has in each experiment, and reports events to the A/B
 * test service. Init connects the client, sends the user's properties, takes the letters the
 * backend holds and then goes through the table's experiments for the rest. The letters end up in
 * ABTestVariationDic, which GetVariationKeyById and the exposure events read. Init has to finish
 * first: until then lookups fall back to A. Each event method asks CanTrack before it reaches the
 * client.
 */
#include "player/models/ab_test/VantelZovuriManager.h"

#include <algorithm>

#include "core/time/TimeManager.h"
#include "engine/base/Enum.h"
#include "engine/base/Format.h"
#include "engine/base/Resettable.h"
#include "engine/platform/HttpMessages.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Bindings.h"
#include "engine/scene/Node.h"
#include "player/UserInfoManager.h"
#include "player/ports/Purchases.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/buffs/BuffRules.h"
#include "player/rules/character/CharacterRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "session/ClientVersion.h"
#include "session/QXVantelManager.h"
#include "session/ab_test/ABTestCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/ContentsRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tables/types/AchievementType.h"

namespace ember {
namespace {

using vantel::ABTestVariationKey;

// Posted as the reason when a letter comes from the table and not from the client's decision.
constexpr const char* STATIC_DATA_REASON = "byStaticData";
constexpr const char* TUTORIAL_EXPOSURE = "actual_exposure";
/// This build runs on no phone, and counts as Android.
constexpr const char* OPERATING_SYSTEM_CODE = "AOS";
/// The device tells no region, and this is the code for an unknown one.
constexpr const char* UNKNOWN_COUNTRY_CODE = "ZZ";
constexpr const char* CREATE_DATE_PATTERN = "yyyyMMdd";

/// A text that is no variation's letter counts as the first.
ABTestVariationKey LetterOf(const std::optional<std::string>& name) {
    // A missing name and one that does not parse both end up as no key, and so as A, just as
    // Undefined does.
    const std::optional<ABTestVariationKey> key =
        name ? TryParseEnum<ABTestVariationKey>(*name) : std::nullopt;
    return key && *key != ABTestVariationKey::Undefined ? *key : ABTestVariationKey::A;
}

/// With an upper bound of 0 or less there is none.
bool IsWithin(double value, double least, double most) {
    // Both bounds are inclusive. With least 10 and most 0, a value of 500 passes; with most 50 it
    // does not.
    return value >= least && (most <= 0 || value <= most);
}

template <class List, class Value>
bool IsAnyOrListed(const List& list, const Value& value) {
    // An empty list sets no condition, so a table row can leave a target out.
    return list.empty() || std::ranges::find(list, value) != list.end();
}

double MinutesSince(DateTime time) {
    // A time still ahead of the server's clock gives a negative number, which fails a lower bound
    // of 0.
    return (TimeManager::ServerTimeKstNow() - time).TotalMinutes();
}

const char* BoolText(bool value) {
    return value ? "true" : "false";
}

/// The letter that the table gives an experiment before anything is decided.
vantel::ABTestVariationKey TableVariation(const vantel::ABTestData& row) {
    // Only a finished experiment has a winner to use; every other state takes the default letter.
    return row.testState == vantel::ABTestState::Finished ? row.winnerKey : row.defaultKey;
}

}  // namespace

REGISTER_COMPONENT(VantelZovuriManager);

void VantelZovuriManager::OnCreate() {
    // A title that is loaded again brings one of its own.
    if (IsState() && Find() != this) {
        GetNode().Destroy();
        // Returns before the base class's OnCreate, so the newcomer never takes the place of the
        // manager already in use.
        return;
    }
    SingletonObject::OnCreate();
    GetNode().SetPersistent();
}

bool VantelZovuriManager::IsContentLock() const {
    return SharedData().contentsLock->zovuri;
}

std::string VantelZovuriManager::ZovuriSdkKey() const {
    return Settings::Current().liveServerSdkKey;
}

Task<> VantelZovuriManager::Init() {
    // Under the lock no client is set and no letter is stored, so every lookup gives A.
    if (IsContentLock()) {
        co_return;
    }

    ZovuriInstance = &ABTestClient::Current();
    co_await ZovuriInstance->Initialize(ZovuriSdkKey());
    // The user is named before the properties are sent and any decision is asked for, as both
    // belong to that user.
    ZovuriInstance->SetUserId(ToString(QXVantelManager::Instance().CharacterId()));
    SendUserProperties();
    // This covers the posts as well as the first request: an HttpError from any of them ends in
    // the table's letters. Other exceptions leave Init.
    try {
        co_await SetVariation();
    } catch (const HttpError&) {
        // Unheard, the backend may hold letters of its own: none is decided or posted over them, the game
        // plays the table's letters, and nothing is tracked on a letter the backend never gave.
        KeepTableVariations();
        co_return;
    }
    // Set only once every experiment has its letter; the failed and the locked path both leave it
    // unset.
    _isInitialized = true;
}

void VantelZovuriManager::KeepTableVariations() {
    // Starts an empty dictionary, so letters gathered before the request failed are dropped and
    // the table's take their place.
    ABTestVariationDic.emplace();
    for (const vantel::ABTestData& row : SharedData().abTestData) {
        ABTestVariationDic->try_emplace(row.experimentKey, TableVariation(row));
    }
}

void VantelZovuriManager::SendUserProperties() const {
    const QXVantelManager& session = QXVantelManager::Instance();
    UserInfoManager& user = UserInfoManager::Instance();
    // These can change as the player goes on, such as the level; the setOnce group below describes
    // how the player began.
    const ABTestClient::Properties set{
        {"is_adremove", BoolText(user.Buffs().IsAdPassActivated())},
        {"is_tester", BoolText(session.IsTester())},
        {"level", ToString(user.Character().GetUserLevel())},
        {"operating_system_code", OPERATING_SYSTEM_CODE},
    };
    const ABTestClient::Properties setOnce{
        {"start_client_version", session.StartClientVersion().ToString()},
        {"countryCode", UNKNOWN_COUNTRY_CODE},
        {"create_date", CreateDate()},
    };
    ZovuriInstance->UpdateUserProperties(set, setOnce);
}

// The day alone, as eight digits: 5 March 2024 gives 20240305.
std::string VantelZovuriManager::CreateDate() {
    return QXVantelManager::Instance().CharacterCreatedTime().ToString(CREATE_DATE_PATTERN);
}

Task<> VantelZovuriManager::SetVariation() {
    // Emplacing on the optional replaces an earlier dictionary, so a second run does not mix old
    // letters with new.
    ABTestVariationDic.emplace();
    const vantel::ResponseGetVariation answer =
        co_await QXVantelManager::Instance().Of<ABTestCalls>().AsyncGetVariation();
    if (answer.successCode == 0) {
        // The backend's letters go in before the loop below, because DecideExperiment leaves alone
        // what is already held.
        TakeServerVariations(answer.list);
    }

    for (const vantel::ABTestData& row : SharedData().abTestData) {
        // Each experiment is awaited before the next begins, so the posts go out in table order
        // and the dictionary has one writer at a time.
        co_await DecideExperiment(row);
    }
}

void VantelZovuriManager::TakeServerVariations(const std::vector<vantel::ExperimentDto>& list) {
    for (const vantel::ExperimentDto& experiment : list) {
        // If the list names an experiment twice, the first entry stays.
        ABTestVariationDic->try_emplace(experiment.experimentKey, LetterOf(experiment.variation));
    }
}

// The row is taken by value: the coroutine reads it again after a co_await, and its own copy stays
// valid whatever happens to the caller's.
Task<> VantelZovuriManager::DecideExperiment(vantel::ABTestData row) {
    using enum vantel::ABTestState;
    ABTestCalls& calls = QXVantelManager::Instance().Of<ABTestCalls>();
    const bool isHeld = ABTestVariationDic->contains(row.experimentKey);

    VariationKey result = TableVariation(row);
    // Only a running experiment without a backend letter is decided and posted. All others go
    // straight to the last line.
    if (row.testState == OnGoing && !isHeld) {
        if (MeetsConditions(row)) {
            const ABTestClient::Decision decision = ZovuriInstance->Decide(row.experimentKey);
            // The client's letter passes through LetterOf, so an unknown one is both posted and
            // stored as A.
            result = LetterOf(decision.variation);
            co_await calls.AsyncPostSetVariation(row.experimentKey, ToString(result), decision.reason);
        } else if (!row.isWaitUntilCondition) {
            // The conditions fail and the row does not wait, so the default letter is posted. It
            // equals result, because a running experiment's table letter is its default. A row
            // that waits posts nothing, and so can still be decided in a later run.
            co_await calls.AsyncPostSetVariation(row.experimentKey, ToString(row.defaultKey),
                                                 STATIC_DATA_REASON);
        }
    }
    // A held letter is kept: with B from the backend and A from the table, B stays.
    ABTestVariationDic->try_emplace(row.experimentKey, result);
}

// Every condition has to hold, and the first that fails ends the test. Bounds and lists left open
// in the row let everyone through, so a row with none of them filled in rests on the version check
// alone.
bool VantelZovuriManager::MeetsConditions(const vantel::ABTestData& row) const {
    const QXVantelManager& session = QXVantelManager::Instance();
    UserInfoManager& user = UserInfoManager::Instance();
    const auto stage =
        static_cast<double>(user.Achievements().GetAchievementValue(AchievementType::MAX_STAGE_LEVEL));

    return ClientVersion::IsCurrentWithin(row.minVersion, row.maxVersion) &&
           IsAnyOrListed(row.startClientVersions, session.StartClientVersion().ToString()) &&
           IsAnyOrListed(row.targetServerIds, session.CharacterServer()) &&
           IsWithin(user.Character().GetUserLevel(), row.minUserLevel, row.maxUserLevel) &&
           IsWithin(stage, row.minStage, row.maxStage) &&
           IsAnyOrListed(row.targetLanguages, session.StartLanguage()) &&
           IsWithin(MinutesSince(session.CharacterCreatedTime()), row.minUserCreatedMinutes,
                    row.maxUserCreatedMinutes) &&
           IsWithin(MinutesSince(session.ServerCreatedTimeKST()), row.minServerCreatedMinutes,
                    row.maxServerCreatedMinutes);
}

VantelZovuriManager::VariationKey VantelZovuriManager::GetVariationKeyById(int abTestId) const {
    // Before any letters are stored, and for an experiment that is not among them, the answer is
    // the first letter, so callers always get one they can play.
    if (!ABTestVariationDic) {
        return VariationKey::A;
    }
    const auto found = ABTestVariationDic->find(abTestId);
    return found == ABTestVariationDic->end() ? VariationKey::A : found->second;
}

// Uses the client without a test, so callers must have passed CanTrack first.
void VantelZovuriManager::Track(std::string key, double value, ABTestClient::Properties properties) const {
    ZovuriInstance->Track({.key = std::move(key), .value = value, .properties = std::move(properties)});
}

void VantelZovuriManager::LoginEvent(DateTime pCharacterCreatedTime) {
    // The days keep their fraction, so a character one hour past the limit no longer counts.
    if (CanTrack() &&
        (TimeManager::ServerTimeKstNow() - pCharacterCreatedTime).TotalDays() <= LOGIN_EVENT_DAYS) {
        Track("login", 0, {});
    }
}

void VantelZovuriManager::PurchaseIAPEvent(const std::string& product_id) {
    if (!CanTrack()) {
        return;
    }
    const double price = GetKrwPrice(product_id);
    // The cast drops the started day: 2.9 days after creation is sent as 2.
    const auto days = static_cast<int64_t>(
        (TimeManager::ServerTimeKstNow() - QXVantelManager::Instance().CharacterCreatedTime()).TotalDays());
    // The event's value keeps the price in full, while the text property drops any fraction:
    // 1100.5 goes out as "1100".
    Track("purchase_iap", price,
          {{"product_id", product_id},
           {"price", ToString(static_cast<int>(price))},
           {"purchase_datediff", ToString(days)}});
}

void VantelZovuriManager::TreatmentExposureEvent(int experimenyKey, const std::string& value) {
    TrackExposure(experimenyKey, value, {});
}

void VantelZovuriManager::TreatmentExposureEventbyTutorial(int tutorialIdx) {
    // The key ends in a blank, as the service has always been told.
    TrackExposure(TUTORIAL_EXPERIMENT_KEY, TUTORIAL_EXPOSURE, {{"tutorial_index ", ToString(tutorialIdx)}});
}

// Reports that the player met an experiment, once for each pair of experiment and value. The
// account rules remember the pairs, so the same experiment with another value is reported again.
void VantelZovuriManager::TrackExposure(int experimentKey, const std::string& value,
                                        ABTestClient::Properties extra) {
    AccountRules& account = UserInfoManager::Instance().Account();
    // CanTrack comes first, because the dictionary in the next test does not exist before Init has
    // stored letters.
    if (!CanTrack() || !ABTestVariationDic->contains(experimentKey) ||
        account.GetZovuriEvent(experimentKey, value)) {
        return;
    }

    ABTestClient::Properties properties{{"experiment_key", ToString(experimentKey)},
                                        {"exposure_type", value}};
    for (const auto& [key, text] : extra) {
        // Set lets an extra property replace one of the two above if it has the same key.
        properties.Set(key, text);
    }
    Track("treatment_exposure", 0, std::move(properties));
    // Marked after the event is handed over, so a call that was turned away above can still report
    // later.
    account.SetZovuri(experimentKey, value);
}

void VantelZovuriManager::PostEvent(const std::string& eventKey, const ABTestClient::Properties& properties) {
    if (!CanTrack()) {
        return;
    }
    ABTestClient::Properties all{{"create_date", CreateDate()}};
    for (const auto& [key, value] : properties) {
        // TryAdd keeps the create_date set above, even if the caller passes one of its own.
        all.TryAdd(key, value);
    }
    Track(eventKey, 0, std::move(all));
}

// One setting is shared by all callers and made on the first call.
ZovuriSetting& ZovuriSetting::Get() {
    static Resettable<ZovuriSetting> setting;
    return *setting;
}

// The first entry for the experiment wins. Without one the answer is Undefined and not A, so a
// caller can tell an unset experiment from one set to the first letter.
vantel::ABTestVariationKey ZovuriSetting::GetZovuri(int experimentKey) const {
    for (const ZovuriEntry& entry : serializedZovuriSettings) {
        if (entry.experimentKey == experimentKey) {
            return entry.variationKey;
        }
    }
    return vantel::ABTestVariationKey::Undefined;
}

}  // namespace ember
