// models: makes the shipped models (the catalogue's cars by class, the police car, a rival, a
// chase target and a traffic car; the tyre and the garage's rims; the roadside props and
// scenery) as binary glTF files under assets/models/ or DIR. Everything is made from numbers in
// code, so a run always writes the same models; the shipped ones are this command's output.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "ToolCommand.h"
#include "models/CarModelMaker.h"
#include "models/ModelPictures.h"
#include "models/PropModelMaker.h"
#include "models/WheelModelMaker.h"
#include "platform/app/Assets.h"
#include "platform/model/GlbWriter.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/content/CarModels.h"
#include "scenes/content/RimRange.h"

namespace {

namespace fs = std::filesystem;
using scenes::CarModels;

constexpr const char* kGenerator = "brimvale-tool models";

bool Write(const fs::path& root, const std::string& name, const model::Model& m, std::ostream& err) {
    const fs::path file = root / name;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const std::vector<uint8_t> bytes = model::GlbWriter::Write(m, kGenerator);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (ec || bytes.empty() || !out) {
        err << "brimvale-tool: models: cannot write " << file.string() << "\n";
        return false;
    }
    return true;
}

// The catalogue's cars, each shaped by its class and its place among the class's cars.
bool WriteCatalogue(const fs::path& root, std::ostream& err, int& written) {
    const scenes::CarCatalogue catalogue = scenes::CarCatalogue::Load(scenes::CarCatalogue::DefaultFile());
    if (!catalogue.ok()) {
        err << "brimvale-tool: models: " << catalogue.error() << "\n";
        return false;
    }
    std::map<CarObject::CarClasses, int> inClass;
    for (const scenes::CarCatalogue::Entry& car : catalogue.cars()) {
        const CarShape shape = CarShape::Of(car.carClass, inClass[car.carClass]++);
        CarModelMaker::Livery livery;
        if (!car.colors.empty()) livery.paint = car.colors.front();
        if (!Write(root, CarModels::FileOf(car.name), CarModelMaker::Make(car.name, shape, livery), err)) return false;
        ++written;
    }
    return true;
}

CarModelMaker::Livery Livery(engine::Color paint, float metallic, float smoothness) {
    CarModelMaker::Livery livery;
    livery.paint = paint;
    livery.metallic = metallic;
    livery.smoothness = smoothness;
    return livery;
}

// The missions' cars: a patrol in its livery with a light bar, a rival, a chase target, traffic.
bool WriteMissionCars(const fs::path& root, std::ostream& err, int& written) {
    using Classes = CarObject::CarClasses;
    struct Extra {
        const char* file;
        const char* name;
        CarShape shape;
        CarModelMaker::Livery livery;
    };
    CarModelMaker::Livery police = Livery(engine::Color::white(), 0.2f, 0.7f);
    police.picture = ModelPictures::PoliceLivery();
    police.lightBar = true;
    const Extra extras[] = {
        {CarModels::kPolice, "Patrol", CarShape::Of(Classes::C_Class, 2), police},
        {CarModels::kRival, "Rival", CarShape::Of(Classes::B_Class, 4),
         Livery({0.82f, 0.12f, 0.1f, 1.0f}, 0.6f, 0.75f)},
        {CarModels::kTarget, "Target", CarShape::Of(Classes::E_Class, 1),
         Livery({0.1f, 0.1f, 0.11f, 1.0f}, 0.7f, 0.8f)},
        {CarModels::kTraffic, "Traffic", CarShape::Of(Classes::A_Class, 2),
         Livery({0.62f, 0.64f, 0.66f, 1.0f}, 0.6f, 0.5f)},
    };
    for (const Extra& e : extras) {
        if (!Write(root, e.file, CarModelMaker::Make(e.name, e.shape, e.livery), err)) return false;
        ++written;
    }
    return true;
}

bool WriteWheels(const fs::path& root, std::ostream& err, int& written) {
    if (!Write(root, CarModels::kTyre, WheelModelMaker::Tyre(), err)) return false;
    ++written;
    for (int rim = 0; rim < scenes::RimRange::kCount; ++rim) {
        if (!Write(root, CarModels::RimFile(rim), WheelModelMaker::Rim(rim), err)) return false;
        ++written;
    }
    return true;
}

int Models(ToolInvocation& inv) {
    fs::path root = app::Assets::Path("models");
    if (inv.args.size() == 2 && inv.args[0] == "--out") {
        root = inv.args[1];
    } else if (!inv.args.empty()) {
        inv.err << "usage: brimvale-tool models [--out DIR]\n";
        return 2;
    }
    int written = 0;
    if (!WriteCatalogue(root, inv.err, written) || !WriteMissionCars(root, inv.err, written) ||
        !WriteWheels(root, inv.err, written))
        return 1;
    for (const PropModelMaker::Made& prop : PropModelMaker::All()) {
        if (!Write(root, prop.file, prop.model, inv.err)) return 1;
        ++written;
    }
    inv.out << "wrote " << written << " models under " << root.string() << "\n";
    return 0;
}

const ToolCommand modelsCommand(
    "models", "models [--out DIR]                 make the shipped models (into the assets by default)", Models);

}  // namespace
