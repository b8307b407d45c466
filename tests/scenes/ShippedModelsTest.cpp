/*
 * Checks the shipped model files from three sides: that a fresh run of the tool makes the same
 * models, that each file is sound as geometry, and that each car in the catalogue has a model with
 * its parts. The first test runs the tool as a separate process, reads both copies back through
 * GlbReader and hands them to Compare, which answers with the first difference. The other two look
 * at the shipped folder alone, one reading its files directly, the other going through
 * ModelLibrary. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/model/GlbReader.h"
#include "platform/model/ModelLibrary.h"
#include "platform/render/Texture2D.h"
#include "scenes/content/CarCatalogue.h"
#include "scenes/content/CarModels.h"
#include "scenes/content/RimRange.h"

namespace fs = std::filesystem;

namespace {

using engine::Vector3;

// Floats the tool computes may differ in their last bits between processors (fused multiply-adds
// on ARM64); a millimetre is far below anything a player could see.
constexpr float kTolerance = 1e-3f;

// The tolerance is on the distance, not on each axis: 0.0008 off along both x and y is about
// 0.00113 apart and counts as moved.
bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < kTolerance; }

// Returns an empty string for a match, else a message for the first difference found. The counts
// are compared first because the loops below index both models with the sizes of the made one.
std::string Compare(const model::Model& made, const model::Model& shipped) {
    if (made.nodes.size() != shipped.nodes.size() || made.meshes.size() != shipped.meshes.size() ||
        made.materials.size() != shipped.materials.size())
        return "a different tree, meshes or materials";
    for (size_t i = 0; i < made.nodes.size(); ++i) {
        const auto &a = made.nodes[i], &b = shipped.nodes[i];
        // Rotations are compared by where they turn the forward vector, so the same tolerance
        // serves: for a unit vector 0.001 is about 0.06 of a degree. Names, parents and mesh
        // indices must match exactly, which also fixes the order of the nodes.
        if (a.name != b.name || a.parent != b.parent || a.mesh != b.mesh || !Near(a.position, b.position) ||
            !Near(a.scale, b.scale) || !Near(a.rotation * Vector3::forward(), b.rotation * Vector3::forward()))
            return "node " + a.name + " differs";
    }
    for (size_t i = 0; i < made.meshes.size(); ++i) {
        const render::Mesh &a = *made.meshes[i].mesh, &b = *shipped.meshes[i].mesh;
        // Triangle indices are whole numbers, so they get no tolerance. The vertex counts have to
        // agree before the loop below reads both meshes with one index.
        if (a.triangles() != b.triangles() || a.vertices().size() != b.vertices().size() ||
            made.meshes[i].materials != shipped.meshes[i].materials)
            return "mesh " + a.name + " has other triangles";
        for (size_t v = 0; v < a.vertices().size(); ++v)
            if (!Near(a.vertices()[v], b.vertices()[v]) || !Near(a.normals()[v], b.normals()[v]) ||
                std::fabs(a.uv()[v].x - b.uv()[v].x) > kTolerance || std::fabs(a.uv()[v].y - b.uv()[v].y) > kTolerance)
                return "mesh " + a.name + " vertex " + std::to_string(v) + " moved";
    }
    for (size_t i = 0; i < made.materials.size(); ++i) {
        const render::Material &a = *made.materials[i], &b = *shipped.materials[i];
        const auto pa = std::dynamic_pointer_cast<render::Texture2D>(a.mainTexture());
        const auto pb = std::dynamic_pointer_cast<render::Texture2D>(b.mainTexture());
        // The null checks come before the pixels, so pb is read only when both materials have a
        // picture. Two materials without one match on name alone, while pictures must agree in
        // every pixel.
        if (a.name != b.name || (pa == nullptr) != (pb == nullptr) || (pa && pa->GetPixels32() != pb->GetPixels32()))
            return "material " + a.name + " differs";
    }
    return "";
}

TEST(ShippedModels, TheShippedModelsAreWhatTheToolMakes) {
    // The process id keeps test processes that run at the same time out of each other's folders.
    // Ids are reused, so whatever an earlier run left under this name is cleared first.
    const fs::path out = fs::temp_directory_path() / ("brimvale-models-made-" + std::to_string(getpid()));
    fs::remove_all(out);
    const std::string command =
        std::string("'") + BRIMVALE_TOOL_EXE + "' models --out '" + out.string() + "' > /dev/null";
    const int raw = std::system(command.c_str());
    // std::system gives a wait status here, not the exit code itself, so it is unpacked: the tool
    // must have ended by itself, not by a signal, and with code 0.
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    std::set<std::string> made;
    // Paths are taken relative to the output folder and with forward slashes, the form the
    // library's names are compared in below.
    for (const auto& entry : fs::recursive_directory_iterator(out))
        if (entry.is_regular_file()) made.insert(fs::relative(entry.path(), out).generic_string());
    const std::vector<std::string> shipped = model::ModelLibrary::Names();
    // Comparing the sets catches a file that is shipped but no longer made; the loop below walks
    // the made names only and would pass over it.
    EXPECT_EQ(made, std::set<std::string>(shipped.begin(), shipped.end())) << "the same files";
    for (const std::string& name : made) {
        SCOPED_TRACE(name);
        const auto a = model::GlbReader::ReadFile(out / name),
                   b = model::GlbReader::ReadFile(model::ModelLibrary::Folder() / name);
        ASSERT_TRUE(a.ok()) << a.error;
        ASSERT_TRUE(b.ok()) << b.error;
        EXPECT_EQ(Compare(*a.model, *b.model), "");
    }
    // A failed ASSERT returns from the test before this line, so the made files then stay on disk.
    fs::remove_all(out);
}

// Every shipped model reads within the loader's own limits, with a normal and texture
// coordinates for every vertex, normals of unit length that agree with their faces' winding.
TEST(ShippedModels, EveryModelIsWithinTheLimitsAndItsNormalsAndTextureCoordinatesFitItsFaces) {
    const std::vector<std::string> names = model::ModelLibrary::Names();
    // Without a lower bound an empty or misplaced folder would pass, since the loop would have
    // nothing to check.
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto read = model::GlbReader::ReadFile(model::ModelLibrary::Folder() / name, model::ModelLimits{});
        ASSERT_TRUE(read.ok()) << read.error;
        EXPECT_LE(fs::file_size(model::ModelLibrary::Folder() / name), 256u * 1024u) << "small enough to ship";
        for (const auto& entry : read.model->meshes) {
            const render::Mesh& m = *entry.mesh;
            // These two stop the test on a mismatch because the code below reads normals with
            // vertex indices.
            ASSERT_EQ(m.normals().size(), m.vertices().size());
            ASSERT_EQ(m.uv().size(), m.vertices().size());
            for (const Vector3& n : m.normals()) EXPECT_NEAR(n.magnitude(), 1.0f, 1e-3f);
            int agree = 0, faces = 0;
            const auto& t = m.triangles();
            // Adding to i rather than subtracting from the size matters: the size is unsigned, and
            // for an empty list size - 2 would wrap round to a huge number.
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                const Vector3 a = m.vertices()[t[i]], b = m.vertices()[t[i + 1]], c = m.vertices()[t[i + 2]];
                // The cross product points to the side the winding faces, and its length is twice
                // the triangle's area. Slivers shorter than 1e-6 have no dependable direction and
                // are left out of both counts.
                const Vector3 face = Vector3::Cross(b - a, c - a);
                if (face.magnitude() < 1e-6f) continue;
                ++faces;
                // The three corner normals are summed, so a smoothed corner may lean away from its
                // face as long as the three together still point to the same side.
                agree += Vector3::Dot(face, m.normals()[t[i]] + m.normals()[t[i + 1]] + m.normals()[t[i + 2]]) > 0.0f
                             ? 1
                             : 0;
            }
            EXPECT_EQ(agree, faces) << m.name << ": every face wound the way its normals face";
        }
    }
}

// Each of the catalogue's cars has its model, with the parts the scenes look for, a body whose
// paint is mapped over the whole skin, and the classes' silhouettes differ from each other.
TEST(ShippedModels, EveryCarHasAModelWithItsPartsAndTheClassesHaveSilhouettesOfTheirOwn) {
    const scenes::CarCatalogue catalogue = scenes::CarCatalogue::Load(scenes::CarCatalogue::DefaultFile());
    ASSERT_TRUE(catalogue.ok());
    std::set<std::pair<int, int>> silhouettes;  // height and length, in centimetres
    for (const auto& car : catalogue.cars()) {
        SCOPED_TRACE(car.name);
        const auto m = model::ModelLibrary::Get(scenes::CarModels::FileOf(car.name));
        ASSERT_NE(m, nullptr);
        for (const char* part :
             {scenes::CarModels::kBody, scenes::CarModels::kBrakeLights, scenes::CarModels::kIndicators})
            EXPECT_GE(m->FindNode(part), 0) << part;
        for (const char* wheel : scenes::CarModels::kWheels) EXPECT_GE(m->FindNode(wheel), 0) << wheel;
        // Goes from the body's node to its mesh by index. The mesh's material entries are indices
        // too, into the model's own list, and the first one is expected to be the paint.
        const auto& body =
            m->meshes[static_cast<size_t>(m->nodes[static_cast<size_t>(m->FindNode(scenes::CarModels::kBody))].mesh)];
        EXPECT_EQ(m->materials[static_cast<size_t>(body.materials.front())]->name, "Paint");
        // The range starts inside out, so the first coordinate sets both ends: a u of 0.3 makes
        // lowU and highU 0.3, and later ones widen it.
        float lowU = 1, highU = 0, lowV = 1, highV = 0;
        // Goes through the triangles of submesh 0 rather than the whole vertex list, so vertices
        // used only by other submeshes don't stretch the range.
        for (int i : body.mesh->SubMeshTriangles(0)) {
            const engine::Vector2 uv = body.mesh->uv()[static_cast<size_t>(i)];
            lowU = std::min(lowU, uv.x), highU = std::max(highU, uv.x), lowV = std::min(lowV, uv.y),
            highV = std::max(highV, uv.y);
        }
        EXPECT_LT(lowU, 0.02f);
        EXPECT_GT(highU, 0.98f);
        EXPECT_LT(lowV, 0.02f);
        EXPECT_GT(highV, 0.98f);
        const render::Bounds box = body.mesh->bounds();
        // The cast drops fractions of a centimetre: a body 1.429 high is stored as 142. Bodies
        // that agree in both whole numbers count as one silhouette.
        silhouettes.insert({static_cast<int>(box.size().y * 100), static_cast<int>(box.size().z * 100)});
    }
    EXPECT_GE(silhouettes.size(), 20u) << "no two cars alike, within a class too";
    for (int rim = 0; rim < scenes::RimRange::kCount; ++rim)
        EXPECT_NE(model::ModelLibrary::Get(scenes::CarModels::RimFile(rim)), nullptr) << "rim " << rim;
    for (const char* extra : {scenes::CarModels::kPolice, scenes::CarModels::kRival, scenes::CarModels::kTarget,
                              scenes::CarModels::kTraffic, scenes::CarModels::kTyre})
        EXPECT_NE(model::ModelLibrary::Get(extra), nullptr) << extra;
    const auto police = model::ModelLibrary::Get(scenes::CarModels::kPolice);
    EXPECT_GE(police->FindNode(scenes::CarModels::kLightBarRed), 0) << "the patrol's light bar";
}

}  // namespace
