#include "tools/drive/Commands.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "backend/LocalBackend.h"
#include "backend/common/Currencies.h"
#include "backend/common/Progress.h"
#include "backend/routes/Accounts.h"
#include "backend/routes/DemonTown.h"
#include "backend/routes/Orbs.h"
#include "backend/routes/Souls.h"
#include "core/resources/ResourceManager.h"
#include "core/texts/LocalizationReader.h"
#include "engine/async/MainThread.h"
#include "engine/base/Strings.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/graphics/Screen.h"
#include "engine/json/Json.h"
#include "engine/json/JsonValue.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/VirtualDevice.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Input.h"
#include "engine/widgets/PressableWhileLocked.h"
#include "engine/widgets/TextInput.h"
#include "player/UserInfoManager.h"
#include "player/models/orbs/Orb.h"
#include "player/rules/account/AccountRules.h"
#include "player/rules/cloud_save/CloudSaveRules.h"
#include "player/rules/flags/FlagRules.h"
#include "player/rules/items/ItemRules.h"
#include "player/rules/missions/AchievementRules.h"
#include "player/save/SaveCodec.h"
#include "screens/title/SceneLoader.h"
#include "sdk/cloud/ranking_events/RankingEventRecords.h"
#include "sdk/cloud/summon_events/SummonEventRecords.h"
#include "services/log/ServiceLog.h"
#include "session/QXVantelManager.h"
#include "session/ranking_events/RankingEventCalls.h"
#include "session/save/SaveNames.h"
#include "session/summon_events/SummonEventCalls.h"
#include "tables/ports/SharedData.h"
#include "tables/shared/CurrencyRows.h"
#include "tables/shared/RankingEventRows.h"
#include "tables/shared/SharedStaticDataWrapper.h"
#include "tools/drive/Census.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/NodeQuery.h"
#include "tools/drive/Reach.h"
#include "tools/drive/ScreenReport.h"
#include "tools/drive/ScriptLine.h"
#include "ui/panels/UICanvas.h"
#include "ui/panels/UIPanelStackManager.h"

namespace ember {
namespace {

using EventType = DisplayEvent::Type;

constexpr double DEFAULT_PATIENCE_SECONDS = 30;
constexpr double ENTER_PATIENCE_SECONDS = 180;
constexpr double UPLOAD_PATIENCE_SECONDS = 60;
constexpr std::string_view MAIN_SCENE = "MainScene";

/// Above every canvas of the game's own.
constexpr int SHOWN_SORT_ORDER = 1'000'000;

/// A finger that drags takes this many frames to get there, as a slow swipe does.
constexpr int DRAG_MOVES = 8;

/// Longer than any of the game's buttons waits before it takes a press for a hold (0.6 s).
constexpr double HOLD_SECONDS = 1;

/// Whether the input lock keeps a press from the node; a stand-in for an outside service's window takes it.
bool IsLockedAgainst(Node* node) {
    return Input::IsLocked() && PressTaker(node) && !node->GetComponentInParent<PressableWhileLocked>();
}

/// The first of the nodes that a finger can reach, and the point at which it reaches it.
std::pair<Ref<Node>, Vector2> ReachOneOf(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        const std::optional<Vector2> point = ReachablePoint(*node);
        if (!point) {
            continue;
        }
        if (IsLockedAgainst(node)) {
            throw DriveError("input is locked");
        }
        return {node, *point};
    }
    throw DriveError(WhyUnreachable(*nodes.front()));
}

/// Taps the first of the nodes that a finger can reach, and gives that one.
Ref<Node> TapOneOf(Driver& driver, const std::vector<Node*>& nodes) {
    const auto [tapped, point] = ReachOneOf(nodes);
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(point)});
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(point)});
    return tapped;
}

void Wait(Driver& driver, ScriptLine& line) {
    driver.Wait(line.Number());
}

void Until(Driver& driver, ScriptLine& line) {
    const std::string query = line.Word();
    const double seconds = line.IsAtEnd() ? DEFAULT_PATIENCE_SECONDS : line.Number();
    if (!driver.WaitUntil([&] { return !FindNodes(query).empty(); }, seconds)) {
        throw DriveError(fmt::format("{} did not appear within {} seconds", query, seconds));
    }
}

