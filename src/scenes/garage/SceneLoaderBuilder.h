#pragma once

namespace TAVRIPLUGINS {
class LevelLoader;
}

namespace scenes {

// The persistent scene loader with its loading screen (a child, so that it persists with the
// loader) and the progress bar on it. A copy built with a later visit of the scene removes
// itself and the first loader stays.
class SceneLoaderBuilder {
public:
    static TAVRIPLUGINS::LevelLoader* Build();
};

}  // namespace scenes
