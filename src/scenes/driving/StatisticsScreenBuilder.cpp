#include "scenes/driving/StatisticsScreenBuilder.h"

#include <memory>

#include "core/PrefsStore.h"
#include "driving/FPS.h"
#include "driving/Statistics.h"
#include "missions/StatisticsBridge.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/ui/Button.h"
#include "platform/ui/Widgets.h"
#include "scenes/driving/DrivingSceneContext.h"
#include "scenes/layout/UiLayout.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;

constexpr const char* kShowFpsKey = "ShowFPS";

ui::Text* Row(Transform* panel, const char* caption, int row) {
    // Heights are fractions of the panel: row 0 sits at 0.82 and row 5 at 0.22, just above the XP
    // bar at 0.12. A seventh row would land at 0.10, on the bar.
    const float y = 0.82f - 0.12f * static_cast<float>(row);
    UiLayout::Label(panel, std::string(caption) + "Label", caption, {0.3f, y}, {0, 0}, {220, 30})->color =
        engine::Color::white();
    // The value starts empty and is returned so that the caller can hand it to the Statistics
    // component, which fills it in.
    ui::Text* value = UiLayout::Label(panel, caption, "", {0.75f, y}, {0, 0}, {160, 30});
    value->color = engine::Color::white();
    return value;
}

// A fresh panel at each opening: the screen reads the counters when it starts.
engine::Prefab StatisticsPanel(engine::Ref<ui::Canvas> canvas) {
    return engine::Prefab("StatisticsPanel", [canvas](Transform*) -> GameObject* {
        // The prefab keeps only a reference to the canvas, which may be gone by the time it is
        // instantiated; the parent passed in is ignored.
        if (!canvas) return nullptr;
        ui::Image* panel = ui::Widgets::MakeImage(canvas->transform(), "StatisticsPanel");
        panel->color = {0.05f, 0.06f, 0.08f, 0.92f};
        UiLayout::Place(panel, {0.5f, 0.5f}, {0, 0}, {460, 380});
        Transform* root = panel->transform();
        // The component is added before its rows exist, so all its fields must be set before it
        // starts and reads the counters.
        auto* stats = panel->gameObject()->AddComponent<Statistics>();
        stats->TotalPassed = Row(root, "MISSIONS WON", 0);
        stats->TotalFailed = Row(root, "MISSIONS LOST", 1);
        stats->PassedLevels = Row(root, "MISSIONS PASSED", 2);
        stats->TotalCollisions = Row(root, "CRASHES", 3);
        stats->TotalScores = Row(root, "COINS", 4);
        stats->levelXpTXT = Row(root, "XP", 5);
        ui::Slider* xp = ui::Widgets::MakeSlider(root, "LevelXP", 0.0f, 5000.0f, 0.0f);
        UiLayout::Place(xp, {0.5f, 0.12f}, {0, 14}, {380, 18});
        // The bar only displays the XP; the player must not be able to drag it.
        xp->SetInteractable(false);
        stats->levelXP = xp;
        ui::Button* close =
            UiLayout::EscapePresses(UiLayout::Button(root, "Close", "CLOSE", {0.5f, 0.0f}, {0, 10}, {140, 36}));
        engine::Ref<GameObject> self = panel->gameObject();
        close->onClick.AddListener([self] {
            if (self) engine::Object::Destroy(self.get());
        });
        return panel->gameObject();
    });
}

// The read-out shows only while the player wants it: the pause menu's FPS button switches it and
// the choice is kept under "ShowFPS". It stands in the gap right of BELT, on the driving screen's
// own canvas, and takes no presses: across the top it covered the distance panel, VIEW and the
// pause menu's button, and with them the only way to switch it off again.
void BuildFrameTimeSwitch(Transform* canvas, Transform* menu) {
    GameObject* readOut = GameObject::Create("FPS");
    auto* fps = readOut->AddComponent<FPS>();
    if (canvas) {
        ui::Text* label = UiLayout::Label(canvas, "FrameTimeReadOut", "", {0.0f, 1.0f}, {255, -130}, {250, 36});
        label->color = engine::Color::white();
        label->raycastTarget = false;
        label->gameObject()->SetActive(false);
        fps->label = label;
    }
    readOut->SetActive(PrefsStore::GetInt(kShowFpsKey, 0) == 1);
    if (!menu) return;
    ui::Button* toggle = UiLayout::Button(menu, "FrameTime", "FPS", {0.5f, 1.0f}, {0, 0}, {150, 36});
    engine::Ref<GameObject> shown = readOut;
    toggle->onClick.AddListener([shown] {
        if (!shown) return;
        const bool on = !shown->activeSelf();
        shown->SetActive(on);
        PrefsStore::SetInt(kShowFpsKey, on ? 1 : 0);
    });
}

// The pause menu's screens take turns in the middle of the road: STATS puts the controls
// screen away and opens its panel (a fresh one only when none is open: a second would lie over
// the first), and CONTROLS puts the statistics away.
void TakeTurnsWithTheControls(ui::Button& open, const engine::Prefab& panel, const DrivingControls& controls) {
    auto shown = std::make_shared<engine::Ref<GameObject>>();
    const engine::Ref<GameObject> controlsScreen = controls.controlsSettings;
    open.onClick.AddListener([panel, shown, controlsScreen] {
        if (controlsScreen) controlsScreen->SetActive(false);
        if (!*shown) *shown = panel.Instantiate();
    });
    if (!controls.openControls) return;
    controls.openControls->onClick.AddListener([shown] {
        if (GameObject* statistics = shown->get()) engine::Object::Destroy(statistics);
        *shown = nullptr;
    });
}

}  // namespace

void StatisticsScreenBuilder::Build(DrivingSceneContext& scene) {
    GameObject::Create("StatisticsBridge")->AddComponent<StatisticsBridge>();
    Transform* menu = scene.canvas ? scene.canvas->transform()->Find("PauseMenu") : nullptr;
    BuildFrameTimeSwitch(scene.canvas ? scene.canvas->transform() : nullptr, menu);
    if (!menu) return;
    ui::Button* open = UiLayout::Button(menu, "Statistics", "STATS", {0.5f, 1.0f}, {0, 0}, {150, 36});
    TakeTurnsWithTheControls(*open, StatisticsPanel(scene.canvas), scene.controls);
}

}  // namespace scenes
