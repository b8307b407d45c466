/*
 * Writes a model as a single binary glTF file held in memory. Materials, meshes and nodes are
 * copied into a tinygltf model in turn, while vertex data, indices and PNG pictures are appended
 * to one shared buffer that views and accessors describe. Meshes, materials and nodes keep their
 * positions in the lists, so the model's own indices are valid in the output unchanged. Geometry,
 * transforms and colours pass through GltfAxes on the way.
 */
#include "platform/model/GlbWriter.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/model/GltfAxes.h"
#include "platform/render/Texture2D.h"

namespace model {

namespace {

using engine::Vector3;

// The one binary buffer and the views and accessors over it.
class Packer {
public:
    // Creates the buffer that View appends to. Only a reference is kept, so the glTF model must
    // outlive the packer.
    explicit Packer(tinygltf::Model& gltf) : gltf_(gltf) { gltf_.buffers.emplace_back(); }

    int View(const void* data, size_t bytes, int target) {
        std::vector<unsigned char>& buffer = gltf_.buffers[0].data;
        // Pads with zeros to the next multiple of four, as float and 32-bit index data need: a
        // buffer of 5 bytes grows to 8, one of 8 stays. This must happen before the offset is
        // taken, or the view would start in the padding.
        buffer.resize((buffer.size() + 3) / 4 * 4, 0);
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* p = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), p, p + bytes);
        gltf_.bufferViews.push_back(view);
        return static_cast<int>(gltf_.bufferViews.size()) - 1;
    }

    int Floats(const std::vector<float>& values, int components) {
        tinygltf::Accessor a;
        a.bufferView = View(values.data(), values.size() * sizeof(float), TINYGLTF_TARGET_ARRAY_BUFFER);
        a.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
        // An accessor counts elements, not floats: 12 floats of 3 components are 4 vertices.
        a.count = values.size() / static_cast<size_t>(components);
        a.type = components == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3;
        // Normals have three components too and so also get a box, which glTF allows.
        if (components == 3) Bounds(values, a);
        gltf_.accessors.push_back(a);
        return static_cast<int>(gltf_.accessors.size()) - 1;
    }

