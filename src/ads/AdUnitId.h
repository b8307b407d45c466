#pragma once
#include <optional>
#include <string>

// The ad-unit id a unit requests with: its configured id through the decryptor, or the
// published test unit of its kind in the manager's test mode. Empty when the configured id is
// protected but cannot be decrypted: the request is then abandoned (and logged, naming the unit).
class AdUnitId {
public:
    static std::optional<std::string> Resolve(const std::string& configured, const char* testUnit,
                                              const std::string& unitName);
};