/// For a screen that must leave, as a fight's view once its result is confirmed.
void Gone(Driver& driver, ScriptLine& line) {
    const std::string query = line.Word();
    const double seconds = line.IsAtEnd() ? DEFAULT_PATIENCE_SECONDS : line.Number();
    if (!driver.WaitUntil([&] { return FindNodes(query).empty(); }, seconds)) {
        throw DriveError(fmt::format("{} was still there after {} seconds", query, seconds));
    }
}

/// Whether a finger could tap one of the nodes now.
bool IsReachable(const std::vector<Node*>& nodes) {
    return std::ranges::any_of(nodes,
                               [](Node* node) { return ReachablePoint(*node) && !IsLockedAgainst(node); });
}

void Reach(Driver& driver, ScriptLine& line) {
    const std::string query = line.Word();
    const double seconds = line.IsAtEnd() ? DEFAULT_PATIENCE_SECONDS : line.Number();
    if (!driver.WaitUntil([&] { return IsReachable(FindNodes(query)); }, seconds)) {
        throw DriveError(fmt::format("{} could not be tapped within {} seconds", query, seconds));
    }
}

void Tap(Driver& driver, ScriptLine& line) {
    TapOneOf(driver, RequireNodes(line.Rest()));
}

/// Presses the node, moves the finger by so much in canvas units over a few frames, and lifts it there.
void Drag(Driver& driver, ScriptLine& line) {
    const std::string query = line.Word();
    const auto dx = static_cast<float>(line.SignedNumber());
    const auto dy = static_cast<float>(line.SignedNumber());
    const Vector2 distance{dx, dy};

    const Vector2 start = ReachOneOf(RequireNodes(query)).second;
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(start)});
    for (int move = 1; move <= DRAG_MOVES; ++move) {
        const float share = static_cast<float>(move) / DRAG_MOVES;
        driver.Send({EventType::PointerMove, Screen::CanvasToScreen(start + distance * share)});
    }
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(start + distance)});
}

/// Presses the node and lifts the finger there after the seconds, so long that a button held takes it for a
/// hold.
void Hold(Driver& driver, ScriptLine& line) {
    const std::string query = line.Word();
    const double seconds = line.IsAtEnd() ? HOLD_SECONDS : line.Number();

    const Vector2 point = ReachOneOf(RequireNodes(query)).second;
    driver.Send({EventType::PointerDown, Screen::CanvasToScreen(point)});
    driver.Wait(seconds);
    driver.Send({EventType::PointerUp, Screen::CanvasToScreen(point)});
}

/// Turns the wheel over the node: a positive number of notches away from the player, towards the top.
void Scroll(Driver& driver, ScriptLine& line) {
    const std::string query = line.Word();
    const auto notches = static_cast<float>(line.SignedNumber());

    const Vector2 point = ReachOneOf(RequireNodes(query)).second;
    driver.Send({.type = EventType::Wheel, .position = Screen::CanvasToScreen(point), .wheel = {0, notches}});
}

/// Takes the field's text back as a player would, from its end; no more presses than it has bytes. An empty
/// field gets no key, so that the frames of a script that types into one stay as they were.
void EmptyField(Driver& driver, const TextInput& field) {
    if (field.GetText().empty()) {
        return;
    }
    driver.Send({.type = EventType::KeyDown, .key = DisplayEvent::Key::End});
    for (size_t presses = field.GetText().size(); presses > 0 && !field.GetText().empty(); --presses) {
        driver.Send({.type = EventType::KeyDown, .key = DisplayEvent::Key::Backspace});
    }
}

void Type(Driver& driver, ScriptLine& line) {
    const std::string query = line.Word();
    const std::string text = line.Rest();

    const Ref<Node> node = TapOneOf(driver, RequireNodes(query));
    const TextInput* field = node ? node->GetComponentInParent<TextInput>() : nullptr;
    if (!field || !field->IsFocused()) {
        throw DriveError(query + " does not take typing");
    }
    EmptyField(driver, *field);
    driver.Send({.type = EventType::TextTyped, .text = text});
}

