#pragma once
#include <string>
#include <string_view>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace ui {
class Text;
}

// A frame-time read-out in the top-left corner: milliseconds per frame and frames per second,
// smoothed over the last frames.
class FPS : public engine::Component {
public:
    float deltaTime = 0.0f;  // smoothed frame time, seconds
    engine::Color color = engine::Color::white();
    // The label it writes; made on its own canvas across the top when left unset, else shown
    // while the read-out is on.
    engine::Ref<ui::Text> label;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

    // "16.7 ms (60 fps)".
    static std::string Format(float frameSeconds);

private:
    // Into a buffer, so the label's text can take it without a new string every frame.
    static std::string_view Write(float frameSeconds, char (&text)[64]);
    bool ownsLabel_ = false;
};
