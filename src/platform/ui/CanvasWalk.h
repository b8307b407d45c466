#pragma once
#include <vector>

namespace ui {

class Canvas;
class Graphic;

// The order the interface draws in, which is also the order pointer hits are judged in (the
// last drawn is on top): screen-space root canvases by sortingOrder, ties in hierarchy order,
// and inside each canvas its objects in hierarchy order, parents before children.
class CanvasWalk {
public:
    // Enabled screen-space root canvases on active objects, lowest sortingOrder first.
    static std::vector<Canvas*> RootCanvases();
    static void RootCanvases(std::vector<Canvas*>& out);  // into a list the caller keeps
    // Enabled world-space root canvases on active objects, in hierarchy order (drawn in the
    // cameras that see their layer, not over the screen).
    static std::vector<Canvas*> WorldCanvases();
    // The graphics that show, back to front: enabled, on active objects, and under no disabled
    // canvas.
    static std::vector<Graphic*> DrawnGraphics();
    static void DrawnGraphics(std::vector<Graphic*>& out);
    // The same for one root canvas.
    static void AppendGraphics(Canvas& root, std::vector<Graphic*>& out);
};

}  // namespace ui
