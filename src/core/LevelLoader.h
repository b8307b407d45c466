#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

// Shows one of several prepared level roots: the one stored under "LevelID", or the last one
// when the stored index is past the end.
class LevelLoader : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> Levels;

    void Start() override;
};
