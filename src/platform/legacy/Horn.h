#pragma once
#include <memory>

#include "platform/engine/Component.h"

namespace audio {
class AudioClip;
}

namespace legacy {

// The car template's horn: sounds while held.
class Horn : public engine::Component {
public:
    std::shared_ptr<audio::AudioClip> hornClip;

    void HornOn();
    void HornOff();
    bool sounding() const;
};

}  // namespace legacy