    int Indices(std::span<const int> triangles, size_t vertexCount) {
        tinygltf::Accessor a;
        a.count = triangles.size();
        a.type = TINYGLTF_TYPE_SCALAR;
        // With 65535 vertices the highest index is 65534, which leaves out 65535, a value glTF
        // does not permit as a 16-bit index. Larger meshes take four bytes per index.
        if (vertexCount <= 65535) {
            std::vector<uint16_t> shorts(triangles.begin(), triangles.end());
            a.bufferView = View(shorts.data(), shorts.size() * 2, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        } else {
            std::vector<uint32_t> ints(triangles.begin(), triangles.end());
            a.bufferView = View(ints.data(), ints.size() * 4, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
            a.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
        }
        gltf_.accessors.push_back(a);
        return static_cast<int>(gltf_.accessors.size()) - 1;
    }

private:
    // Positions must carry their box.
    static void Bounds(const std::vector<float>& v, tinygltf::Accessor& a) {
        // An empty list leaves the box unset and avoids reading a first vertex that is not there.
        if (v.size() < 3) return;
        a.minValues = {v[0], v[1], v[2]};
        a.maxValues = a.minValues;
        for (size_t i = 0; i + 2 < v.size(); i += 3)
            for (size_t k = 0; k < 3; ++k) {
                a.minValues[k] = std::min(a.minValues[k], double(v[i + k]));
                a.maxValues[k] = std::max(a.maxValues[k], double(v[i + k]));
            }
    }
    tinygltf::Model& gltf_;
};

std::vector<double> Linear(engine::Color c, bool alpha) {
    const engine::Color l = GltfAxes::ToLinear(c);
    // Alpha comes from the original colour, because opacity is not gamma-encoded and must skip the
    // conversion to linear.
    if (alpha) return {l.r, l.g, l.b, c.a};
    return {l.r, l.g, l.b};
}

int Picture(tinygltf::Model& gltf, Packer& packer, std::map<const render::Texture2D*, int>& made,
            const render::Texture2D& texture) {
    // Keyed by the texture's address, so a texture used by several materials is encoded and stored
    // once and they share its index.
    if (const auto found = made.find(&texture); found != made.end()) return found->second;
    const std::vector<uint8_t> png = texture.EncodeToPNG();
    tinygltf::Image image;
    image.name = texture.name;
    image.mimeType = "image/png";
    // Target 0 marks the view as neither vertex nor index data, which suits picture bytes.
    image.bufferView = packer.View(png.data(), png.size(), 0);
    gltf.images.push_back(image);
    tinygltf::Texture t;
    t.source = static_cast<int>(gltf.images.size()) - 1;
    tinygltf::Sampler sampler;
    const bool repeat = texture.wrapMode == render::Texture::WrapMode::Repeat;
    sampler.wrapS = sampler.wrapT = repeat ? TINYGLTF_TEXTURE_WRAP_REPEAT : TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
    gltf.samplers.push_back(sampler);
    t.sampler = static_cast<int>(gltf.samplers.size()) - 1;
    gltf.textures.push_back(t);
    return made[&texture] = static_cast<int>(gltf.textures.size()) - 1;
}

void Materials(const Model& model, tinygltf::Model& gltf, Packer& packer) {
    std::map<const render::Texture2D*, int> pictures;
    for (const auto& m : model.materials) {
        tinygltf::Material out;
        out.name = m->name;
        const engine::Color color = m->color();
        out.pbrMetallicRoughness.baseColorFactor = Linear(color, true);
        out.pbrMetallicRoughness.metallicFactor = m->GetFloat("_Metallic");
        // glTF stores roughness, the opposite of glossiness: 0.75 here is written as 0.25.
        out.pbrMetallicRoughness.roughnessFactor = 1.0f - m->GetFloat("_Glossiness");
        out.emissiveFactor = Linear(m->GetColor("_EmissionColor"), false);
        // In glTF's default opaque mode alpha is ignored, so a see-through colour has to ask for
        // blending.
        if (color.a < 1.0f) out.alphaMode = "BLEND";
        // The cast gives null when there is no main texture or it is not a Texture2D; the material
        // is then written with its colour alone.
        if (auto texture = std::dynamic_pointer_cast<render::Texture2D>(m->mainTexture()))
            out.pbrMetallicRoughness.baseColorTexture.index = Picture(gltf, packer, pictures, *texture);
        gltf.materials.push_back(out);
    }
}

bool Meshes(const Model& model, tinygltf::Model& gltf, Packer& packer) {
    for (const Model::MeshEntry& entry : model.meshes) {
        const render::Mesh& mesh = *entry.mesh;
        std::vector<float> positions, normals, uv;
        for (const Vector3& v : mesh.vertices()) {
            const Vector3 p = GltfAxes::Mirror(v);
            positions.insert(positions.end(), {p.x, p.y, p.z});
        }
        for (const Vector3& n : mesh.normals()) {
            const Vector3 p = GltfAxes::Mirror(n);
            normals.insert(normals.end(), {p.x, p.y, p.z});
        }
        for (const engine::Vector2& t : mesh.uv()) {
            const engine::Vector2 f = GltfAxes::FlipV(t);
            uv.insert(uv.end(), {f.x, f.y});
        }
        // Packed once per mesh and shared by all its primitives, so submeshes differ only in their
        // indices and material.
        std::map<std::string, int> attributes{{"POSITION", packer.Floats(positions, 3)}};
        if (!normals.empty()) attributes["NORMAL"] = packer.Floats(normals, 3);
        if (!uv.empty()) attributes["TEXCOORD_0"] = packer.Floats(uv, 2);
        tinygltf::Mesh out;
        out.name = mesh.name;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            // Each submesh needs a material entry. A missing one fails the whole write, and the
            // caller gets no bytes.
            if (static_cast<size_t>(s) >= entry.materials.size()) return false;
            tinygltf::Primitive p;
            p.attributes = attributes;
            p.indices = packer.Indices(mesh.SubMeshTriangles(s), mesh.vertices().size());
            p.material = entry.materials[static_cast<size_t>(s)];
            p.mode = TINYGLTF_MODE_TRIANGLES;
            out.primitives.push_back(p);
        }
        gltf.meshes.push_back(out);
    }
    return true;
}

void Nodes(const Model& model, tinygltf::Model& gltf) {
    tinygltf::Scene scene;
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const Model::Node& n = model.nodes[i];
        tinygltf::Node out;
        out.name = n.name;
        out.mesh = n.mesh;
        const Vector3 p = GltfAxes::Mirror(n.position);
        const engine::Quaternion q = GltfAxes::Mirror(n.rotation);
        // Parts equal to glTF's defaults are left out, since a reader assumes zero translation, no
        // rotation and a scale of one.
        if (p != Vector3::zero()) out.translation = {p.x, p.y, p.z};
        if (!(q == engine::Quaternion::identity())) out.rotation = {q.x, q.y, q.z, q.w};
        if (n.scale != Vector3::one()) out.scale = {n.scale.x, n.scale.y, n.scale.z};
        gltf.nodes.push_back(out);
        // A node without a parent becomes a scene root. Otherwise the parent is looked up among
        // nodes already written, so parents must come before their children in the model's list.
        if (n.parent < 0)
            scene.nodes.push_back(static_cast<int>(i));
        else
            gltf.nodes[static_cast<size_t>(n.parent)].children.push_back(static_cast<int>(i));
    }
    gltf.scenes.push_back(scene);
    gltf.defaultScene = 0;
}

}  // namespace

std::vector<uint8_t> GlbWriter::Write(const Model& model, const std::string& generator) {
    tinygltf::Model gltf;
    gltf.asset.version = "2.0";
    gltf.asset.generator = generator;
    Packer packer(gltf);
    Materials(model, gltf, packer);
    if (!Meshes(model, gltf, packer)) return {};
    Nodes(model, gltf);
    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    // The two flags turn indented JSON off and the binary container on. Failure gives an empty
    // result, as a failed mesh does, so callers have to test for empty.
    if (!writer.WriteGltfSceneToStream(&gltf, out, false, true)) return {};
    const std::string bytes = out.str();
    return {bytes.begin(), bytes.end()};
}

}  // namespace model
