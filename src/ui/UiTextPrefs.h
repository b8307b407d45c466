#pragma once
#include <string>

#include "platform/engine/Component.h"

// A label that shows one saved value.
class UiTextPrefs : public engine::Component {
public:
    enum class DataTypes { STRING = 0, INT = 1, FLOAT = 2 };

    std::string PrefsKey;
    // Shown while the key holds nothing; for INT and FLOAT it must read as that type.
    std::string DefaultValue;
    DataTypes DataType = DataTypes::STRING;

    void OnEnable() override;
    void UpdateValue();

private:
    std::string StoredText() const;
};
