#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string_view>
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

#include "driving/MirrorReflection.h"
#include "platform/engine/Camera.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Screen.h"
#include "platform/gl/FontAtlas.h"
#include "platform/gl/GlRenderer.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Widgets.h"
#include "support/EngineTest.h"
#include "support/PlacedElement.h"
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
        engine::QualitySettings::ResetState();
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
    // A thin pane (or box) facing the camera, in one colour.
    void Pane(engine::Vector3 at, engine::Vector3 size, engine::Color color) {
        engine::GameObject* pane = Make("Pane");
        pane->transform()->SetPosition(at);
        pane->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox(size);
        auto material = std::make_shared<render::Material>(nullptr);
        material->SetColor(color);
        pane->AddComponent<render::MeshRenderer>()->SetSharedMaterial(material);
    }
    void Camera() {
        engine::GameObject* eye = Make("Eye");
        eye->SetTag("MainCamera");
        eye->transform()->SetPosition({0, 0, -4});
        eye->AddComponent<engine::Camera>();
    }
};

render::Color32 At(const render::Texture2D& t, int x, int y) { return t.GetPixel32(x, y); }

bool Near(render::Color32 c, int r, int g, int b) {
    return std::abs(c.r - r) < 40 && std::abs(c.g - g) < 40 && std::abs(c.b - b) < 40;
}

// A texture of `w` x `h` texels coloured by `paint(x, y)`.
template <class Paint>
std::shared_ptr<render::Texture2D> Painted(int w, int h, Paint paint) {
    auto t = std::make_shared<render::Texture2D>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel32(x, y, paint(x, y));
    t->Apply();
    return t;
}

constexpr render::Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

TEST_F(GlRendererTest, MeshesShowTheirMaterialsTextureLitAndTheSkyAroundThem) {
    Camera();
    auto halves = std::make_shared<render::Texture2D>(2, 1);
    halves->SetPixel32(0, 0, {255, 0, 0, 255});
    halves->SetPixel32(1, 0, {0, 0, 255, 255});
    halves->Apply();
    Box(engine::Color::white(), halves);
    const auto picture = Draw();
    const render::Color32 left = At(*picture, kWidth / 2 - 30, kHeight / 2),
                          right = At(*picture, kWidth / 2 + 30, kHeight / 2);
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

// A shiny floor under a red box: the window draws the mirror's reflection camera into its render
// texture and the floor shows it, so red appears below the box where a plain floor is grey.
TEST_F(GlRendererTest, AMirrorFloorShowsWhatItReflects) {
    render::RenderSystem::Get();
    engine::GameObject* eye = Make("Eye");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 1.5f, -5});
    eye->transform()->SetRotation(engine::Quaternion::LookRotation(engine::Vector3{0, -1.2f, 5}));
    eye->AddComponent<engine::Camera>();
    engine::GameObject* box = Make("Red box");
    box->transform()->SetPosition({0, 0.8f, 0.5f});
    box->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({1.0f, 1.0f, 1.0f});
    auto red = std::make_shared<render::Material>(nullptr);
    red->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    box->AddComponent<render::MeshRenderer>()->SetSharedMaterial(red);
    engine::GameObject* floor = Make("Floor");
    floor->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({8.0f, 0.02f, 8.0f});
    auto glass = std::make_shared<render::Material>(render::Shader::Find("FX/MirrorReflection"));
    auto* floorRenderer = floor->AddComponent<render::MeshRenderer>();
    floorRenderer->SetSharedMaterial(glass);
    auto* mirror = floor->AddComponent<MirrorReflection>();
    auto redBelowTheBox = [&](const render::Texture2D& picture) {
        int count = 0;
        for (int y = 0; y < kHeight / 3; ++y)
            for (int x = kWidth / 2 - 40; x < kWidth / 2 + 40; ++x) {
                const render::Color32 c = At(picture, x, y);
                count += c.r > 120 && c.g < 80 && c.b < 80 ? 1 : 0;
            }
        return count;
    };
    Draw();  // the reflection camera is made in the first frame and drawn from the next
    EXPECT_GT(redBelowTheBox(*Draw()), 200) << "the box's reflection in the floor";
    mirror->SetEnabled(false);
    floorRenderer->SetSharedMaterial(std::make_shared<render::Material>(nullptr));
    EXPECT_LT(redBelowTheBox(*Draw()), 20) << "a plain floor shows no box";
}