void Back(Driver& driver, ScriptLine&) {
    driver.Send({.type = EventType::KeyDown, .key = DisplayEvent::Key::Back});
}

void Expect(Driver&, ScriptLine& line) {
    const std::string query = line.Word();
    const ScriptText expected(line.Rest());

    std::vector<std::string> readings;
    for (Node* node : RequireNodes(query)) {
        std::ranges::transform(VisibleSubtree(*node), std::back_inserter(readings),
                               [](const Node* part) { return WordsOf(*part); });
    }
    std::erase(readings, "");

    const auto isMeant = [&expected](const std::string& words) { return expected.Matches(words); };
    const bool isMet = expected.IsEmpty() ? readings.empty() : std::ranges::any_of(readings, isMeant);
    if (!isMet) {
        throw DriveError(
            fmt::format("{} reads \"{}\", not \"{}\"", query, Join("\", \"", readings), expected.Words()));
    }
}

void ThrowIfUntidy(const std::vector<std::string>& faults) {
    if (!faults.empty()) {
        throw DriveError(Join("; ", faults));
    }
}

void Shot(Driver& driver, ScriptLine& line) {
    const std::string path = line.Rest();
    ImageCodec::SavePng(Screen::Capture(), path);
    const std::vector<std::string> faults = FindLayoutFaults();
    for (const std::string& fault : faults) {
        std::cout << path << ": " << fault << std::endl;
    }
    if (driver.TidiesShots()) {
        ThrowIfUntidy(faults);
    }
}

void Tidy(Driver&, ScriptLine&) {
    ThrowIfUntidy(FindLayoutFaults());
}

void Tree(Driver&, ScriptLine& line) {
    Files::Write(std::filesystem::absolute(line.Rest()), DescribeTree(), {.durable = false});
}

void LoadTexts(Driver& driver) {
    if (!LocalizationReader::IsLoadDone()) {
        const Task<> loading = LocalizationReader::LocalizationSheetLoad();
        driver.WaitUntil([&] { return loading.IsDone(); }, DEFAULT_PATIENCE_SECONDS);
    }
}

/// Gives a scene what a panel needs, if it has none of its own.
void ProvidePanelStack() {
    if (!ResourceManager::IsState()) {
        Templates::Instantiate("CoreManagers");
    }
    if (!UIPanelStackManager::IsState()) {
        Templates::Instantiate("UIManagers");
    }
    if (!UICanvas::IsState()) {
        Templates::Instantiate<Canvas>("UICanvas")->SetSortOrder(SHOWN_SORT_ORDER);
    }
}

void Open(Driver& driver, ScriptLine& line) {
    LoadTexts(driver);
    ProvidePanelStack();

    const std::string className = line.Rest();
    UIManagedPanel* panel = UIManagedPanel::Get(className);
    if (!panel) {
        throw DriveError("there is no panel " + className);
    }
    if (panel->ClassName() != className) {
        throw DriveError("the panel asked for as " + className + " is a " + panel->ClassName());
    }
    UIPanelStackManager::Instance().PushPanel(panel);
    driver.Step();
}

void Show(Driver& driver, ScriptLine& line) {
    LoadTexts(driver);

    Canvas* canvas = Node::Create("Shown")->AddComponent<Canvas>();
    canvas->SetSortOrder(SHOWN_SORT_ORDER);
    Templates::Instantiate(line.Rest(), &canvas->GetNode(), Spawn::ACTIVE);
    driver.Step();
}

void Away(Driver& driver, ScriptLine& line) {
    driver.Jump(TimeSpan::FromMinutes(line.Number()));
}

/// One save record a line, under its path in the cloud copy, so that two states compare line by line and
/// `load` takes the file back as it takes the saves of the tests.
std::string DescribeSaveRecords(const PlayerRecords& records) {
    std::vector<std::string> lines;
    for (const LocalSaveDataType type : SaveNames::AllTypes()) {
        lines.push_back(fmt::format("  \"{}\": {}", SaveNames::GetDatabaseDataPath(type),
                                    SaveCodec::Write(records, type)));
    }
    return "{\n" + Join(",\n", lines) + "\n}\n";
}

