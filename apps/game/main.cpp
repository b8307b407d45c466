#include <chrono>
#include <cstdio>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include "ErrorBox.h"
#include "GameLog.h"
#include "GameOptions.h"
#include "GameStore.h"
#include "ScriptedPlay.h"
#include "SessionRecorder.h"
#include "SessionReplay.h"
#include "WindowFrontEnd.h"
#include "core/SaveFailureNotice.h"
#include "platform/adsdk/AdNetwork.h"
#include "platform/adsdk/AdNetworkConfig.h"
#include "platform/adsdk/SimulatedAdNetwork.h"
#include "platform/app/Assets.h"
#include "platform/app/Config.h"
#include "platform/app/DataDirectory.h"
#include "platform/app/DataDirectoryLock.h"
#include "platform/engine/Application.h"
#include "platform/engine/CalendarClock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SteadyClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualClock.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/SqliteStorage.h"
#include "platform/rewardvideo/Advertisement.h"
#include "platform/rewardvideo/SimulatedNetwork.h"
#include "platform/rng/Streams.h"
#include "platform/timing/ManualClock.h"
#include "platform/timing/RunClock.h"
#include "scenes/GameScenes.h"
#include "scenes/content/AdsContent.h"
#include "scenes/content/ContentCheck.h"

