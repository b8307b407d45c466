/*
 * Builds the engine's model from a parsed glTF file in two passes: first all materials, then the
 * default scene's node tree, depth first, reading each mesh when a node first names it. A mesh's
 * primitives are gathered into shared vertex arrays and become its sub-meshes. Running totals of
 * vertices and corners are kept across the whole file and tested before each read. The first
 * refusal travels straight up as text, and the output may by then be partly filled, so a caller
 * should use it only on success.
 */
#include "platform/model/GltfImport.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Matrix4x4.h"
#include "platform/model/GltfAxes.h"
#include "platform/render/Shader.h"

namespace model {

namespace {

using engine::Vector2;
using engine::Vector3;
using Why = std::optional<std::string>;

// Roots are at depth 0, so a node at depth 32 is still taken and its child is refused. This bounds
// the recursion in AddNode.
constexpr int kMaxDepth = 32;

std::string Item(const char* list, int i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

// Adds without wrapping round, however large a file's claimed count.
uint64_t Plus(uint64_t total, uint64_t more) { return more > UINT64_MAX - total ? UINT64_MAX : total + more; }

// An empty list passes, since tinygltf leaves properties the file omits empty.
bool Finite(const std::vector<double>& values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Missing channels count as 1, glTF's default for the base colour. Alpha is handed in separately,
// because whether the file's own alpha counts depends on the material's mode.
engine::Color FactorColor(const std::vector<double>& f, float alpha) {
    auto at = [&f](size_t i, double fallback) { return static_cast<float>(i < f.size() ? f[i] : fallback); };
    return GltfAxes::ToScreen(engine::Color{at(0, 1.0), at(1, 1.0), at(2, 1.0), alpha});
}

// A matrix of rotation and scale (no shear, as exporters write) taken apart.
void Decompose(const std::vector<double>& m, Vector3& position, engine::Quaternion& rotation, Vector3& scale) {
    // glTF matrices are stored column by column, so column 3, the translation, is at elements 12
    // to 14.
    auto column = [&m](int c) { return Vector3{float(m[c * 4]), float(m[c * 4 + 1]), float(m[c * 4 + 2])}; };
    position = column(3);
    Vector3 x = column(0), y = column(1), z = column(2);
    scale = {x.magnitude(), y.magnitude(), z.magnitude()};
    // A zero-length axis has no direction and could not be divided by its length, so the rotation
    // falls back to identity while the scale is kept.
    if (scale.x <= 0.0f || scale.y <= 0.0f || scale.z <= 0.0f) {
        rotation = engine::Quaternion::identity();
        return;
    }
    x = x / scale.x;
    y = y / scale.y;
    z = z / scale.z;
    // The z and y axes are enough to fix the rotation. The result is still in glTF's axes; Place
    // mirrors it afterwards.
    rotation = engine::Quaternion::LookRotation(z, y);
}

}  // namespace

// Vertices and uv grow in step, one entry per vertex, and normals do too unless missingNormals is
// set. Entry i of materials belongs to entry i of subMeshes. The key of firstVertex is the
// position, normal and texture coordinate accessors, with -1 for one that is absent.
struct GltfImport::Gathered {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<std::vector<int>> subMeshes;
    std::vector<int> materials;
    bool missingNormals = false;
    // Primitives that share their vertices (the same accessors) share them here too.
    std::map<std::tuple<int, int, int>, size_t> firstVertex;
};

// Materials must come first: meshes refer to them by index, and DefaultMaterial appends after the
// file's own so that it does not shift them.
Why GltfImport::Run(Model& out) {
    if (Why why = Materials(out)) return why;
    return Nodes(out);
}

// One material is appended per glTF material, in file order, so that with an output that starts
// empty a primitive's material index can be used as it stands.
Why GltfImport::Materials(Model& out) {
    for (size_t i = 0; i < gltf_.materials.size(); ++i) {
        const tinygltf::Material& m = gltf_.materials[i];
        const tinygltf::PbrMetallicRoughness& pbr = m.pbrMetallicRoughness;
        if (!Finite(pbr.baseColorFactor) || !Finite(m.emissiveFactor) || !std::isfinite(pbr.metallicFactor) ||
            !std::isfinite(pbr.roughnessFactor))
            return Item("materials", static_cast<int>(i)) + " holds a value that is not a finite number";
        auto material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        material->name = m.name.empty() ? "Material " + std::to_string(i) : m.name;
        // The factor's alpha counts only in BLEND mode; any other mode makes the material opaque,
        // whatever the file's fourth factor says.
        const float alpha =
            m.alphaMode == "BLEND" && pbr.baseColorFactor.size() > 3 ? float(pbr.baseColorFactor[3]) : 1.0f;
        material->SetColor(FactorColor(pbr.baseColorFactor, alpha));
        material->SetFloat("_Metallic", std::clamp(float(pbr.metallicFactor), 0.0f, 1.0f));
        // Glossiness is the opposite of roughness: 0.3 rough becomes 0.7 glossy.
        material->SetFloat("_Glossiness", 1.0f - std::clamp(float(pbr.roughnessFactor), 0.0f, 1.0f));
        // Zeros are passed for a missing glow, because FactorColor would otherwise fill the
        // channels with 1 and make the material shine white.
        engine::Color glow =
            FactorColor(m.emissiveFactor.empty() ? std::vector<double>{0, 0, 0} : m.emissiveFactor, 1.0f);
        material->SetColor("_EmissionColor", glow);
        if (const int texture = pbr.baseColorTexture.index; texture >= 0) {
            if (static_cast<size_t>(texture) >= gltf_.textures.size())
                return Item("materials", static_cast<int>(i)) + " names no texture of the file";
            const int source = gltf_.textures[static_cast<size_t>(texture)].source;
            // A texture leads to its picture by way of its source index. A null entry in the list
            // of pictures is refused like an index out of range.
            if (source < 0 || static_cast<size_t>(source) >= images_.size() || !images_[static_cast<size_t>(source)])
                return Item("textures", texture) + " names no picture of the file";
            // AddVertices reads TEXCOORD_0 alone, so a picture mapped through another set would be
            // placed wrongly.
            if (pbr.baseColorTexture.texCoord != 0)
                return Item("materials", static_cast<int>(i)) + " maps its picture through a second set of coordinates";
            const int sampler = gltf_.textures[static_cast<size_t>(texture)].sampler;
            // A texture without a sampler repeats, which is glTF's default.
            const bool repeat =
                sampler < 0 || (static_cast<size_t>(sampler) < gltf_.samplers.size() &&
                                gltf_.samplers[static_cast<size_t>(sampler)].wrapS == TINYGLTF_TEXTURE_WRAP_REPEAT);
            images_[static_cast<size_t>(source)]->wrapMode =
                repeat ? render::Texture::WrapMode::Repeat : render::Texture::WrapMode::Clamp;
            material->SetMainTexture(images_[static_cast<size_t>(source)]);
        }
        out.materials.push_back(std::move(material));
    }
    return std::nullopt;
}

// Made when a primitive without a material first asks for it, then shared by all later ones
// through the remembered index.
int GltfImport::DefaultMaterial(Model& out) {
    if (defaultMaterial_ < 0) {
        auto material = std::make_shared<render::Material>(render::Shader::Find("Standard"));
        material->name = "Default";
        defaultMaterial_ = static_cast<int>(out.materials.size());
        out.materials.push_back(std::move(material));
    }
    return defaultMaterial_;
}

Why GltfImport::Nodes(Model& out) {
    if (gltf_.scenes.empty()) return "it has no scene";
    // tinygltf gives -1 when the file names no default scene; the first one is taken then.
    const int sceneIndex = gltf_.defaultScene >= 0 ? gltf_.defaultScene : 0;
    if (static_cast<size_t>(sceneIndex) >= gltf_.scenes.size()) return "its default scene does not exist";
    // One flag per glTF node, shared by all the roots, so a node reached from two roots is caught
    // too.
    std::vector<bool> seen(gltf_.nodes.size(), false);
    for (int root : gltf_.scenes[static_cast<size_t>(sceneIndex)].nodes)
        if (Why why = AddNode(root, -1, 0, out, seen)) return why;
    if (out.nodes.empty()) return "its scene holds no nodes";
    return std::nullopt;
}

Why GltfImport::AddNode(int index, int parent, int depth, Model& out, std::vector<bool>& seen) {
    if (index < 0 || static_cast<size_t>(index) >= gltf_.nodes.size()) return Item("nodes", index) + " does not exist";
    // A node may have one parent only. This also ends a cycle: in A, B, A the second A is refused.
    if (seen[static_cast<size_t>(index)]) return Item("nodes", index) + " appears twice in the tree";
    if (depth > kMaxDepth) return "its node tree is deeper than " + std::to_string(kMaxDepth);
    seen[static_cast<size_t>(index)] = true;
    const tinygltf::Node& node = gltf_.nodes[static_cast<size_t>(index)];
    Model::Node made;
    made.name = node.name;
    made.parent = parent;
    // Place's text starts with a space, so that it reads on from the node's name.
    if (Why why = Place(node, made)) return Item("nodes", index) + why.value();
    if (node.mesh >= 0)
        if (Why why = MeshOf(node.mesh, out, made.mesh)) return why;
    // The node is stored before its children are visited, so a parent's index is lower than its
    // children's. The index is needed because storing children may move the vector's contents.
    const int self = static_cast<int>(out.nodes.size());
    out.nodes.push_back(std::move(made));
    for (int child : node.children)
        if (Why why = AddNode(child, self, depth + 1, out, seen)) return why;
    return std::nullopt;
}

Why GltfImport::Place(const tinygltf::Node& node, Model::Node& out) const {
    if (!Finite(node.translation) || !Finite(node.rotation) || !Finite(node.scale) || !Finite(node.matrix))
        return std::string(" holds a value that is not a finite number");
    // A full matrix takes the place of separate translation, rotation and scale. Parts the file
    // leaves out keep the defaults of Model::Node.
    if (node.matrix.size() == 16) {
        Decompose(node.matrix, out.position, out.rotation, out.scale);
    } else {
        if (node.translation.size() == 3)
            out.position = {float(node.translation[0]), float(node.translation[1]), float(node.translation[2])};
        if (node.rotation.size() == 4)
            out.rotation = {float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]),
                            float(node.rotation[3])};
        if (node.scale.size() == 3) out.scale = {float(node.scale[0]), float(node.scale[1]), float(node.scale[2])};
    }
    // Both ways of giving a transform meet here, so each is mirrored once: position (1, 2, 3)
    // becomes (-1, 2, 3). Scale stays, as flipping the x axis does not change lengths along the
    // axes.
    out.position = GltfAxes::Mirror(out.position);
    out.rotation = GltfAxes::Mirror(out.rotation);
    return std::nullopt;
}

Why GltfImport::MeshOf(int index, Model& out, int& made) {
    // Nodes that name the same glTF mesh get the same model mesh, so its data is read and counted
    // against the limits once.
    if (const auto found = meshes_.find(index); found != meshes_.end()) {
        made = found->second;
        return std::nullopt;
    }
    if (static_cast<size_t>(index) >= gltf_.meshes.size()) return Item("meshes", index) + " does not exist";
    const tinygltf::Mesh& source = gltf_.meshes[static_cast<size_t>(index)];
    Gathered g;
    for (const tinygltf::Primitive& p : source.primitives) {
        if (Why why = AddPrimitive(p, g)) return Item("meshes", index) + ": " + why.value();
        g.materials.push_back(p.material >= 0 ? p.material : DefaultMaterial(out));
    }
    for (int m : g.materials)
        if (static_cast<size_t>(m) >= out.materials.size())
            return Item("meshes", index) + " names no material of the file";
    auto mesh = std::make_shared<render::Mesh>();
    mesh->name = source.name.empty() ? "Mesh " + std::to_string(index) : source.name;
    mesh->SetVertices(std::move(g.vertices));
    if (!g.subMeshes.empty()) mesh->SetSubMeshes(g.subMeshes);
    // A single primitive without normals leaves the list shorter than the vertices, so normals are
    // then worked out for the whole mesh and those read are dropped.
    if (g.missingNormals)
        mesh->RecalculateNormals();
    else
        mesh->SetNormals(std::move(g.normals));
    mesh->SetUV(std::move(g.uv));
    made = static_cast<int>(out.meshes.size());
    out.meshes.push_back({std::move(mesh), std::move(g.materials)});
    meshes_[index] = made;
    return std::nullopt;
}

Why GltfImport::AddPrimitive(const tinygltf::Primitive& p, Gathered& g) {
    // tinygltf uses -1 for a mode not given, and glTF's default is triangles.
    if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) return "a primitive is not made of triangles";
    const auto position = p.attributes.find("POSITION");
    if (position == p.attributes.end()) return "a primitive has no positions";
    const auto normal = p.attributes.find("NORMAL");
    const auto uv = p.attributes.find("TEXCOORD_0");
    const std::tuple<int, int, int> key{position->second, normal == p.attributes.end() ? -1 : normal->second,
                                        uv == p.attributes.end() ? -1 : uv->second};
    size_t count = 0, first = 0;
    // Primitives often differ only in their indices. If two name accessors (0, 1, 2), the second
    // reuses the first one's vertices and only adds triangles.
    if (const auto shared = g.firstVertex.find(key); shared != g.firstVertex.end()) {
        first = shared->second;
        count = accessors_.Count(position->second).value_or(0);
    } else {
        first = g.vertices.size();
        if (Why why = AddVertices(p, g, count)) return why;
        g.firstVertex[key] = first;
    }
    return AddTriangles(p, g, first, count);
}

