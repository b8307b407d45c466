#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/gl/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace {

// The system's GL driver and D-Bus keep memory until the process ends; leak checks of this
// code stay with the headless tests.
struct DriverAllocations {
#ifdef __SANITIZE_ADDRESS__
    DriverAllocations() { __lsan_disable(); }
    ~DriverAllocations() { __lsan_enable(); }
#endif
};

constexpr int kWidth = 320, kHeight = 240;

// A window of its own on a private display, with the renderer in its context.
class GlRendererTest : public EngineTest {
protected:
    VirtualDisplay display;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<gl::GlRenderer> renderer;

    void SetUp() override {
        [[maybe_unused]] DriverAllocations driver;
        ASSERT_FALSE(display.name().empty()) << display.error();
        setenv("DISPLAY", display.name().c_str(), 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        context = SDL_GL_CreateContext(window);
        ASSERT_NE(context, nullptr) << SDL_GetError();
        renderer = std::make_unique<gl::GlRenderer>(gl::GlRenderer::DefaultFontFiles());
        engine::Screen::SetShownSize(kWidth, kHeight);
    }
    void TearDown() override {
        [[maybe_unused]] DriverAllocations driver;
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        engine::Screen::ResetState();
    }
    std::shared_ptr<render::Texture2D> Draw() {
        RunFrames(1);
        [[maybe_unused]] DriverAllocations driver;
        renderer->Render(kWidth, kHeight);
        return renderer->Capture(kWidth, kHeight);
    }
    // A box in front of the camera, `texture` projected on its face.
    void Box(engine::Color color, std::shared_ptr<render::Texture2D> texture) {
        engine::GameObject* box = Make("Box");
        box->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({2.0f, 2.0f, 0.5f});
        auto material = std::make_shared<render::Material>(nullptr);
        material->SetColor(color);
        material->SetMainTexture(std::move(texture));
        box->AddComponent<render::MeshRenderer>()->SetSharedMaterial(material);
    }
    void Camera() {
        engine::GameObject* eye = Make("Eye");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -4});
        eye->AddComponent<engine::Camera>();
    }
};

render::Color32 At(const render::Texture2D& t, int x, int y) { return t.GetPixel32(x, y); }

TEST_F(GlRendererTest, MeshesShowTheirMaterialsTextureLitAndTheSkyAroundThem) {
    Camera();
    auto halves = std::make_shared<render::Texture2D>(2, 1);
    halves->SetPixel32(0, 0, {255, 0, 0, 255});
    halves->SetPixel32(1, 0, {0, 0, 255, 255});
    halves->Apply();
    Box(engine::Color::white(), halves);
    const auto picture = Draw();
    const render::Color32 left = At(*picture, kWidth / 2 - 30, kHeight / 2), right = At(*picture, kWidth / 2 + 30, kHeight / 2);
    EXPECT_GT(left.r, 100);
    EXPECT_LT(left.b, 60) << "the texture's left half on the box's left";
    EXPECT_GT(right.b, 100);
    EXPECT_LT(right.r, 60);
    const render::Color32 sky = At(*picture, 5, kHeight - 5);
    EXPECT_GT(sky.b, sky.r) << "nothing drawn there: the sky";
    EXPECT_GE(renderer->lastFrame().meshDrawCalls, 1);
}

TEST_F(GlRendererTest, TheInterfaceDrawsFillsAndLabelsOverTheWorldInFewCalls) {
    Camera();
    Box({0.1f, 0.8f, 0.1f, 1.0f}, nullptr);
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    ui::Image* gauge = ui::Widgets::MakeImage(canvas->transform(), "Gauge");
    auto* rt = gauge->GetComponent<ui::RectTransform>();
    rt->SetAnchors({0, 0});
    rt->pivot = {0, 0};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {100, 20};
    gauge->color = {1.0f, 0.6f, 0.0f, 1.0f};
    gauge->type = ui::Image::Type::Filled;
    gauge->fillMethod = ui::Image::FillMethod::Horizontal;
    gauge->SetFillAmount(0.5f);
    ui::Image* panel = ui::Widgets::MakeImage(canvas->transform(), "Panel");
    panel->color = {0, 0, 0, 1};
    auto* pr = panel->GetComponent<ui::RectTransform>();
    pr->SetAnchors({0.5f, 0.5f});
    pr->sizeDelta = {120, 40};
    ui::Text* label = ui::Widgets::MakeText(panel->transform(), "Label", "HELLO");
    label->fontSize = 24;
    label->GetComponent<ui::RectTransform>()->Stretch();

    const auto picture = Draw();
    EXPECT_GT(At(*picture, 25, 10).r, 200) << "the filled half of the gauge";
    EXPECT_LT(At(*picture, 75, 10).r, 200) << "the empty half shows what is behind";
    int lit = 0;
    for (int y = kHeight / 2 - 20; y < kHeight / 2 + 20; ++y)
        for (int x = kWidth / 2 - 60; x < kWidth / 2 + 60; ++x) lit += At(*picture, x, y).r > 200 ? 1 : 0;
    EXPECT_GT(lit, 40) << "the label's white letters on the black panel";
    EXPECT_LT(lit, 120 * 40 / 2);
    EXPECT_EQ(At(*picture, kWidth / 2 + 58, kHeight / 2 + 18).g, 0) << "the panel hides the green box";
    EXPECT_EQ(renderer->lastFrame().uiDrawCalls, 1) << "panels and labels share the atlas";
}

}  // namespace
