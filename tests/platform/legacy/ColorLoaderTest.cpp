/*
 * Checks which colour a car's paint material ends up with after one frame. A saved number under
 * "CarColor" plus the car's index picks an entry of the loader's palette; without a usable number
 * the material keeps the colour it had. The loaders share one material, so each test reads the
 * result from there. Preferences must be in place before the frame runs.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Scene.h"
#include "platform/legacy/CarSelector.h"
#include "platform/legacy/ColorLoader.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "support/GameTest.h"

using legacy::ColorLoader;
using prefs::PlayerPrefs;

namespace {

const std::vector<engine::Color> kPalette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
const engine::Color kFactory{0.5f, 0.5f, 0.5f, 1.0f};

class ColorLoaderTest : public GameTest {
protected:
    std::shared_ptr<render::Material> paint = std::make_shared<render::Material>(render::Shader::Find("Standard"));

    // Resets the shared paint to grey, which is not in the palette, so a loader that changes
    // nothing can be told from one that paints. The fields are filled in before any frame runs.
    ColorLoader* Loader(int carIndex, engine::Transform* parent = nullptr) {
        paint->SetColor(kFactory);
        auto* loader = Make("Car", parent)->AddComponent<ColorLoader>();
        loader->paintMaterial = paint;
        loader->colors = kPalette;
        loader->carIndex = carIndex;
        return loader;
    }
    // Fresh storage holding `id` under `key` (when given), and an empty scene.
    void StartOver(const char* key, int id) {
        // The old loaders must go at once: one left alive would still hold the shared paint and
        // could colour it during the next case.
        for (engine::GameObject* root : engine.activeScene().GetRootGameObjects())
            engine::Object::DestroyImmediate(root);
        storage = std::make_shared<prefs::MemoryStorage>();
        PlayerPrefs::Install(storage);
        if (key) PlayerPrefs::SetInt(key, id);
    }
};

TEST_F(ColorLoaderTest, ACarWearsItsSavedColourAndKeepsItsOwnWhenNoneOrABadOneIsSaved) {
    struct Case {
        const char* stored;  // nullptr: nothing saved
        int id;
        engine::Color shown;
    };
    // The palette has entries 0 to 2, so 3 is the first number past its end. The last case saves a
    // valid colour, but for car 5 while the loader is car 4.
    const Case cases[] = {{nullptr, 0, kFactory},
                          {"CarColor4", 2, kPalette[2]},
                          {"CarColor4", 3, kFactory},
                          {"CarColor4", -1, kFactory},
                          {"CarColor5", 1, kFactory}};
    for (const Case& c : cases) {
        StartOver(c.stored, c.id);
        Loader(4);
        RunFrames(1);
        EXPECT_EQ(paint->color(), c.shown) << (c.stored ? c.stored : "nothing") << " " << c.id;
    }
}

TEST_F(ColorLoaderTest, WithoutACarOfItsOwnItPaintsTheCarSelectorsChoice) {
    PlayerPrefs::SetInt("CarColor3", 1);
    Make("Selector")->AddComponent<legacy::CarSelector>()->SelectCar(3);
    EXPECT_EQ(legacy::CarSelector::CarID(), 3);
    // Index -1 means no car of its own: the loader takes 3 from the selector, reads 1 under
    // CarColor3 and paints the second palette entry.
    Loader(-1);
    RunFrames(1);
    EXPECT_EQ(paint->color(), kPalette[1]);
}

}  // namespace
