#include "ui/UiTextPrefs.h"

#include <charconv>

#include "core/PrefsStore.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Text.h"

namespace {

// A default that does not read as its type counts as 0 rather than stopping the label; the log
// names it so that the scene gets fixed.
template <class T>
T ParsedDefault(const std::string& text, const std::string& key) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (!text.empty() && (error != std::errc{} || end != text.data() + text.size()))
        engine::Debug::LogError("UiTextPrefs \"" + key + "\": default \"" + text + "\" is not a number; 0 is used");
    return error == std::errc{} ? value : T{};
}

// Shortest text that reads back as the same float ("0.1", "2.5", "1e-05").
std::string FloatText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

void UiTextPrefs::OnEnable() { UpdateValue(); }

void UiTextPrefs::UpdateValue() {
    if (auto* label = GetComponent<ui::Text>()) label->text = StoredText();
}

std::string UiTextPrefs::StoredText() const {
    switch (DataType) {
        case DataTypes::INT:
            return std::to_string(PrefsStore::GetInt(PrefsKey, ParsedDefault<std::int32_t>(DefaultValue, PrefsKey)));
        case DataTypes::FLOAT:
            return FloatText(PrefsStore::GetFloat(PrefsKey, ParsedDefault<float>(DefaultValue, PrefsKey)));
        case DataTypes::STRING: break;
    }
    return PrefsStore::GetString(PrefsKey, DefaultValue);
}
