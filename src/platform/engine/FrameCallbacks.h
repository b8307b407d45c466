#pragma once
#include <cstdint>

// The per-frame callbacks the engine keeps a flat list of components for, in the order of their
// lists. This is the one place that names them: the lists, their bits, the override check and the
// call each list makes are all generated from it.
#define BRIMVALE_FRAME_CALLBACKS(X) X(Update) X(FixedUpdate) X(LateUpdate) X(OnWillRenderObject)

namespace engine {

enum FrameList : int {
#define BRIMVALE_FRAME_LIST(name) k##name##List,
    BRIMVALE_FRAME_CALLBACKS(BRIMVALE_FRAME_LIST)
#undef BRIMVALE_FRAME_LIST
        kFrameListCount
};

// Which of them a component type overrides, one bit per list.
enum Callback : uint32_t {
#define BRIMVALE_FRAME_BIT(name) k##name = 1u << k##name##List,
    BRIMVALE_FRAME_CALLBACKS(BRIMVALE_FRAME_BIT)
#undef BRIMVALE_FRAME_BIT
};

}  // namespace engine