// Each control's state tints its picture: the held one dark red, the locked one blue, the idle
// one its own white.
TEST_F(GlRendererTest, ControlsShowTheTintOfTheirState) {
    ui::EventSystem* events = ui::Widgets::MakeEventSystem();
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    auto button = [&](float x) {
        ui::Button* b = Placed(ui::Widgets::MakeButton(canvas->transform(), "Button", "").button, x, 100, 80, 60);
        b->colors.pressedColor = {1.0f, 0.0f, 0.0f, 1.0f};
        b->colors.disabledColor = {0.0f, 0.0f, 1.0f, 1.0f};
        b->colors.fadeDuration = 0.0f;
        return b;
    };
    button(20);
    button(120)->SetInteractable(false);
    button(220);
    events->PointerPressed(0, {60, 130});
    const auto picture = Draw();
    EXPECT_TRUE(Near(At(*picture, 60, 130), 255, 0, 0)) << "held down";
    EXPECT_TRUE(Near(At(*picture, 160, 130), 0, 0, 255)) << "locked";
    EXPECT_TRUE(Near(At(*picture, 260, 130), 255, 255, 255)) << "idle";
}

// A 16-texel panel with a 2-texel red frame round a blue middle, drawn 100 pixels wide: sliced,
// the frame stays 2 pixels (stretched it would be 12); without its centre, the middle shows what
// is behind. A two-colour 8-texel sprite tiled over 40 pixels repeats every 8.
TEST_F(GlRendererTest, SlicedImagesKeepTheirBordersAndTiledOnesRepeat) {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    auto framed = Painted(16, 16, [](int x, int y) { return x < 2 || y < 2 || x > 13 || y > 13 ? kRed : kBlue; });
    auto sliced = render::Sprite::Create(framed, {0, 0, 16, 16}, {0.5f, 0.5f}, 100.0f, {2, 2, 2, 2});
    ASSERT_NE(sliced, nullptr);
    ui::Image* panel = Placed(ui::Widgets::MakeImage(canvas->transform(), "Panel", sliced), 10, 10, 100, 100);
    panel->type = ui::Image::Type::Sliced;
    ui::Image* frame = Placed(ui::Widgets::MakeImage(canvas->transform(), "Frame", sliced), 120, 10, 100, 100);
    frame->type = ui::Image::Type::Sliced;
    frame->fillCenter = false;
    auto halves = Painted(8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
    ui::Image* strip =
        Placed(ui::Widgets::MakeImage(canvas->transform(), "Strip", render::Sprite::Create(halves, {0, 0, 8, 8})), 10,
               150, 40, 8);
    strip->type = ui::Image::Type::Tiled;

    const auto picture = Draw();
    EXPECT_TRUE(Near(At(*picture, 11, 60), 255, 0, 0)) << "the frame";
    EXPECT_TRUE(Near(At(*picture, 20, 60), 0, 0, 255)) << "the middle starts after 2 pixels";
    EXPECT_TRUE(Near(At(*picture, 60, 108), 255, 0, 0)) << "the top edge";
    EXPECT_TRUE(Near(At(*picture, 121, 60), 255, 0, 0));
    const render::Color32 hole = At(*picture, 170, 60);
    EXPECT_GT(hole.b, hole.r) << "the sky through a frame without its centre";
    EXPECT_GT(hole.g, 100);
    for (const auto& [x, red] : {std::pair{11, true}, {16, false}, {19, true}, {24, false}, {43, true}, {48, false}})
        EXPECT_TRUE(Near(At(*picture, x, 154), red ? 255 : 0, 0, red ? 0 : 255)) << "x " << x;
}

// Pads with pictures of their own between plain panels and labels: the pieces that do not
// overlap share their texture's call, and where a picture lies over a panel it stays on top.
TEST_F(GlRendererTest, PicturesBetweenPanelsJoinTheirTexturesCallsButKeepTheirPlaceOverOthers) {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    auto red = render::Sprite::Create(Painted(4, 4, [](int, int) { return kRed; }), {0, 0, 4, 4});
    for (int i = 0; i < 3; ++i) {
        const float x = 10.0f + 100.0f * i;
        Placed(ui::Widgets::MakeImage(canvas->transform(), "Pad"), x, 10, 80, 60)->color = {0, 0, 0, 1};
        Placed(ui::Widgets::MakeImage(canvas->transform(), "Face", red), x + 20, 20, 40, 40);
        Placed(ui::Widgets::MakeText(canvas->transform(), "Label", "GO"), x, 80, 80, 30);
    }
    // A panel drawn after a picture it covers, and another picture over that panel.
    Placed(ui::Widgets::MakeImage(canvas->transform(), "Cover"), 40, 30, 20, 20)->color = {0, 1, 0, 1};
    Placed(ui::Widgets::MakeImage(canvas->transform(), "Over", red), 45, 35, 10, 10);

    const auto picture = Draw();
    EXPECT_TRUE(Near(At(*picture, 15, 15), 0, 0, 0)) << "a pad";
    EXPECT_TRUE(Near(At(*picture, 235, 40), 255, 0, 0)) << "the last pad's face over it";
    EXPECT_TRUE(Near(At(*picture, 42, 32), 0, 255, 0)) << "the cover over the first face";
    EXPECT_TRUE(Near(At(*picture, 50, 40), 255, 0, 0)) << "and the picture over the cover";
    // In drawing order the textures change eight times; merged: the atlas, the faces, then the
    // cover and the picture over it, which must follow what they lie on.
    EXPECT_EQ(renderer->lastFrame().uiDrawCalls, 4);
}

// A radial gauge in a scroll view's mask: the half outside the mask does not draw.
TEST_F(GlRendererTest, MasksClipRadialFills) {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    ui::RectTransform* viewport = Placed(ui::Widgets::MakeRect(canvas->transform(), "Viewport"), 0, 0, 50, 100);
    viewport->gameObject()->AddComponent<ui::RectMask2D>();
    ui::Image* dial = Placed(ui::Widgets::MakeImage(viewport->transform(), "Dial"), 0, 0, 100, 100);
    dial->color = {1.0f, 0.5f, 0.0f, 1.0f};
    dial->type = ui::Image::Type::Filled;
    dial->fillMethod = ui::Image::FillMethod::Radial360;
    dial->SetFillAmount(1.0f);
    const auto picture = Draw();
    EXPECT_TRUE(Near(At(*picture, 25, 50), 255, 128, 0));
    EXPECT_FALSE(Near(At(*picture, 75, 50), 255, 128, 0)) << "outside the mask";
    EXPECT_FALSE(Near(At(*picture, 51, 80), 255, 128, 0));
}

// Glass in front of a red wall: a green pane nearer than a blue one. Blended back to front, the
// wall shows through both and the nearer green is the stronger; the panes are made nearest
// first, so drawing them in the order they were made would put blue on top.
TEST_F(GlRendererTest, TransparentMaterialsBlendBackToFrontOverOpaqueOnes) {
    Camera();
    Pane({0, 0, -1}, {2, 2, 0.05f}, {0.0f, 1.0f, 0.0f, 0.5f});
    Pane({0, 0, 0}, {2, 2, 0.05f}, {0.0f, 0.0f, 1.0f, 0.5f});
    Pane({0, 0, 2}, {8, 8, 0.05f}, {1.0f, 0.0f, 0.0f, 1.0f});
    const auto picture = Draw();
    const render::Color32 c = At(*picture, kWidth / 2, kHeight / 2);
    EXPECT_GT(c.r, 20) << "the opaque wall behind the glass";
    EXPECT_GT(c.b, 20) << "the far pane";
    EXPECT_GT(c.g, c.b + 20) << "the near pane over the far one";
    EXPECT_EQ(renderer->lastFrame().meshDrawCalls, 6) << "the wall, the sky, and each pane with its depth first";
}

// "AV" pairs sit closer than their advances: the kerned line ends to the left of where the
// glyphs' own advances would put it.
TEST_F(GlRendererTest, LabelsAreKerned) {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    const std::string line = "AVAVAVAV";
    Placed(ui::Widgets::MakeImage(canvas->transform(), "Board"), 0, 0, kWidth, kHeight)->color = {0, 0, 0, 1};
    ui::Text* label = Placed(ui::Widgets::MakeText(canvas->transform(), "Label", line), 10, 100, 300, 60);
    label->fontSize = 40;
    label->alignment = ui::TextAnchor::MiddleLeft;
    const auto picture = Draw();
    int right = -1;
    for (int y = 100; y < 160; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (At(*picture, x, y).r > 128) right = std::max(right, x);

    gl::FontAtlas font(gl::GlRenderer::DefaultFontFiles());
    int unkerned = 10;
    for (size_t i = 0; i + 1 < line.size(); ++i) unkerned += font.Get(gl::FontAtlas::Regular, 40, line[i]).advance;
    const gl::FontAtlas::Glyph& v = font.Get(gl::FontAtlas::Regular, 40, 'V');
    unkerned += v.left + v.width - 1;
    EXPECT_GT(right, unkerned - 60) << "the label is drawn";
    EXPECT_LT(right, unkerned - 7) << "seven pairs, each at least a pixel closer";
}

// A canvas laid out for a screen half as big as the window draws its labels twice the size: the
// letters' ink reaches twice as high and twice as far along.
TEST_F(GlRendererTest, LabelsGrowWithTheirScaledCanvas) {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    Placed(ui::Widgets::MakeImage(canvas->transform(), "Board"), 0, 0, kWidth, kHeight)->color = {0, 0, 0, 1};
    ui::Text* label = Placed(ui::Widgets::MakeText(canvas->transform(), "Label", "HELLO"), 10, 10, 140, 40);
    label->fontSize = 16;
    label->alignment = ui::TextAnchor::LowerLeft;
    auto ink = [&] {
        const auto picture = Draw();
        engine::Vector2 reach{0, 0};
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (At(*picture, x, y).r > 128) reach = {std::max(reach.x, x + 1.0f), std::max(reach.y, y + 1.0f)};
        return reach;
    };
    const engine::Vector2 plain = ink();
    canvas->gameObject()->AddComponent<ui::CanvasScaler>()->referenceResolution = {kWidth / 2.0f, kHeight / 2.0f};
    const engine::Vector2 scaled = ink();
    ASSERT_GT(plain.x, 20.0f) << "the label is drawn";
    EXPECT_NEAR(scaled.x, 2.0f * plain.x, 6.0f);
    EXPECT_NEAR(scaled.y, 2.0f * plain.y, 4.0f);
}

// An emoji in a dark label keeps its own colours (the test set-up installs a colour emoji font),
// while the letters beside it take the label's.
TEST_F(GlRendererTest, AnEmojiInALabelKeepsItsOwnColours) {
    ui::Canvas* canvas = ui::Widgets::MakeCanvas();
    Placed(ui::Widgets::MakeImage(canvas->transform(), "Board"), 0, 0, kWidth, kHeight)->color = {1, 1, 1, 1};
    ui::Text* label = Placed(ui::Widgets::MakeText(canvas->transform(), "Label", "Hi \U0001F600"), 10, 100, 300, 60);
    label->fontSize = 40;
    label->color = {0, 0, 0, 1};
    const auto picture = Draw();
    int yellow = 0, black = 0;
    for (int y = 100; y < 160; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const render::Color32 c = At(*picture, x, y);
            yellow += c.r > 180 && c.g > 140 && c.b < 90 ? 1 : 0;
            black += c.r < 40 && c.g < 40 && c.b < 40 ? 1 : 0;
        }
    EXPECT_GT(yellow, 200) << "the face's yellow";
    EXPECT_GT(black, 50) << "the letters in the label's black";
}

// A world-space sign of one by one unit at the origin, in a camera's view behind a green box
// that covers its left side.
TEST_F(GlRendererTest, WorldSpaceCanvasesDrawInTheCameraBehindNearerMeshes) {
    Camera();
    ui::Canvas* sign = ui::Widgets::MakeCanvas("Sign");
    sign->renderMode = ui::Canvas::RenderMode::WorldSpace;
    sign->GetComponent<ui::RectTransform>()->sizeDelta = {100, 100};
    sign->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    ui::Image* face = ui::Widgets::MakeImage(sign->transform(), "Face");
    face->GetComponent<ui::RectTransform>()->Stretch();
    face->color = {1.0f, 0.0f, 0.0f, 1.0f};
    Pane({-0.5f, 0, -1}, {1.0f, 3.0f, 0.05f}, {0.0f, 1.0f, 0.0f, 1.0f});
    const auto picture = Draw();
    const int cx = kWidth / 2, cy = kHeight / 2;
    // Half a unit, 4 units ahead, under a 60-degree view (about 26 pixels).
    const int half = static_cast<int>(kHeight / 2 * 0.5f / (4.0f * std::tan(3.14159265f / 6.0f)));
    EXPECT_TRUE(Near(At(*picture, cx + half / 2, cy), 255, 0, 0)) << "the sign's right half";
    EXPECT_TRUE(Near(At(*picture, cx + half / 2, cy + half - 4), 255, 0, 0)) << "up to its top";
    EXPECT_GT(At(*picture, cx + half / 2, cy + half + 6).b, 150) << "the sky above it";
    EXPECT_GT(At(*picture, cx - half / 2, cy).g, 60) << "the box in front hides its left half";
    EXPECT_LT(At(*picture, cx - half / 2, cy).r, 60);
    EXPECT_EQ(renderer->lastFrame().uiDrawCalls, 1);
}

// Seen from above, a box standing on a floor has a soft dark patch round its foot that fades
// out before the floor farther away.
TEST_F(GlRendererTest, ABlobShadowDarkensTheGroundUnderItsObject) {
    engine::GameObject* eye = Make("Eye");
    eye->transform()->SetPosition({0, 6, 0});
    eye->transform()->SetRotation(engine::Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
    eye->AddComponent<engine::Camera>();
    Pane({0, -0.01f, 0}, {12, 0.02f, 12}, {0.8f, 0.8f, 0.8f, 1.0f});
    engine::GameObject* box = Make("Box");
    box->transform()->SetPosition({0, 0.5f, 0});
    box->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({1, 1, 1});
    box->AddComponent<render::MeshRenderer>()->SetSharedMaterial(std::make_shared<render::Material>(nullptr));
    auto* shadow = box->AddComponent<render::BlobShadow>();
    shadow->size = {3, 3};
    // One unit on the ground is about 35 pixels from 6 units up under a 60-degree view.
    const auto picture = Draw();
    const int cx = kWidth / 2, cy = kHeight / 2;
    const render::Color32 near = At(*picture, cx + 33, cy), far = At(*picture, cx + 100, cy);
    EXPECT_LT(near.r + 25, far.r) << "the patch beside the box";
    // Turned like a rolling wheel, its box reaches below the floor; the patch stays on it.
    box->transform()->SetRotation(engine::Quaternion::Euler(45, 0, 0));
    EXPECT_LT(At(*Draw(), cx + 33, cy).r + 25, far.r) << "the patch after the box turned";
    shadow->SetEnabled(false);
    EXPECT_EQ(At(*Draw(), cx + 33, cy).r, far.r) << "no shadow, plain floor";
}

// A camera looking down on a floor, a sun at 45 degrees from the west, and a box a metre
// and a half above the floor: with a shadow map its shadow falls a metre and a half east of
// it and darkens the floor there, not on the other side; without one (the lowest quality) the
// floor is lit alike on both sides.
TEST_F(GlRendererTest, AShadowMapDarkensTheGroundWhereTheBoxKeepsTheSunOff) {
    engine::GameObject* eye = Make("Eye");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 9, 0});
    eye->transform()->SetRotation(engine::Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
    eye->AddComponent<engine::Camera>();
    engine::GameObject* sun = Make("Sun");
    sun->transform()->SetRotation(engine::Quaternion::LookRotation({1, -1, 0}));
    sun->AddComponent<render::Light>();
    Pane({0, -0.01f, 0}, {14, 0.02f, 14}, {0.8f, 0.8f, 0.8f, 1.0f});
    Pane({0, 1.5f, 0}, {1, 1, 1}, {0.8f, 0.2f, 0.2f, 1.0f});
    // Under a 60-degree view from 9 units up, a unit on the floor is about 23 pixels.
    const int cx = kWidth / 2, cy = kHeight / 2, step = 23;
    auto floorAt = [&](const render::Texture2D& p, float x) {
        return p.GetPixel32(cx + static_cast<int>(x * step), cy).r;
    };

    engine::QualitySettings::SetQualityLevel(4);
    const auto shaded = Draw();
    EXPECT_LT(floorAt(*shaded, 1.5f) + 40, floorAt(*shaded, -1.5f)) << "the shadow east of the box";
    EXPECT_NEAR(floorAt(*shaded, -1.5f), floorAt(*shaded, -3.0f), 6) << "no shadow west of it";
    EXPECT_NEAR(floorAt(*shaded, 4.0f), floorAt(*shaded, -3.0f), 6) << "nor beyond its shadow";
    EXPECT_GT(renderer->lastFrame().shadowMapCalls, 0);

    engine::QualitySettings::SetQualityLevel(0);
    const auto plain = Draw();
    EXPECT_NEAR(floorAt(*plain, 1.5f), floorAt(*plain, -1.5f), 6) << "blob shadows only at the lowest quality";
    EXPECT_EQ(renderer->lastFrame().shadowMapCalls, 0);
}

// The sun's shadow pass draws the casters in its box ahead of the camera and nothing else: boxes
// far off add no call to it, one more box near by adds one.
TEST_F(GlRendererTest, TheShadowPassDrawsOnlyTheCastersInTheSunsBox) {
    engine::GameObject* eye = Make("Eye");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0, 9, 0});
    eye->transform()->SetRotation(engine::Quaternion::LookRotation({0, -1, 0}, {0, 0, 1}));
    eye->AddComponent<engine::Camera>();
    engine::GameObject* sun = Make("Sun");
    sun->transform()->SetRotation(engine::Quaternion::LookRotation({1, -1, 0}));
    sun->AddComponent<render::Light>();
    engine::QualitySettings::SetQualityLevel(4);
    Pane({0, 1.5f, 0}, {1, 1, 1}, {0.8f, 0.2f, 0.2f, 1.0f});
    Draw();
    const int near = renderer->lastFrame().shadowMapCalls;
    ASSERT_GT(near, 0);
    for (float x : {-400.0f, 400.0f, 900.0f}) Pane({x, 1.5f, 300.0f}, {1, 1, 1}, {0.8f, 0.2f, 0.2f, 1.0f});
    Draw();
    EXPECT_EQ(renderer->lastFrame().shadowMapCalls, near) << "the far boxes are not drawn into the map";
    Pane({2.0f, 1.5f, 1.0f}, {1, 1, 1}, {0.8f, 0.2f, 0.2f, 1.0f});
    Draw();
    EXPECT_EQ(renderer->lastFrame().shadowMapCalls, near + 1) << "a box near by is";
}

