#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace render {
class Texture2D;
}

// The skin textures of a car in skin-index order: the car's own ("cts/c⟨car⟩"), then the ones
// every car may wear ("cts/gen"), each folder in file-name order. Skin 0 is free.
class CarSkins {
public:
    static std::vector<std::shared_ptr<render::Texture2D>> Load(int car);
    static std::string OwnFolder(int car);
    static inline const std::string kGeneralFolder = "cts/gen";
    // What one car's skins may take decoded unless the setting skins.max_decoded_bytes says.
    static constexpr std::uint64_t kMaxDecodedBytes = 32ull << 20;
    // "skin⟨car⟩": the chosen skin; "cs⟨car⟩sku⟨skin⟩": the skin's lock ("false" once bought).
    static std::string ChosenKey(int car);
    static std::string LockKey(int car, int skin);
};
