/*
 * Checks the path of a paint choice from the picker to storage and on to the car on show. The
 * picker, the selector and the car's colour loader are separate objects that must agree on the car
 * index and the palette; the shared material shows whether the paint arrived.
 */
#include <gtest/gtest.h>

#include <memory>

#include "garage/ColorPicker.h"
#include "platform/legacy/CarSelector.h"
#include "platform/legacy/ColorLoader.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Material.h"
#include "platform/render/Shader.h"
#include "support/GameTest.h"

using prefs::PlayerPrefs;

namespace {

const std::vector<engine::Color> kPalette = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};

class ColorPickerTest : public GameTest {};

TEST_F(ColorPickerTest, ThePickerStoresThePickForTheSelectedCarAndPaintsTheCarOnShow) {
    engine::GameObject* cars = Make("Cars");
    cars->SetTag("Player");
    auto paint = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    auto* loader = Make("Car", cars->transform())->AddComponent<legacy::ColorLoader>();
    loader->paintMaterial = paint;
    loader->colors = kPalette;
    // Matches the car selected below; the stored key ends in the same index.
    loader->carIndex = 2;
    auto* picker = Make("Picker")->AddComponent<ColorPicker>();
    picker->Colors = kPalette;
    Make("Selector")->AddComponent<legacy::CarSelector>()->SelectCar(2);
    RunFrames(1);
    picker->SetColor(1);
    EXPECT_EQ(PlayerPrefs::GetInt("CarColor2", -1), 1);
    EXPECT_EQ(paint->color(), kPalette[1]);
    // The palette has three colours, so 3 is the first index past its end.
    picker->SetColor(3);  // no such swatch: nothing changes
    EXPECT_EQ(PlayerPrefs::GetInt("CarColor2", -1), 1);
    EXPECT_EQ(paint->color(), kPalette[1]);
}

}  // namespace
