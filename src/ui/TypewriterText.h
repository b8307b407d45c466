#pragma once
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace audio {
class AudioClip;
}
namespace ui {
class Text;
}

// Types a label's text out character by character, with a typing sound on every other one.
class TypewriterText : public engine::Component {
public:
    float delay = 0.01f;  // seconds per character
    std::shared_ptr<audio::AudioClip> audioClip;
    engine::Event<> OnComplete;
    engine::Ref<ui::Text> uiText;
    std::string strs;
    std::string finalStr;

    void OnEnable() override;

private:
    engine::Routine Type();
};
