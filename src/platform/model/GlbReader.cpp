/*
 * Turns the bytes of a .glb file into a model in stages, each of which can refuse the whole file
 * with a reason. The frame and the JSON are checked first, then tinygltf parses the same bytes
 * with its picture decoding and file access replaced by the callbacks here, and finally the import
 * builds the model from the parsed data and the decoded pictures. Reading from disk only loads the
 * bytes and hands them to the same path.
 */
#include "platform/model/GlbReader.h"

#include <tiny_gltf.h>

#include <fstream>
#include <vector>

#include "platform/json/Reader.h"
#include "platform/model/GlbContainer.h"
#include "platform/model/GltfImport.h"
#include "platform/model/GltfPrecheck.h"
#include "platform/render/Texture2D.h"

namespace model {

namespace {

struct Pictures {
    // Borrowed from the caller of Read, which outlasts the parse.
    const ModelLimits* limits = nullptr;
    std::vector<std::shared_ptr<render::Texture2D>> decoded;
};

// tinygltf hands every picture here instead of to its own decoders.
bool DecodePicture(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                   const unsigned char* bytes, int size, void* user) {
    // The user pointer is the Pictures object given to SetImageLoader, so its type here must match
    // the one passed there.
    auto* pictures = static_cast<Pictures*>(user);
    const std::string name = "images[" + std::to_string(index) + "]";
    if (image->mimeType != "image/png") {
        if (err) *err = name + " is not a PNG picture";
        return false;
    }
    auto texture = std::make_shared<render::Texture2D>(1, 1);
    std::string why;
    // The sign is tested before the cast, since a negative size would become a huge unsigned one.
    if (size < 0 || !texture->LoadImage(std::span<const uint8_t>(bytes, static_cast<size_t>(size)), &why)) {
        if (err) *err = name + ": " + why;
        return false;
    }
    const int side = pictures->limits->textureSide;
    if (texture->width() > side || texture->height() > side) {
        if (err) *err = name + " is larger than " + std::to_string(side) + " pixels a side";
        return false;
    }
    texture->name = image->name.empty() ? name : image->name;
    // Pictures are stored by their glTF index, not by order of arrival. If index 2 came first, the
    // list would grow to three slots with the first two null.
    if (pictures->decoded.size() <= static_cast<size_t>(index))
        pictures->decoded.resize(static_cast<size_t>(index) + 1);
    pictures->decoded[static_cast<size_t>(index)] = std::move(texture);
    // Only the dimensions go back to tinygltf; the pixels stay in the engine's texture, which the
    // import receives later.
    image->width = pictures->decoded[static_cast<size_t>(index)]->width();
    image->height = pictures->decoded[static_cast<size_t>(index)]->height();
    return true;
}

// A model keeps to its own file: the parser may open nothing else.
bool NoFile(const std::string&, void*) { return false; }
std::string SamePath(const std::string& path, void*) { return path; }
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string&, void*) {
    if (err) *err = "a model may not read other files";
    return false;
}
bool NoWrite(std::string* err, const std::string&, const std::vector<unsigned char>&, void*) {
    if (err) *err = "a model may not write files";
    return false;
}

GlbReader::Result Refused(std::string_view source, const std::string& reason) {
    return {nullptr, std::string(source) + ": " + reason};
}

}  // namespace

GlbReader::Result GlbReader::Read(std::span<const uint8_t> bytes, std::string_view source, const ModelLimits& limits) {
    // ReadFile makes the same test, but callers with bytes already in memory come straight here.
    if (bytes.size() > limits.fileBytes)
        return Refused(source, std::to_string(bytes.size()) + " bytes, more than the limit of " +
                                   std::to_string(limits.fileBytes));
    std::string why;
    const std::optional<GlbContainer> glb = GlbContainer::Open(bytes, &why);
    if (!glb) return Refused(source, why);
    try {
        const json::Value tree = json::Reader::Parse(glb->json, source, {.maxBytes = limits.fileBytes, .maxDepth = 64});
        // Runs on the separately parsed JSON tree, before tinygltf sees the file, and compares it
        // with the real size of the binary chunk.
        if (auto refused = GltfPrecheck::Check(tree, glb->binary.size(), limits)) return Refused(source, *refused);

        Pictures pictures{&limits, {}};
        tinygltf::TinyGLTF parser;
        // The parser keeps a plain pointer to `pictures`, so that object has to stay alive and in
        // place until loading is done.
        parser.SetImageLoader(&DecodePicture, &pictures);
        parser.SetFsCallbacks({&NoFile, &SamePath, &NoRead, &NoWrite, nullptr});
        tinygltf::Model gltf;
        std::string err, warn;
        // The parser may report several lines; only the first is kept, to give one short reason.
        // Without a newline, find returns npos and substr keeps the whole text.
        if (!parser.LoadBinaryFromMemory(&gltf, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size())))
            return Refused(source, err.empty() ? "the glTF parser refused it" : err.substr(0, err.find('\n')));

        auto made = std::make_shared<Model>();
        // The textures move into the import, so `pictures` must not be read after this.
        if (auto refused = GltfImport(gltf, std::move(pictures.decoded), limits).Run(*made))
            return Refused(source, *refused);
        return {std::move(made), {}};
    } catch (const json::ReadError& e) {
        // Passed on without adding the source, whose name was already given to the JSON reader.
        return {nullptr, e.what()};
    } catch (const std::exception& e) {
        // The parser throws on a few malformed files (an empty binary chunk) rather than reporting them.
        return Refused(source, std::string("the glTF parser failed: ") + e.what());
    }
}

GlbReader::Result GlbReader::ReadFile(const std::filesystem::path& file, const ModelLimits& limits) {
    const std::string source = file.string();
    std::error_code ec;
    // With an error code, a missing or unreadable file is reported through `ec` instead of an
    // exception.
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return Refused(source, "cannot be read: " + ec.message());
    // Tested before the buffer is allocated, so an oversized file costs no memory.
    if (size > limits.fileBytes)
        return Refused(source,
                       std::to_string(size) + " bytes, more than the limit of " + std::to_string(limits.fileBytes));
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // A short read, for instance of a file that shrank after its size was taken, fails here
    // instead of passing on zero-filled bytes.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return Refused(source, "cannot be read");
    return Read(bytes, source, limits);
}

}  // namespace model
