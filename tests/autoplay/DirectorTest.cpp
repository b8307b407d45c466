#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cxxabi.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "autoplay/Director.h"
#include "autoplay/Hand.h"
#include "autoplay/StoreAutoplay.h"
#include "core/PrefKeys.h"
#include "core/PrefsStore.h"
#include "driving/GameManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/VirtualClock.h"
#include "platform/prefs/MemoryStorage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/prefs/TempDir.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/PlayerDriveInput.h"
#include "platform/vehicle/VehicleSceneManager.h"
#include "scenes/GameScenes.h"
#include "support/AdsThatFillNothing.h"
#include "support/DirectedScenes.h"
#include "support/GameTest.h"

using engine::GameObject;

namespace {

std::string TypeOf(const engine::Component& c) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(c).name();
}

// One line per object, in hierarchy order: its path, whether it is active, its components.
void Describe(const GameObject& go, const std::string& parent, std::vector<std::string>& out) {
    const std::string path = parent + "/" + go.name();
    std::string line = path + (go.activeSelf() ? " on:" : " off:");
    for (const auto& c : go.components()) line += " " + TypeOf(*c);
    out.push_back(line);
    const engine::Transform* t = go.transform();
    for (int i = 0; i < t->childCount(); ++i) Describe(*t->GetChild(i)->gameObject(), path, out);
}

// The tree of a scene as the game builds it, with the objects it keeps across scenes, on an
// engine of its own over fresh saves; the director's own object is not the scene's.
std::vector<std::string> BuiltTree(int scene, bool directed) {
    engine::Engine engine;
    prefs::PlayerPrefs::Install(std::make_shared<prefs::MemoryStorage>());
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kMissionsMode);
    if (directed)
        test_support::RegisterDirectedScenes();
    else
        scenes::GameScenes::Register();
    engine::SceneManager::LoadScene(scene);
    engine.RunFrames(1);
    std::vector<std::string> tree;
    for (engine::Scene* s : {&engine.activeScene(), &engine.persistentScene()})
        for (GameObject* root : s->GetRootGameObjects())
            if (root->name() != "Director") Describe(*root, s->name(), tree);
    engine.Shutdown();
    prefs::PlayerPrefs::Install(nullptr);
    return tree;
}

TEST(Director, TheScenesAreBuiltTheSameWithAndWithoutIt) {
    for (int scene : {scenes::GameScenes::kGarage, scenes::GameScenes::kDriving}) {
        SCOPED_TRACE(scene);
        const std::vector<std::string> plain = BuiltTree(scene, false);
        const std::vector<std::string> directed = BuiltTree(scene, true);
        ASSERT_GT(plain.size(), 100u);
        EXPECT_EQ(plain, directed);
        if (scene == scenes::GameScenes::kDriving) {
            // The player's own controls are there for the director to drive through.
            bool playerControls = false;
            for (const std::string& line : directed)
                playerControls |= line.find("vehicle::PlayerDriveInput") != std::string::npos;
            EXPECT_TRUE(playerControls);
        }
    }
}

// The scenes with the director attached, on fresh saves. The ad networks fill nothing, so the
// game's own screens are what the player meets (the runs of the game meet the ads).
class DirectorTest : public GameTest {
protected:
    autoplay::Director* director = test_support::RegisterDirectedScenes();
    test_support::AdsThatFillNothing noAds;

    DirectorTest() { engine.virtualClock()->SetFrameStep(0.02); }
    ~DirectorTest() override {
        engine.Shutdown();
        engine::Application::ResetState();
    }

    bool Open(int scene) {
        engine::SceneManager::LoadSceneAsync(scene);
        return RunFramesUntilScene(scene == scenes::GameScenes::kGarage ? "Garage" : "Driving");
    }
    static int StoredMission() { return PrefsStore::GetInt(PrefKeys::CURRENT_MISSION_KEY, 0); }
    static bool Shown(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
};

// The stall found in long runs: the tank runs dry just as a mission ends, so the out-of-fuel
// screen comes first and holds the result back. The player refuels, then reads the result and
// goes on to the next mission.
TEST_F(DirectorTest, ATankThatRunsDryAsAMissionEndsIsRefilledAndThePlayerGoesOn) {
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kMissionsMode);
    engine::LogCapture log;
    ASSERT_TRUE(Open(scenes::GameScenes::kDriving));
    ASSERT_TRUE(engine.RunUntil([] { return Shown("DrivingCanvas/MissionComplete"); }, 900.0));
    vehicle::CarController* car = vehicle::VehicleSceneManager::Instance()->activePlayerVehicle();
    ASSERT_NE(car, nullptr);
    car->fuelTank = 0.0f;
    RunFrames(3);
    ASSERT_TRUE(Shown("DrivingCanvas/OutOfFuel"));
    EXPECT_FALSE(Shown("DrivingCanvas/MissionComplete")) << "held back under the out-of-fuel screen";
    ASSERT_TRUE(engine.RunUntil([&] { return log.Contains("Autoplay: mission 2 ("); }, 300.0));
    EXPECT_EQ(StoredMission(), 1);
    EXPECT_TRUE(log.Contains("Autoplay: the tank ran dry; refilling it from a fuel can"));
    EXPECT_FALSE(log.Contains("Autoplay: cannot press"));
    EXPECT_EQ(*director->exitStatus(), 0);
}