// A metal plate square in front of the camera, the sun behind the camera: the highlight sits
// in the plate's middle. Smooth, it is a bright, tight spot that falls away within a short step
// from the middle; rough, the light spreads evenly and the middle is barely brighter.
TEST_F(GlRendererTest, SmoothnessMakesATightBrightHighlightAndRoughnessASpreadDullOne) {
    Camera();
    engine::GameObject* sun = Make("Sun");
    sun->transform()->SetRotation(engine::Quaternion::LookRotation({0, 0, 1}));
    sun->AddComponent<render::Light>();
    engine::GameObject* plate = Make("Plate");
    plate->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox({3, 3, 0.05f});
    auto metal = std::make_shared<render::Material>(render::Shader::Find("Standard"));
    metal->SetColor({0.7f, 0.7f, 0.72f, 1.0f});
    metal->SetFloat("_Metallic", 1.0f);
    plate->AddComponent<render::MeshRenderer>()->SetSharedMaterial(metal);
    const int cx = kWidth / 2, cy = kHeight / 2, off = 40;  // pixels: about 0.8 units on the plate
    auto brightness = [](render::Color32 c) { return (c.r + c.g + c.b) / 3; };

    metal->SetFloat("_Glossiness", 0.9f);
    const auto smooth = Draw();
    metal->SetFloat("_Glossiness", 0.3f);
    const auto rough = Draw();
    const int smoothMiddle = brightness(At(*smooth, cx, cy)), smoothAside = brightness(At(*smooth, cx + off, cy));
    const int roughMiddle = brightness(At(*rough, cx, cy)), roughAside = brightness(At(*rough, cx + off, cy));
    EXPECT_GT(smoothMiddle - smoothAside, 60) << "a tight spot";
    EXPECT_LT(std::abs(roughMiddle - roughAside), 25) << "spread light";
    EXPECT_GT(smoothMiddle, roughMiddle + 30) << "the smooth spot is the brighter";
}