Why GltfImport::AddVertices(const tinygltf::Primitive& p, Gathered& g, size_t& count) {
    // Counted before anything is read, so a file cannot make the reader size a buffer past the limits.
    const int positions = p.attributes.at("POSITION");
    vertices_ = Plus(vertices_, accessors_.Count(positions).value_or(0));
    if (vertices_ > static_cast<uint64_t>(limits_.vertices))
        return "more than " + std::to_string(limits_.vertices) + " vertices";
    std::vector<float> floats;
    if (Why why = accessors_.Floats(positions, 3, floats)) return why;
    // The positions set the vertex count; normals and texture coordinates must match it, or the
    // parallel lists would drift apart.
    count = floats.size() / 3;
    for (size_t i = 0; i < count; ++i)
        g.vertices.push_back(GltfAxes::Mirror(Vector3{floats[3 * i], floats[3 * i + 1], floats[3 * i + 2]}));

    const auto normal = p.attributes.find("NORMAL");
    if (normal == p.attributes.end()) {
        g.missingNormals = true;
    } else {
        if (Why why = accessors_.Floats(normal->second, 3, floats)) return why;
        if (floats.size() != count * 3) return "its normals do not match its positions";
        for (size_t i = 0; i < count; ++i)
            g.normals.push_back(
                GltfAxes::Mirror(Vector3{floats[3 * i], floats[3 * i + 1], floats[3 * i + 2]}).normalized());
    }
    const auto uv = p.attributes.find("TEXCOORD_0");
    if (uv == p.attributes.end()) {
        // Pads with zeros up to the vertices just added, so that a later primitive's coordinates
        // still start at its own first vertex.
        g.uv.resize(g.vertices.size(), Vector2{0, 0});
    } else {
        if (Why why = accessors_.Floats(uv->second, 2, floats)) return why;
        if (floats.size() != count * 2) return "its texture coordinates do not match its positions";
        for (size_t i = 0; i < count; ++i) g.uv.push_back(GltfAxes::FlipV({floats[2 * i], floats[2 * i + 1]}));
    }
    return std::nullopt;
}