// Screens that come up by themselves over what the player is doing: each is dealt with, through
// the screen's own buttons, and the mission goes on.
TEST_F(DirectorTest, AScreenThatComesUpOverAMissionsScreensIsDealtWithAndTheMissionStarts) {
    struct Case {
        const char* what;
        const char* when;   // the mission's screen it comes over
        const char* panel;  // what comes up, on the driving screen
        const char* dealt;  // the log says so
    } cases[] = {
        {"the pause menu, which pauses the game", "DrivingCanvas/NewMission", "PauseMenu",
         "Autoplay: folding the pause menu left open"},
        {"the belt's reminder over the offer", "DrivingCanvas/NewMission", "SeatBeltWarning",
         "Autoplay: fastening the seat belt"},
        // The details put the station's screen away themselves, so the player just answers them.
        {"the fuel station's screen over the details", "DrivingCanvas/MissionDetails", "FuelStation", nullptr},
    };
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kMissionsMode);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, 0);
        engine::LogCapture log;
        ASSERT_TRUE(Open(scenes::GameScenes::kDriving));
        ASSERT_TRUE(engine.RunUntil([&] { return Shown(c.when); }, 300.0));
        engine::Transform* panel = GameObject::Find("DrivingCanvas")->transform()->Find(c.panel);
        ASSERT_NE(panel, nullptr);
        panel->gameObject()->SetActive(true);
        EXPECT_TRUE(engine.RunUntil([&] { return log.Contains("Autoplay: mission 1 started"); }, 600.0));
        if (c.dealt)
            EXPECT_TRUE(log.Contains(c.dealt));
        else
            EXPECT_FALSE(log.Contains("Autoplay: the fuel station's screen stands over the mission's; restarting"));
        EXPECT_FALSE(log.Contains("Autoplay: cannot press"));
    }
}

// The races whose starts lie across the roadside scenery from their meeting points: the player
// follows the road there, as a player following the arrow would, and does not get stuck.
TEST_F(DirectorTest, ThePlayerReachesAMissionsStartAlongTheRoad) {
    PrefsStore::SetInt(PrefKeys::CURRENT_MODE_KEY, GameManager::kMissionsMode);
    PrefsStore::SetBool(autoplay::StoreAutoplay::kShoppedKey, true);  // no trip to the store meanwhile
    for (int mission : {12, 16, 24}) {
        SCOPED_TRACE(mission + 1);
        PrefsStore::SetInt(PrefKeys::CURRENT_MISSION_KEY, mission);
        PrefsStore::SetInt(PrefKeys::FUEL_KEY, 20);
        engine::LogCapture log;
        ASSERT_TRUE(Open(scenes::GameScenes::kDriving));
        const std::string started = "Autoplay: mission " + std::to_string(mission + 1) + " started";
        EXPECT_TRUE(engine.RunUntil([&] { return log.Contains(started); }, 600.0));
        EXPECT_FALSE(log.Contains("Autoplay: the car cannot be got free"));
    }
}

TEST_F(DirectorTest, ADirectorThatStopsPressingIsCaughtByItsWatchdogAndTheRunFails) {
    director->hand->Tie();
    engine::LogCapture log;
    ASSERT_TRUE(Open(scenes::GameScenes::kGarage));
    RunFor(590.0);
    EXPECT_EQ(*director->exitStatus(), 0);
    EXPECT_FALSE(engine::Application::quitRequested());
    RunFor(15.0);
    EXPECT_EQ(*director->exitStatus(), 1);
    EXPECT_TRUE(engine::Application::quitRequested());
    bool reported = false;
    for (const std::string& line : log.Lines())
        reported |= line.starts_with(
            "Autoplay: stalled: nothing has moved on for 600 s of game time since the garage "
            "loaded, with missions left; on the screen: it offers \"ACCEPT TERMS\"");
    EXPECT_TRUE(reported);
}

std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DirectorRun, TheGameRunHeadlessShowsTheGarageSessionInItsLog) {
    // A directory of its own: a fixed name clashed with runs of the suite from other checkouts.
    const prefs_test::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    const std::string command = std::string("'") + BRIMVALE_DRIVE_EXE + "' --autoplay --seconds 60 --data-dir '" +
                                dir.string() + "' >'" + (dir / "out").string() + "' 2>&1";
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    const std::string out = Slurp(dir / "out");
    for (const char* line : {"Autoplay: coins 1000, fuel 5, owned cars 1/30", "Autoplay: bought Tern for 500 coins",
                             "Autoplay: fuel 4 left, loading the driving scene"})
        EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
    EXPECT_NE(Slurp(dir / "brimvale-drive.log").find("Autoplay: selected Tern"), std::string::npos);
}

}  // namespace
