#pragma once
#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace render {

// What surrounds a scene: the sky's gradient (drawn behind everything and lighting every surface
// from above as ambient light, the ground's colour from below) and the distance fog that fades
// far things into the horizon. The first enabled one counts; a scene without one gets the
// defaults below.
class Environment : public engine::Component {
public:
    struct Values {
        engine::Color skyTop{0.30f, 0.52f, 0.86f, 1.0f};
        engine::Color skyHorizon{0.78f, 0.86f, 0.94f, 1.0f};
        engine::Color ground{0.33f, 0.31f, 0.27f, 1.0f};
        // How strongly the sky and ground light what the sun does not.
        float ambientIntensity = 1.0f;
        bool fog = true;
        // Metres from the eye where fog starts and where it hides everything.
        float fogStart = 60.0f;
        float fogEnd = 900.0f;
    };
    Values values;

    // The scene's values: the first enabled environment's, else the defaults.
    static const Values& Current();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace render
