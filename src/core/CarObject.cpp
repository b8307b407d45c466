/*
 * Puts the saved body material on a car when it starts, reads and writes its lock flag, and turns
 * its class into text. GetPrefsKey builds the name under which both saved values lie: the lock
 * flag under the key itself, the material index under the key with "body" added. A change in how
 * that key is built therefore loses sight of both.
 */
#include "core/CarObject.h"

#include <algorithm>
#include <cctype>

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace {
// Indexed by the enumerator's value, so the order must follow CarClasses.
constexpr std::string_view kClassNames[CarObject::kClassCount] = {"A_Class", "B_Class", "C_Class",
                                                                  "D_Class", "E_Class", "S_Class"};

// The cast matters: std::isspace is undefined for a negative char.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
}  // namespace

void CarObject::Start() {
    if (!body) return;
    const std::string key = GetPrefsKey() + "body";
    // A car with nothing stored reads 0 and wears the first skin.
    const int index = PrefsStore::GetInt(key, 0);
    // The range is tested before Skins[index] is touched; an empty list rejects even index 0.
    if (index < 0 || index >= static_cast<int>(Skins.size()) || !Skins[index]) {
        engine::Debug::LogError("Car '" + CarName + "' has no body material " + std::to_string(index) +
                                " (stored under \"" + key + "\"); it keeps the one it has");
        return;
    }
    body->SetSharedMaterial(Skins[index]);
}

std::string CarObject::GetPrefsKey() {
    currentKey = PrefsKey;
    if (UseNameAsPrefsKey) {
        std::string_view name = CarName;
        while (!name.empty() && IsSpace(name.front())) name.remove_prefix(1);
        while (!name.empty() && IsSpace(name.back())) name.remove_suffix(1);
        // The view looks into CarName, not currentKey, so clearing the key leaves the text to copy
        // intact. " Red Fox " becomes "redfox".
        currentKey.clear();
        for (char c : name)
            if (c != ' ') currentKey.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return currentKey;
}

bool CarObject::StoredLock() { return PrefsStore::ReadBool(GetPrefsKey(), true); }

void CarObject::SaveLock(bool locked) { PrefsStore::SetBool(GetPrefsKey(), locked); }

std::string_view CarObject::ClassName(CarClasses carClass) {
    const int i = static_cast<int>(carClass);
    return i >= 0 && i < kClassCount ? kClassNames[i] : std::string_view("Unknown_Class");
}

std::string CarObject::ClassLabel(CarClasses carClass) {
    std::string label(ClassName(carClass));
    // "C_Class" becomes "C Class" here, then "C CLASS" below.
    std::replace(label.begin(), label.end(), '_', ' ');
    std::transform(label.begin(), label.end(), label.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return label;
}