namespace {

// On a virtual clock the simulated services keep the game's time: an ad's latency and play time,
// the store's answers and a web request's are game seconds, as a player would live them, however
// fast the run goes. The game loop moves the clock to the game's time before each frame.
std::shared_ptr<timing::ManualClock> InstallServicesOnGameTime(bool lockstep) {
    auto clock = std::make_shared<timing::ManualClock>(lockstep);
    timing::RunClock::Install(clock);
    adsdk::AdNetwork::Install(std::make_shared<adsdk::SimulatedAdNetwork>(
        adsdk::AdNetworkConfig::FromFile(app::Assets::Path("content/ad_network.json")), clock));
    const scenes::AdsContent ads = scenes::AdsContent::Load(scenes::AdsContent::DefaultFile());
    rewardvideo::Advertisement::Install(std::make_shared<rewardvideo::SimulatedNetwork>(ads.video, clock));
    return clock;
}

// An error that stops the game: on standard error, and in a message box for a player at the
// window, who may have started the game from a launcher and see no terminal. Returns the status.
int Stop(const GameOptions& options, const std::string& message) {
    std::cerr << "brimvale-drive: " << message << "\n";
    if (options.PlayerAtWindow()) ErrorBox::Show(message);
    return 1;
}

// Runs the frame loop until the options' time or frame budget is spent or the game quits. Each
// frame's step is stepOf(frame), 1/60 s unless a replay says otherwise; beforeFrame hears it.
long RunGame(engine::Engine& engine, const GameOptions& options, const std::function<double(long)>& stepOf,
             const std::function<void(double)>& beforeFrame) {
    long frames = 0;
    auto budgetLeft = [&] {
        if (engine::Application::quitRequested()) return false;
        if (options.frames) return frames < *options.frames;
        return engine::Time::timeAsDouble() + 1e-9 < options.seconds;
    };
    auto next = std::chrono::steady_clock::now();
    while (budgetLeft()) {
        const double frameStep = stepOf(frames + 1);
        if (engine::VirtualClock* vc = engine.virtualClock()) {
            vc->Advance(frameStep);
            beforeFrame(frameStep);
        } else {
            next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(frameStep));
            std::this_thread::sleep_until(next);
        }
        engine.Frame();
        ++frames;
    }
    return frames;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "brimvale-drive: " << error << "\n\n" << GameOptions::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << GameOptions::Usage();
        return 0;
    }
    if (options->version) {
        std::cout << "brimvale-drive " << BRIMVALE_VERSION << "\n";
        return 0;
    }
    // From here on `window` says what this run is.
    options->window = options->WantsWindow(WindowFrontEnd::DisplayAvailable());
    options->headless = !options->window;
    if (options->window && !WindowFrontEnd::DisplayAvailable()) {
        std::cerr << "brimvale-drive: " << WindowFrontEnd::kNoDisplay << "\n";
        return 1;
    }
    std::unique_ptr<SessionReplay> replayed;
    try {
        if (!options->replay.empty()) replayed = std::make_unique<SessionReplay>(options->replay);
    } catch (const std::exception& e) {
        std::cerr << "brimvale-drive: the recording is refused: " << e.what() << "\n";
        return 1;
    }
    if (replayed) {
        options->seed = replayed->recording().seed;
        options->date = replayed->recording().calendarStart;
        options->frames = replayed->recording().frames();
    } else if (!options->record.empty()) {
        // A recorded session plays as a seeded one, on a calendar of its own (from today unless
        // asked otherwise), so it plays again.
        if (!options->CalendarStart())
            options->date = std::chrono::floor<std::chrono::seconds>(engine::CalendarClock::SystemNow());
        if (!options->seed) options->seed = rng::Streams::ChooseSeed();
    }

    // Before anything touches saved data: the game does not start on broken content.
    if (const auto fault = scenes::ContentCheck::FirstFault(scenes::ContentCheck::DefaultDir()))
        return Stop(*options, "broken content: " + *fault);

    ScriptedPlay scripted;
    if (!scripted.Load(*options)) return 1;

    std::filesystem::path dataDir, logDir;
    // Held until the process ends: one game at a time on one data directory.
    std::unique_ptr<app::DataDirectoryLock> dataLock;
    std::shared_ptr<prefs::SqliteStorage> storage;
    try {
        dataDir = app::DataDirectory::Ensure(options->dataDir);
        // Where a desktop keeps logs, unless the run named its data directory (tests read them there).
        logDir = app::DataDirectory::LogDirectory(options->dataDir);
        dataLock = std::make_unique<app::DataDirectoryLock>(dataDir);
        if (replayed) replayed->PrepareDataDir(dataDir);
        app::Config::Load(dataDir);   // the player's settings.json in the data directory overrides ours
        GameStore::LatencySeconds();  // a simulation setting the game cannot run with stops it here
        storage = std::make_shared<prefs::SqliteStorage>(dataDir / "prefs.sqlite3");
        if (replayed) replayed->WritePrefs(*storage);
    } catch (const std::exception& e) {
        return Stop(*options, e.what());
    }
    prefs::PlayerPrefs::Install(storage);
    const std::uint64_t seed = options->seed ? *options->seed : rng::Streams::ChooseSeed();
    GameLog log(logDir, std::string("Brimvale Drive ") + BRIMVALE_VERSION + ", seed " + std::to_string(seed));
    rng::Streams::SetRunSeed(seed);
    engine::Debug::Log("seed " + std::to_string(seed));

    std::shared_ptr<engine::Clock> clock;
    if (options->realtime)
        clock = std::make_shared<engine::SteadyClock>();
    else
        clock = std::make_shared<engine::VirtualClock>();
    std::shared_ptr<timing::ManualClock> services;
    if (!options->realtime) services = InstallServicesOnGameTime(options->Lockstep());
    // The connectivity watch asks the machine; a lockstep run must not play differently offline.
    if (options->Lockstep())
        engine::Application::OverrideInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    // A player in the window closes a full-screen ad, as on a phone. Headless, with the scripted
    // player or for a picture nobody would, so there an ad closes itself once it has played.
    const bool adsCloseThemselves = replayed ? replayed->recording().adsCloseThemselves : !options->PlayerAtWindow();
    if (!adsCloseThemselves)
        if (auto ads = std::dynamic_pointer_cast<adsdk::SimulatedAdNetwork>(adsdk::AdNetwork::Current()))
            ads->SetAutoClose(false);
    std::unique_ptr<SessionRecorder> recorder;
    try {
        if (!options->record.empty())
            recorder = std::make_unique<SessionRecorder>(
                options->record,
                SessionRecorder::StartOf(seed, *options->CalendarStart(), adsCloseThemselves, *storage, dataDir));
    } catch (const std::exception& e) {
        std::cerr << "brimvale-drive: " << e.what() << "\n";
        return 1;
    }
    auto started = std::chrono::steady_clock::now();
    long frames = 0;
    double gameSeconds = 0.0;
    // The desktop build: the store's restore is an iOS and macOS service.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    {
        // A seeded run's purchases are stamped on its calendar, so they repeat with it.
        GameStore store(dataDir, options->seed ? options->CalendarStart() : std::nullopt);
        engine::Engine engine(engine::Engine::Options{.clock = clock, .lockstep = options->Lockstep()});
        // A headless player crosses days in minutes: its calendar moves with game time.
        if (const auto start = options->CalendarStart())
            engine::CalendarClock::UseGameCalendar(*start);
        else if (options->autoplay)
            engine::CalendarClock::UseGameCalendar();
        SaveFailureNotice::Create();
        scenes::GameScenes::Register(scripted.Start(*options));
        engine::SceneManager::LoadScene(0);
        if (recorder) recorder->Attach();
        if (replayed) replayed->Attach();
        const auto beforeFrame = [&](double step) {
            if (services) services->AdvanceTo(engine::Time::timeAsDouble());
            if (recorder) recorder->BeforeFrame(step);
        };
        const auto stepOf = [&](long frame) { return replayed ? replayed->BeforeFrame(frame) : 1.0 / 60.0; };
        try {
            frames = options->window ? WindowFrontEnd::Run(engine, *options, beforeFrame, scripted.device())
                                     : RunGame(engine, *options, stepOf, beforeFrame);
            if (recorder) recorder->Finish();
        } catch (const std::exception& e) {
            engine.Shutdown();
            return Stop(*options, e.what());
        }
        gameSeconds = engine::Time::timeAsDouble();
        engine.Shutdown();
    }
    prefs::PlayerPrefs::Save();

    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    double game = gameSeconds;
    std::fprintf(stderr, "brimvale-drive: %ld frames, %.1f s of game time in %.2f s of real time (%.0fx)\n", frames,
                 game, real, real > 0 ? game / real : 0.0);
    // Saving retried every write that had failed; what is still unsaved is lost.
    if (const std::size_t lost = storage->UnsavedCount(); lost > 0)
        return Stop(*options, std::to_string(lost) + " saved values could not be written to " +
                                  storage->File().string() + " (" + storage->UnsavedReason() +
                                  "); this session's progress in them is lost");
    return scripted.ExitStatus(*options);
}