void State(Driver&, ScriptLine& line) {
    const UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        throw DriveError("there is no player in this scene");
    }
    Files::Write(std::filesystem::absolute(line.Rest()), DescribeSaveRecords(user->Records()),
                 {.durable = false});
}

/// A save put in place is the player's own progress restored, so the server believes its stage at once
/// rather than as fast as fights could have reached it.
void VouchForStage(const Driver& driver, int64_t stage) {
    backend::LocalBackend* local = driver.Backend();
    if (!local) {
        return;
    }
    const int characterId = QXVantelManager::Instance().CharacterId();
    local->Operate([characterId, stage](backend::Context& context) {
        backend::Progress::Vouch(context, characterId, stage);
    });
}

/// A save in place of the player's stands for the history that gave it its currencies, so the local backend
/// counts what the save holds of those that it counts. Another backend counts only what it saw.
void CountLoadedCurrencies(Driver& driver, UserInfoManager& user) {
    backend::LocalBackend* local = driver.Backend();
    const QXVantelManager* session = QXVantelManager::Find();
    if (!local || !session) {
        return;
    }
    std::vector<std::pair<int, int64_t>> balances;
    for (const vantel::CurrencyData& currency : SharedData().currencyData) {
        if (currency.isSync) {
            balances.emplace_back(currency.key, user.Items().GetItemCount(currency.key, true).ToInt64());
        }
    }
    const int characterId = session->CharacterId();
    local->Operate([&](backend::Context& context) {
        for (const auto& [key, amount] : balances) {
            backend::Currencies::Set(context, characterId, key, amount);
        }
    });
}

/// The answer of a request that the game sends, once it has come. The answer is taken before the next frame
/// where it can be, so that asking leaves the game's play, and the draws that follow it, as they were.
template <class Reply>
Reply Awaited(Driver& driver, Task<Reply> request, std::string_view what) {
    MainThread::Settle();
    if (!driver.WaitUntil([&request] { return request.IsDone(); }, UPLOAD_PATIENCE_SECONDS)) {
        throw DriveError(fmt::format("{} did not come", what));
    }
    return request.Result();
}

/// A save in place of the player's also stands for a player who has played until now, and so has had the
/// news of the events that run now: only an event that starts later is announced to it.
void CountRunningEventsAnnounced(Driver& driver, UserInfoManager& user) {
    QXVantelManager& session = QXVantelManager::Instance();
    const vantel::ResponseGetSummonEvent summons =
        Awaited(driver, session.Of<SummonEventCalls>().AsyncGetSummonEvent(), "the list of summon events");
    const auto rotations = static_cast<int>(SharedData().rankingEventRotationData.size());
    const vantel::ResponseGetPlayAbleRankingEvent rankings =
        Awaited(driver, session.Of<RankingEventCalls>().AsyncGetPlayAbleRankingEvent(0, rotations),
                "the list of ranking events");
    for (const vantel::ActiveSummonEventDto& event : summons.activeEvents) {
        user.Flags().AddIsShowSummonEventOpenPopupList(event.id);
    }
    for (const vantel::RankingEventDto& event : rankings.eventList) {
        user.Flags().AddIsShowRankingEventOpenPopupList(event.id);
    }
}

/// Puts the records of a save, as the tests keep them by their database paths, in place of the player's,
/// waits until they have been uploaded, and starts again. The account stays this player's.
void Load(Driver& driver, ScriptLine& line) {
    UserInfoManager* user = UserInfoManager::Find();
    if (!user) {
        throw DriveError("there is no player in this scene");
    }
    const std::string authKey = user->Account().GetUserAuthKey();
    const bool isCharacterOff = user->Account().GetCharacterOff();
    const std::string name(line.Rest());
    const std::optional<std::string> file = Files::ReadIfExists(std::filesystem::absolute(name).string());
    const auto save = Json::Parse<JsonObject>(file ? *file : Assets::Read(name));
    for (const auto& [path, record] : save) {
        if (!user->DatabaseTool_LoadUserDataAllFromJson(path, Json::Write(record))) {
            throw DriveError(fmt::format("the record \"{}\" could not be read", path));
        }
    }
    user->Account().SetUserAuthKey(authKey);
    user->Account().SetCharacterOff(isCharacterOff);
    VouchForStage(driver, user->Achievements().GetAchievementValue(AchievementType::MAX_STAGE_LEVEL));
    CountLoadedCurrencies(driver, *user);
    CountRunningEventsAnnounced(driver, *user);
    Task<bool> upload = user->CloudSave().SaveDataAllToServer();
    if (!driver.WaitUntil([&upload] { return upload.IsDone(); }, UPLOAD_PATIENCE_SECONDS) ||
        !upload.Result()) {
        throw DriveError("the save was not uploaded");
    }
    // The game takes its records in only at its start, before any screen has read them: it starts again, so
    // that no screen goes on showing the records it replaced.
    const bool wasInMainScene = Scenes::ActiveName() == MAIN_SCENE;
    driver.Restart();
    if (wasInMainScene) {
        EnterMainScene(driver);
    }
}

