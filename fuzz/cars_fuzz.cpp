// The car catalogue (content/cars.json): every car or none, with the fault named.
#include "FuzzSupport.h"
#include "scenes/content/CarCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto catalogue = scenes::CarCatalogue::Parse(fuzz::Text(data, size), "cars.json");
    fuzz::Check(catalogue.ok() || (catalogue.cars().empty() && !catalogue.error().empty()));
    for (const auto& car : catalogue.cars()) fuzz::Check(!car.name.empty() && !car.colors.empty() && car.price >= 0);
    return 0;
}
