#pragma once

namespace engine {

// While one lives, components added to active objects wait with Awake/OnEnable until the
// outermost batch ends, so a scene or template can set every field first (as a scene file
// would have). Scene builds and Prefab::Instantiate open one themselves.
class AwakeBatch {
public:
    AwakeBatch();
    ~AwakeBatch();
    AwakeBatch(const AwakeBatch&) = delete;
    AwakeBatch& operator=(const AwakeBatch&) = delete;
};

}  // namespace engine
