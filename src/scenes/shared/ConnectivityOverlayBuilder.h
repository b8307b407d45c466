#pragma once

namespace scenes {

// The offline notice of both scenes: the network watch with its own canvas, on an object of its
// own that survives scene loads. A scene opened again brings a copy, which removes itself.
class ConnectivityOverlayBuilder {
public:
    static void Build();
};

}  // namespace scenes