/// Adds to what the player holds of an item, and to what the local backend counts of it, as the game's own
/// gains would.
void Give(Driver& driver, ScriptLine& line) {
    UserInfoManager* user = UserInfoManager::Find();
    const QXVantelManager* session = QXVantelManager::Find();
    if (!user || !session) {
        throw DriveError("there is no player in this scene");
    }
    const auto itemId = static_cast<int>(line.Number());
    const auto amount = static_cast<int64_t>(line.Number());
    user->Items().AddItemCount(itemId, Decimal(amount), LogSourceType::none);
    if (backend::LocalBackend* local = driver.Backend()) {
        const int characterId = session->CharacterId();
        local->Operate([&](backend::Context& context) {
            // What a town building makes is held in its stock, where the town spends it from.
            if (backend::DemonTown::IsStockCurrency(context, itemId)) {
                backend::DemonTown::AddToStock(context, characterId, itemId, static_cast<int>(amount));
                return;
            }
            backend::Currencies::Add(context, characterId, itemId, amount);
        });
    }
}

/// Gives the player copies of a soul on the local backend, which holds the souls.
void GiveSoul(Driver& driver, ScriptLine& line) {
    const QXVantelManager* session = QXVantelManager::Find();
    backend::LocalBackend* local = driver.Backend();
    if (!session || !local) {
        throw DriveError("there is no player on a local backend in this scene");
    }
    const auto soulId = static_cast<int>(line.Number());
    const auto count = static_cast<int>(line.Number());
    const int characterId = session->CharacterId();
    local->Operate(
        [&](backend::Context& context) { backend::Souls::Grant(context, characterId, soulId, count); });
}

/// Gives the player a new orb of that row on the local backend, which holds the orbs, and has the game read
/// its orbs again, as it does after a reward.
void GiveOrb(Driver& driver, ScriptLine& line) {
    const QXVantelManager* session = QXVantelManager::Find();
    backend::LocalBackend* local = driver.Backend();
    if (!session || !local) {
        throw DriveError("there is no player on a local backend in this scene");
    }
    const auto orbId = static_cast<int>(line.Number());
    const int characterId = session->CharacterId();
    local->Operate([&](backend::Context& context) { backend::Orbs::Grant(context, characterId, orbId); });
    Awaited(driver, Player::Orb::AsyncGetOrbList(), "the list of orbs");
}

void Quit(Driver& driver, ScriptLine&) {
    driver.Quit();
}

void Restart(Driver& driver, ScriptLine&) {
    driver.Restart();
}

void Enter(Driver& driver, ScriptLine&) {
    EnterMainScene(driver);
}

void PlayMonkey(Driver& driver, ScriptLine& line) {
    const int turns = static_cast<int>(line.Number());
    const MonkeyTally tally = Monkey(driver, driver.Seed()).Play(turns);
    std::cout << fmt::format(
        "monkey: {} taps, {} drags, {} back keys, {} turns with nothing in reach, {} controls\n", tally.taps,
        tally.drags, tally.backs, tally.idles, tally.controls);
}

/// Adds a line to the file, so that one file follows a long run.
void Stats(Driver&, ScriptLine& line) {
    std::ofstream file(std::filesystem::absolute(line.Rest()), std::ios::app);
    file << Census::Take().ToLine() << '\n';
    if (!file) {
        throw DriveError("could not write " + line.Rest());
    }
}

}  // namespace

