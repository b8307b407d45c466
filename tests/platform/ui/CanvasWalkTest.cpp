#include "platform/ui/CanvasWalk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "support/EngineTest.h"

namespace {

class CanvasWalkTest : public EngineTest {
protected:
    ui::Canvas* MakeCanvas(const std::string& name, int order, engine::Transform* parent = nullptr) {
        auto* go = Make(name, parent);
        auto* c = go->AddComponent<ui::Canvas>();
        c->sortingOrder = order;
        Make(name + " image", go->transform())->AddComponent<ui::Image>();
        return c;
    }
    static std::vector<std::string> Names(const std::vector<ui::Canvas*>& canvases) {
        std::vector<std::string> names;
        for (const ui::Canvas* c : canvases) names.push_back(c->gameObject()->name());
        return names;
    }
};

// The walk starts from the enabled canvases, not a search of the scenes, yet its order is the
// draw order however the canvases were switched on: sortingOrder, ties in the scenes' hierarchy
// order (the active scene before the persistent one), nested and world-space canvases apart.
TEST_F(CanvasWalkTest, RootCanvasesComeInDrawOrderWhateverOrderTheyWereEnabledIn) {
    ui::Canvas* persistent = MakeCanvas("Persistent", 5);
    engine::Engine::DontDestroyOnLoad(persistent->gameObject());
    ui::Canvas* late = MakeCanvas("Late", 5);
    ui::Canvas* front = MakeCanvas("Front", 9);
    engine::GameObject* holder = Make("Holder");
    ui::Canvas* inner = MakeCanvas("Inner", 5, holder->transform());
    MakeCanvas("Nested", -3, inner->transform());  // not a root: drawn with Inner
    ui::Canvas* back = MakeCanvas("Back", -1);
    ui::Canvas* world = MakeCanvas("World", 0);
    world->renderMode = ui::Canvas::RenderMode::WorldSpace;
    // Switched off and on again, in an order that is none of the above.
    for (ui::Canvas* c : {front, inner, late, back, persistent}) c->SetEnabled(false);
    for (ui::Canvas* c : {persistent, back, late, inner, front}) c->SetEnabled(true);

    EXPECT_EQ(Names(ui::CanvasWalk::RootCanvases()),
              (std::vector<std::string>{"Back", "Late", "Inner", "Persistent", "Front"}));
    EXPECT_EQ(Names(ui::CanvasWalk::WorldCanvases()), std::vector<std::string>{"World"});
    const std::vector<ui::Graphic*> drawn = ui::CanvasWalk::DrawnGraphics();
    ASSERT_EQ(drawn.size(), 6u);
    EXPECT_EQ(drawn[2]->gameObject()->name(), "Inner image");
    EXPECT_EQ(drawn[3]->gameObject()->name(), "Nested image");

    late->gameObject()->SetActive(false);
    inner->SetEnabled(false);
    EXPECT_EQ(Names(ui::CanvasWalk::RootCanvases()), (std::vector<std::string>{"Back", "Persistent", "Front"}));
}

}  // namespace
