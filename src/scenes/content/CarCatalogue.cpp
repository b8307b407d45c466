/*
 * Turns the car list JSON into catalogue entries in file order. Load reads the text and passes it
 * to Parse, which calls ReadEntry for each car, and that in turn uses ReadColor and ReadDriving
 * for the nested parts. A bad field throws, and Parse answers with an empty catalogue and an error
 * text.
 */
#include "scenes/content/CarCatalogue.h"

#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/app/Assets.h"
#include "platform/json/Reader.h"
#include "scenes/content/JsonFields.h"

namespace scenes {

namespace {

using nlohmann::json;

using EntryReader = JsonFields;

engine::Color ReadColor(const json& node, const EntryReader& car, const std::string& field) {
    // The size check also keeps the loop below within the four elements of `c`.
    if (!node.is_array() || (node.size() != 3 && node.size() != 4))
        car.Fail(field, "must be [red, green, blue] or [red, green, blue, alpha]");
    // Alpha starts at 1, so [1, 0.5, 0] becomes an opaque {1, 0.5, 0, 1}.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < node.size(); ++i) {
        if (!node[i].is_number() || node[i].get<double>() < 0 || node[i].get<double>() > 1)
            car.Fail(field, "must hold numbers from 0 to 1");
        c[i] = node[i].get<float>();
    }
    return {c[0], c[1], c[2], c[3]};
}

CarCatalogue::Driving ReadDriving(const json* node, const std::string& where) {
    CarCatalogue::Driving d;
    // No section means all defaults. A section with some fields left out keeps the defaults for
    // those, since each current value is passed as the fallback.
    if (!node) return d;
    const EntryReader r(*node, where);
    constexpr float kBig = 1.0e6f;
    d.basicSpeed = r.Number("basicSpeed", d.basicSpeed, 0.0f, kBig);
    d.speedPerLevel = r.Number("speedPerLevel", d.speedPerLevel, 0.0f, kBig);
    d.extraSpeed = r.Flag("extraSpeed", d.extraSpeed);
    d.basicTorque = r.Number("basicTorque", d.basicTorque, 0.0f, kBig);
    d.torquePerLevel = r.Number("torquePerLevel", d.torquePerLevel, 0.0f, kBig);
    d.extraTorque = r.Flag("extraTorque", d.extraTorque);
    d.basicBrake = r.Number("basicBrake", d.basicBrake, 0.0f, kBig);
    d.brakePerLevel = r.Number("brakePerLevel", d.brakePerLevel, 0.0f, kBig);
    d.extraBrake = r.Flag("extraBrake", d.extraBrake);
    return d;
}

CarCatalogue::Entry ReadEntry(const json& node, size_t index) {
    // The index serves only to name the car in errors, counted from 0: the third car is "cars[2]",
    // and its driving section "cars[2].driving".
    const EntryReader r(node, "cars[" + std::to_string(index) + "]");
    CarCatalogue::Entry e;
    e.name = r.Text("name", std::nullopt, false);
    e.price = r.Whole("price", e.price, 0, std::numeric_limits<int>::max());
    const std::string className = r.Text("class", std::nullopt, false);
    if (!CarCatalogue::ParseClass(className, e.carClass))
        r.Fail("class", "must be one of A_Class ... S_Class, not \"" + className + "\"");
    e.prefsKey = r.Text("key", e.prefsKey, false);
    e.useNameAsPrefsKey = r.Flag("useNameAsKey", e.useNameAsPrefsKey);
    if (const json* colors = r.Child("colors")) {
        if (!colors->is_array() || colors->empty()) r.Fail("colors", "must be a non-empty list of colours");
        for (size_t i = 0; i < colors->size(); ++i)
            e.colors.push_back(ReadColor((*colors)[i], r, "colors[" + std::to_string(i) + "]"));
    } else {
        // Together with the refusal of an empty list, this gives every entry at least one colour,
        // and so at least one body material.
        e.colors.push_back(engine::Color::white());
    }
    e.metallic = r.Number("metallic", e.metallic, 0.0f, 1.0f);
    e.smoothness = r.Number("smoothness", e.smoothness, 0.0f, 1.0f);
    e.driving = ReadDriving(r.Child("driving"), r.where() + ".driving");
    return e;
}

}  // namespace

CarCatalogue CarCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        CarCatalogue none;
        none.error_ = "Car catalogue " + file.string() + " cannot be read";
        return none;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

CarCatalogue CarCatalogue::Parse(std::string_view text, std::string_view sourceName) {
    CarCatalogue catalogue;
    try {
        const json doc = ::json::Reader::Parse(text, sourceName);
        // The order matters: indexing a const document by a missing key is undefined in
        // nlohmann::json, so the type and the key are checked first.
        if (!doc.is_object() || !doc.contains("cars") || !doc["cars"].is_array())
            throw ContentError("must be an object with a list \"cars\"");
        const json& cars = doc["cars"];
        // Cars are added as they are read, so a failure at the third leaves two behind. Each
        // handler below therefore clears the list before setting the error.
        for (size_t i = 0; i < cars.size(); ++i) catalogue.cars_.push_back(ReadEntry(cars[i], i));
    } catch (const ::json::ReadError& e) {
        catalogue.cars_.clear();
        catalogue.error_ = "Car catalogue " + std::string(e.what());
    } catch (const json::exception& e) {
        catalogue.cars_.clear();
        catalogue.error_ = "Car catalogue " + std::string(sourceName) + ": " + e.what();
    } catch (const ContentError& e) {
        catalogue.cars_.clear();
        catalogue.error_ = "Car catalogue " + std::string(sourceName) + ": " + e.what();
    }
    return catalogue;
}

std::filesystem::path CarCatalogue::DefaultFile() { return app::Assets::Path("content/cars.json"); }

// Tries the class values from 0 up to kClassCount, so the enum must stay contiguous from 0. The
// name must match exactly, case included; without a match `carClass` is left untouched.
bool CarCatalogue::ParseClass(std::string_view name, CarObject::CarClasses& carClass) {
    for (int i = 0; i < CarObject::kClassCount; ++i) {
        const auto c = static_cast<CarObject::CarClasses>(i);
        if (CarObject::ClassName(c) == name) {
            carClass = c;
            return true;
        }
    }
    return false;
}

}  // namespace scenes
