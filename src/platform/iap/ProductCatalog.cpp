/*
 * Reads the product catalogue from JSON and checks it entry by entry. LoadDefault and Load end in
 * Parse, which builds each definition through Entry and its helpers. The helpers throw on the
 * first bad value, and Parse turns that into an error text on a catalogue without products.
 * Callers therefore check ok() instead of catching these errors. An empty product list is valid
 * and gives an empty catalogue with no error.
 */
#include "platform/iap/ProductCatalog.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/app/Assets.h"
#include "platform/json/Reader.h"

namespace iap {

namespace {

using json = nlohmann::json;

// Carries a message that names the place in the document; Parse catches it and puts the file name
// in front.
struct CatalogError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a text field, with `where` as the path used in messages, such as "products[2].id is
// missing". An absent optional field gives an empty string, but one present with another type,
// null included, is refused.
std::string Text(const json& entry, const char* name, const std::string& where, bool required) {
    if (!entry.contains(name)) {
        if (required) throw CatalogError(where + "." + name + " is missing");
        return {};
    }
    // The const operator[] must not be given a missing key, so the contains check above has to
    // come first.
    const json& v = entry[name];
    if (!v.is_string()) throw CatalogError(where + "." + name + " must be a text");
    return v.get<std::string>();
}

ProductType Type(const json& entry, const std::string& where) {
    const std::string type = Text(entry, "type", where, true);
    if (type == "consumable") return ProductType::Consumable;
    if (type == "non_consumable") return ProductType::NonConsumable;
    if (type == "subscription") return ProductType::Subscription;
    throw CatalogError(where + ".type must be one of consumable, non_consumable, subscription");
}

ProductDefinition Entry(const json& entry, const std::string& where) {
    if (!entry.is_object()) throw CatalogError(where + " must be an object");
    ProductDefinition product;
    product.id = Text(entry, "id", where, true);
    if (!ProductCatalog::IsValidId(product.id))
        throw CatalogError(where + ".id must be 1 to 128 letters, digits, '.', '_' or '-'");
    product.type = Type(entry, where);
    product.storeSpecificId = Text(entry, "store_specific_id", where, false);
    // An absent or empty store id falls back to the product's own id, which has already passed the
    // check.
    if (product.storeSpecificId.empty()) product.storeSpecificId = product.id;
    if (!ProductCatalog::IsValidId(product.storeSpecificId))
        throw CatalogError(where + ".store_specific_id must be 1 to 128 letters, digits, '.', '_' or '-'");
    product.title = Text(entry, "title", where, false);
    product.price = Text(entry, "price", where, false);
    const bool subscription = product.type == ProductType::Subscription;
    // One comparison refuses both mistakes: a subscription without a period, and a period on
    // anything else.
    if (entry.contains("period_days") != subscription)
        throw CatalogError(where +
                           (subscription ? ".period_days is missing" : ".period_days is only for subscriptions"));
    if (subscription) {
        const json& days = entry["period_days"];
        // Checked as long long before narrowing to int, so a huge number is refused and not cut
        // down. 30.0 is refused too, since JSON holds it as a floating-point number.
        if (!days.is_number_integer() || days.get<long long>() < 1 || days.get<long long>() > 3660)
            throw CatalogError(where + ".period_days must be a whole number from 1 to 3660");
        product.subscriptionDays = days.get<int>();
    }
    return product;
}

}  // namespace

std::filesystem::path ProductCatalog::DefaultFile() { return app::Assets::Path("content/products.json"); }

ProductCatalog ProductCatalog::LoadDefault() { return Load(DefaultFile()); }

ProductCatalog ProductCatalog::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        ProductCatalog failed;
        failed.error_ = "cannot read the product catalogue " + file.string();
        return failed;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

ProductCatalog ProductCatalog::Parse(std::string_view text, const std::string& fileName) {
    ProductCatalog catalog;
    try {
        // The leading :: reaches the project's json namespace, which the alias json hides here.
        const json root = ::json::Reader::Parse(text, fileName);
        if (!root.is_object() || !root.contains("products") || !root["products"].is_array())
            throw CatalogError("products must be a list");
        const json& list = root["products"];
        for (std::size_t i = 0; i < list.size(); ++i) {
            ProductDefinition product = Entry(list[i], "products[" + std::to_string(i) + "]");
            // Find sees just the entries accepted so far, so the later of two equal ids is the one
            // reported.
            if (catalog.Find(product.id))
                throw CatalogError("products[" + std::to_string(i) + "].id repeats " + product.id);
            catalog.products_.push_back(std::move(product));
        }
    } catch (const ::json::ReadError& e) {
        // Entries before the bad one are already stored, so they are dropped to keep a failed
        // catalogue empty.
        catalog.products_.clear();
        catalog.error_ = e.what();
    } catch (const json::exception& e) {
        catalog.products_.clear();
        catalog.error_ = fileName + ": " + e.what();
    } catch (const CatalogError& e) {
        catalog.products_.clear();
        catalog.error_ = fileName + ": " + e.what();
    }
    return catalog;
}

// The pointer goes into this catalogue's own list, so it must not outlive the catalogue.
const ProductDefinition* ProductCatalog::Find(std::string_view id) const {
    for (const auto& product : products_)
        if (product.id == id) return &product;
    return nullptr;
}

bool ProductCatalog::IsValidId(std::string_view id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        // Plain ASCII ranges keep the answer independent of the locale; spaces and bytes of
        // accented letters fail.
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                        c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

}  // namespace iap