Why GltfImport::AddTriangles(const tinygltf::Primitive& p, Gathered& g, size_t first, size_t count) {
    // Without indices each vertex is one corner, so the vertex count is added instead. Shared
    // vertices are counted once, but the corners of every primitive count.
    indices_ = Plus(indices_, p.indices >= 0 ? accessors_.Count(p.indices).value_or(0) : count);
    if (indices_ > static_cast<uint64_t>(limits_.indices))
        return "more than " + std::to_string(limits_.indices) + " triangle corners";
    std::vector<uint32_t> indices;
    if (p.indices >= 0) {
        if (Why why = accessors_.Indices(p.indices, indices)) return why;
    } else {
        // Corners are then the vertices in order: 0, 1, 2 is the first triangle, 3, 4, 5 the
        // second.
        for (size_t i = 0; i < count; ++i) indices.push_back(static_cast<uint32_t>(i));
    }
    if (indices.size() % 3 != 0) return "a primitive's corners do not make whole triangles";
    std::vector<int> triangles;
    triangles.reserve(indices.size());
    for (uint32_t i : indices) {
        // Indices are relative to the primitive, so they are tested before the shift; with first
        // at 100, index 2 becomes 102. An index past the count could otherwise land in another
        // primitive's vertices. The corner order stays, because mirroring x already turns the
        // winding.
        if (i >= count) return "a triangle names a vertex past its primitive's " + std::to_string(count);
        triangles.push_back(static_cast<int>(first + i));
    }
    g.subMeshes.push_back(std::move(triangles));
    return std::nullopt;
}

}  // namespace model