void EnterMainScene(Driver& driver) {
    const bool hasEntered = driver.WaitUntil(
        [&driver] {
            if (Scenes::ActiveName() == MAIN_SCENE && !SceneLoader::Get()) {
                return true;
            }
            const std::vector<Node*> start = FindNodes("UITermsOfUsePopup/GameStartBtn");
            if (!start.empty() && !Input::IsLocked()) {
                TapOneOf(driver, start);
            }
            return false;
        },
        ENTER_PATIENCE_SECONDS);
    if (!hasEntered) {
        throw DriveError(
            fmt::format("the main scene did not come within {} seconds", ENTER_PATIENCE_SECONDS));
    }
}

namespace {

backend::LocalBackend& BackendOf(const Driver& driver) {
    backend::LocalBackend* local = driver.Backend();
    if (!local) {
        throw DriveError("the game does not run the local backend");
    }
    return *local;
}

/// What the operator announces, by the word that the script uses.
vantel::ServerState ServerStateNamed(const std::string& word) {
    static const std::pair<std::string_view, vantel::ServerState> STATES[] = {
        {"play", vantel::ServerState::Play},
        {"stop", vantel::ServerState::Stop},
        {"maintenance", vantel::ServerState::Maintenance},
        {"update", vantel::ServerState::ForceUpdate},
        {"offer-update", vantel::ServerState::NoticeUpdate},
    };
    for (const auto& [name, state] : STATES) {
        if (word == name) {
            return state;
        }
    }
    throw DriveError(fmt::format("there is no server state \"{}\"", word));
}

/// With a number of minutes, the state is announced from now until then.
void Server(Driver& driver, ScriptLine& line) {
    const vantel::ServerState state = ServerStateNamed(line.Word());
    const std::optional<double> minutes = line.IsAtEnd() ? std::nullopt : std::optional(line.Number());
    BackendOf(driver).Operate([state, minutes](backend::Context& context) {
        context.service.gameStatus = {.serverState = state};
        if (minutes) {
            context.service.gameStatus.startTime = context.now.ToString("o");
            context.service.gameStatus.endTime =
                (context.now + TimeSpan::FromMinutes(*minutes)).ToString("o");
        }
    });
}

bool OnOrOff(ScriptLine& line) {
    const std::string word = line.Word();
    if (word != "on" && word != "off") {
        throw DriveError(fmt::format("\"{}\" is neither on nor off", word));
    }
    return word == "on";
}

void Ban(Driver& driver, ScriptLine& line) {
    const bool isBanned = OnOrOff(line);
    BackendOf(driver).Operate([isBanned](backend::Context& context) {
        for (const int accountId : backend::Accounts::AllAccountIds(context)) {
            backend::Accounts::SetBanned(context, accountId, isBanned);
        }
    });
}

void Minimise(Driver& driver, ScriptLine& line) {
    Engine::SetPaused(OnOrOff(line));
    driver.Step();
}

void Logged(Driver&, ScriptLine& line) {
    const std::string expected = line.Rest();
    if (ServiceLog::ReadAll().find(expected) == std::string::npos) {
        throw DriveError(fmt::format("the outside services' log does not hold {}", expected));
    }
}

VirtualDevice& TheVirtualDevice() {
    auto* device = dynamic_cast<VirtualDevice*>(&Device::Current());
    if (!device) {
        throw DriveError("the device is not a virtual one");
    }
    return *device;
}

void Network(Driver& driver, ScriptLine& line) {
    TheVirtualDevice().isNetworkReachable = OnOrOff(line);
    driver.Step();
}

// The question itself is the game's prompt popup, which the script answers by taps.
void Prompt(Driver& driver, ScriptLine& line) {
    TheVirtualDevice().hasTrackingPrompt = OnOrOff(line);
    driver.Step();
}

void HoldAnswers(Driver& driver, ScriptLine& line) {
    driver.Answers().SetHolding(OnOrOff(line));
    driver.Step();
}

void AnswerHeld(Driver& driver, ScriptLine& line) {
    const std::string how = line.Word();
    AnswerGate& answers = driver.Answers();
    if (answers.Held().empty()) {
        throw DriveError("no request is held back");
    }
    if (how == "late") {
        answers.AnswerLate();
    } else if (how == "refused") {
        answers.AnswerRefused();
    } else {
        throw DriveError(fmt::format("answer takes late or refused, not \"{}\"", how));
    }
    driver.Step();
}

constexpr Command COMMANDS[] = {
    {"wait", "SECONDS", "Lets game time pass", Wait},
    {"until", "NODE [SECONDS]", "Waits until the node is visible", Until},
    {"reach", "NODE [SECONDS]", "Waits until a finger can tap the node", Reach},
    {"gone", "NODE [SECONDS]", "Waits until the node is no longer visible", Gone},
    {"tap", "NODE", "Presses and releases on the node", Tap},
    {"drag", "NODE DX DY", "Presses the node, moves the finger by so much and lifts it", Drag},
    {"scroll", "NODE STEPS", "Turns the wheel over the node, towards the top for more than 0", Scroll},
    {"hold", "NODE [SECONDS]", "Presses the node and lifts the finger after a second, or so many", Hold},
    {"type", "NODE TEXT", "Taps a text field, empties it and types into it", Type},
    {"back", "", "Presses the back key", Back},
    {"expect", "NODE TEXT", "Fails unless the node reads that", Expect},
    {"shot", "FILE.png", "Draws a frame, and lists faults in its layout", Shot},
    {"tidy", "", "Fails when the screen has a fault that shot lists", Tidy},
    {"tree", "FILE", "Writes the visible nodes with their rectangles and texts", Tree},
    {"show", "TEMPLATE", "Builds a template on top of the screen", Show},
    {"open", "CLASS", "Pushes a panel on the panel stack", Open},
    {"away", "MINUTES", "Makes the clock jump", Away},
    {"state", "FILE.json", "Writes every save record of the player, as load reads them", State},
    {"load", "SAVE.json", "Replaces the player's records with a save's, and uploads them", Load},
    {"give", "ITEM AMOUNT", "Adds to what the player holds, and to what the local backend counts", Give},
    {"soul", "SOUL COUNT", "Gives the player copies of a soul on the local backend", GiveSoul},
    {"orb", "ORB", "Gives the player a new orb of that row, on the local backend and in the game", GiveOrb},
    {"quit", "", "Takes the game's quit path", Quit},
    {"restart", "", "Quits and starts again in the same data folder", Restart},
    {"enter", "", "Goes through the title to the main scene", Enter},
    {"server", "STATE [MINUTES]", "Announces play, stop, maintenance, update or offer-update", Server},
    {"ban", "on|off", "Bans every account of the local backend, or lifts the ban", Ban},
    {"network", "on|off", "Gives the device a network, or takes it away", Network},
    {"prompt", "on|off", "Gives the device the tracking prompt, or takes it away", Prompt},
    {"minimise", "on|off",
     "Sends the game to the background, as minimising its window does, or brings it back", Minimise},
    {"logged", "TEXT", "Fails unless the outside services' log holds the text", Logged},
    {"hold-answers", "on|off", "Holds every request to the backend back until answer lets it go, or stops",
     HoldAnswers},
    {"answer", "late|refused", "Lets the held requests go on to the backend, or refuses them", AnswerHeld},
    {"monkey", "TURNS", "Taps, drags and presses back at random", PlayMonkey},
    {"stats", "FILE", "Adds a line of node, task and subscription counts and memory", Stats},
};

}  // namespace

const Command& FindCommand(std::string_view name) {
    const Command* found = std::ranges::find(COMMANDS, name, &Command::name);
    if (found == std::end(COMMANDS)) {
        throw DriveError(fmt::format("there is no command \"{}\"", name));
    }
    return *found;
}

void RunCommand(Driver& driver, std::string_view text) {
    ScriptLine line(text);
    FindCommand(line.Word()).run(driver, line);
}

std::string DescribeCommands() {
    std::string text = "Commands, one a line. NODE is Class/name or text=Label.\n";
    for (const Command& command : COMMANDS) {
        text += fmt::format("  {:<8}{:<21}{}\n", command.name, command.arguments, command.summary);
    }
    return text;
}

}  // namespace ember
