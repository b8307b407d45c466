#pragma once
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {

// The root of a drawn interface. Disabling the component hides everything under it.
class Canvas : public engine::Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher draws on top of lower.
    int sortingOrder = 0;
    // The camera of a ScreenSpaceCamera or WorldSpace canvas.
    engine::Ref<engine::Camera> worldCamera;

    // No canvas on any parent object.
    bool isRootCanvas() const;
    // Screen pixels per unit of the canvas's layout: what its CanvasScaler makes of the screen
    // for a screen-space root canvas, else 1.
    float scaleFactor() const;
    // The outermost canvas this one is nested in (itself when it is a root).
    Canvas* rootCanvas();

    void OnEnable() override;
    void OnDisable() override;

    // Canvases that are enabled on active objects, in the order they were enabled: the
    // interface's walks start here rather than searching the scenes.
    static const std::vector<Canvas*>& allEnabled();
};

}  // namespace ui
