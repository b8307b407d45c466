#include "ads/AdUnitId.h"

#include "ads/AdmobManager.h"
#include "platform/crypto/CryptoError.h"
#include "platform/engine/Debug.h"

std::optional<std::string> AdUnitId::Resolve(const std::string& configured, const char* testUnit,
                                             const std::string& unitName) {
    AdmobManager* manager = AdmobManager::Instance();
    std::string id;
    try {
        // Decrypted first even in test mode, so a broken protected id shows up while testing.
        id = manager->TestIDS().DX(configured);
    } catch (const crypto::CryptoError&) {
        engine::Debug::LogError("Ad unit " + unitName + ": its ad-unit id cannot be decrypted; request abandoned");
        return std::nullopt;
    }
    if (manager->TestMode) return std::string(testUnit);
    return id;
}