// A white pane turned on a black backdrop, both unlit: without anti-aliasing every pixel is one
// or the other; with 4 samples the slanted edges take the shades between, as soon as it is set.
TEST_F(GlRendererTest, AntiAliasingSmoothsTheEdgesFromTheNextFrame) {
    // Mesa's software rasteriser faults inside the code it generates for multisampled targets
    // when it runs on an emulated ARM64 processor (its other drawing works there); a device
    // draws through its own driver, and the same calls pass on x86-64 here.
    if (!std::string_view(BRIMVALE_EMULATOR).empty())
        GTEST_SKIP() << "multisampling under the emulator: the software rasteriser's own fault";
    Camera();
    auto unlit = [&](engine::Vector3 at, engine::Vector3 size, engine::Quaternion turn, engine::Color color) {
        engine::GameObject* pane = Make("Pane");
        pane->transform()->SetPositionAndRotation(at, turn);
        pane->AddComponent<render::MeshFilter>()->sharedMesh = render::Mesh::CreateBox(size);
        auto m = std::make_shared<render::Material>(render::Shader::Find("Unlit/Color"));
        m->SetColor(color);
        pane->AddComponent<render::MeshRenderer>()->SetSharedMaterial(m);
    };
    unlit({0, 0, 3}, {20, 20, 0.1f}, engine::Quaternion::identity(), {0, 0, 0, 1});
    unlit({0, 0, 0}, {1.5f, 1.5f, 0.05f}, engine::Quaternion::Euler(0, 0, 20), {1, 1, 1, 1});
    auto between = [](const render::Texture2D& p) {
        int n = 0;
        for (const render::Color32& c : p.GetPixels32()) n += c.r > 25 && c.r < 230 ? 1 : 0;
        return n;
    };
    engine::QualitySettings::SetAntiAliasing(0);
    EXPECT_EQ(between(*Draw()), 0);
    engine::QualitySettings::SetAntiAliasing(4);
    EXPECT_GT(between(*Draw()), 100);
}

}  // namespace
