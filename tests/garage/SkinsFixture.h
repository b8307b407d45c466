#pragma once
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "garage/GarageTest.h"
#include "garage/SkinButton.h"
#include "garage/SkinsMenu.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widgets.h"

// A garage whose car 0 has two skins of its own and three general ones (plain 400 × 970
// textures, each its own colour), the skins menu with its template, buy control and
// not-enough-coins panel, and one item-shop button for the skins menu to rest.
class SkinsFixture : public GarageTest {
protected:
    static constexpr int kPrice = 300;
    SkinsMenu* skins = nullptr;
    engine::GameObject* row = nullptr;
    ui::Button* rimButton = nullptr;

    // One folder per test process: the suite's tests may run side by side in processes of their own.
    static std::filesystem::path Root() {
        return std::filesystem::temp_directory_path() / ("brimvale-skins-fixture-" + std::to_string(getpid()));
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(Root()); }

    static void SetUpTestSuite() {
        WriteFolder("cts/c0", {"a", "b"}, 10);
        WriteFolder("cts/gen", {"g1", "g2", "g3"}, 100);
    }
    SkinsFixture() { resources::Resources::SetRoot(Root()); }
    ~SkinsFixture() override { resources::Resources::ResetRoot(); }

    // Two cars (one free), the menu, and the price label `price` on the template's lock.
    void BuildSkins(const std::string& price = std::to_string(kPrice)) {
        BuildGarage({{"Free", 0, Classes::A_Class}, {"Paid", 1000, Classes::A_Class}});
        engine::AwakeBatch batch;  // ends with this call, before the test runs a frame
        rimButton = ui::Widgets::MakeButton(nullptr, "Rim1", "").button;
        itemShop->itemButtons.emplace_back(rimButton);
        row = Make("Row");
        skins = Make("Skins")->AddComponent<SkinsMenu>();
        skins->ButtonsParent = row;
        skins->SkinButtonUI = engine::Prefab("SkinButton", [price](engine::Transform* parent) {
            engine::GameObject* b = engine::GameObject::Create("SkinButton", parent);
            b->AddComponent<ui::Image>();
            auto* press = b->AddComponent<ui::Button>();
            press->onClick.AddListener(b->AddComponent<SkinButton>(), &SkinButton::SetSkin);
            engine::GameObject* lock = engine::GameObject::Create("Lock", b->transform());
            engine::GameObject::Create("Price", lock->transform())->AddComponent<ui::Text>()->text = price;
            return b;
        });
        skins->BuyButton = Make("Buy");
        skins->BuyButton->SetActive(false);
        skins->GetFreeMoney = Make("GetFreeMoney");
        skins->GetFreeMoney->SetActive(false);
    }

    bool LockShown(int skin) const {
        return row->transform()->Find(std::to_string(skin))->Find("Lock")->gameObject()->activeSelf();
    }
    std::string BodyTexture() const {
        auto texture = bodies[0]->mainTexture();
        return texture ? texture->name : "none";
    }

private:
    static void WriteFolder(const std::string& folder, std::initializer_list<const char*> names, int shade) {
        const std::filesystem::path dir = Root() / folder;
        std::filesystem::create_directories(dir);
        for (const char* name : names) {
            render::Texture2D texture(400, 970);
            std::vector<render::Color32> pixels(400 * 970, render::Color32(static_cast<uint8_t>(shade++), 40, 80, 255));
            texture.SetPixels32(pixels);
            const auto png = texture.EncodeToPNG();
            std::ofstream(dir / (std::string(name) + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        }
    }
};
