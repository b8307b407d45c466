/*
 * Checks that the GLB reader refuses damaged or oversized models with an error that says why. A
 * small valid model is written to bytes, then either taken apart, spoiled in one place and packed
 * again, or read unchanged under tight limits. The reader reports failure through its Result, so
 * the tests look at ok() and the error text. Each case carries the part of the message it expects,
 * which shows that the intended check refused the file and not some other one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModelFixture.h"
#include "platform/model/GlbReader.h"
#include "platform/model/GlbWriter.h"

namespace {

std::vector<uint8_t> Written() { return model::GlbWriter::Write(SmallModel(), "test"); }

// One way to damage the file. The function may edit the JSON or the binary part before packing, or
// change the packed bytes afterwards when the fault lies in the file's frame.
struct Case {
    const char* what;
    std::function<std::vector<uint8_t>(GlbParts&)> spoil;
    const char* reason;  // a part of the error
};

// The file's frame, its JSON, what the parser would trust and what the accessors claim: each
// fault refuses the whole file, and the error names the file and the fault.
TEST(GlbReaderTest, ABrokenFileIsRefusedWithItsNameAndTheReason) {
    const Case cases[] = {
        {"not glTF",
         [](GlbParts& p) {
             auto b = p.Pack();
             // The first four bytes must spell glTF.
             b[0] = 'X';
             return b;
         },
         "not a binary glTF file"},
        {"version 1",
         [](GlbParts& p) {
             auto b = p.Pack();
             // The version follows the first four bytes as a little-endian 32-bit number, so byte
             // 4 is its lowest byte and this turns version 2 into 1.
             b[4] = 1;
             return b;
         },
         "version 1"},
        {"cut short",
         [](GlbParts& p) {
             auto b = p.Pack();
             // The header still states the old total length, which is now 8 more than the bytes at
             // hand.
             b.resize(b.size() - 8);
             return b;
         },
         "bytes but the file has"},
        {"bad JSON", [](GlbParts& p) { return p.PackText("{\"asset\": "); }, "small.glb"},
        {"another file's data",
         [](GlbParts& p) {
             p.json["buffers"][0]["uri"] = "/etc/passwd";
             return p.Pack();
         },
         "outside the file"},
        {"a view past its buffer",
         [](GlbParts& p) {
             // About a million bytes, far more than the small model's buffer holds.
             p.json["bufferViews"][0]["byteLength"] = 1 << 20;
             return p.Pack();
         },
         "past the end of its buffer"},
        {"a picture from an address",
         [](GlbParts& p) {
             p.json["images"][0]["uri"] = "http://example.com/a.png";
             return p.Pack();
         },
         "not a picture inside"},
        {"an accessor past its data",
         [](GlbParts& p) {
             p.json["accessors"][0]["count"] = 100000;
             return p.Pack();
         },
         "past the end of its data"},
        {"a corner past the vertices",
         [](GlbParts& p) {
             // The first index of the first sub-mesh (unsigned shorts) points far away.
             const size_t at =
                 p.json["bufferViews"][p.json["accessors"][3]["bufferView"].get<int>()]["byteOffset"].get<size_t>();
             // Indices are little-endian shorts, so this sets the low byte. The mesh has 7
             // vertices, so valid indices run from 0 to 6 and 200 is out of range.
             p.binary[at] = 200;
             return p.Pack();
         },
         "past its primitive's 7"},
        {"lines, not triangles",
         [](GlbParts& p) {
             // In glTF mode 1 means lines; triangles are mode 4.
             p.json["meshes"][0]["primitives"][0]["mode"] = 1;
             return p.Pack();
         },
         "not made of triangles"},
        {"a node its own child",
         [](GlbParts& p) {
             // Node 1 is already the child of node 0, so naming 0 as its child closes a loop that
             // a walk down the tree would never leave.
             p.json["nodes"][1]["children"] = {0};
             return p.Pack();
         },
         "appears twice"},
        {"floats that are not numbers",
         [](GlbParts& p) {
             const size_t at =
                 p.json["bufferViews"][p.json["accessors"][0]["bufferView"].get<int>()]["byteOffset"].get<size_t>();
             const float nan = std::numeric_limits<float>::quiet_NaN();
             // Copies the four bytes of the float over the first value of accessor 0. The lengths
             // and counts still agree, so only a look at the values themselves can find this
             // fault.
             std::memcpy(&p.binary[at], &nan, 4);
             return p.Pack();
         },
         "not a finite number"},
        {"a picture that is not PNG",
         [](GlbParts& p) {
             // Only the declared type changes; the picture's bytes stay as they were written.
             p.json["images"][0]["mimeType"] = "image/jpeg";
             return p.Pack();
         },
         "not a PNG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from freshly written parts, so one fault cannot carry over into the
        // next.
        GlbParts parts = GlbParts::Of(Written());
        const auto bytes = c.spoil(parts);
        const model::GlbReader::Result read = model::GlbReader::Read(bytes, "small.glb");
        EXPECT_FALSE(read.ok());
        // The error must begin with the name that was passed in.
        EXPECT_EQ(read.error.rfind("small.glb", 0), 0u) << read.error;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

// Each limit refuses a file just over it and lets one at it through.
TEST(GlbReaderTest, TheLimitsRefuseWhatIsOverThem) {
    const std::vector<uint8_t> glb = Written();
    // One limit with the small model's own count for it and the message expected when the limit is
    // one lower.
    struct Limit {
        const char* what;
        std::function<void(model::ModelLimits&, int)> set;  // the limit at the small model's own count
        int own;
        const char* reason;
    };
    const Limit limits[] = {
        {"file size", [](model::ModelLimits& l, int n) { l.fileBytes = static_cast<size_t>(n); },
         static_cast<int>(glb.size()), "more than the limit of"},
        {"vertices", [](model::ModelLimits& l, int n) { l.vertices = n; }, 7, "more than 6 vertices"},
        {"triangle corners", [](model::ModelLimits& l, int n) { l.indices = n; }, 9, "more than 8 triangle corners"},
        {"picture side", [](model::ModelLimits& l, int n) { l.textureSide = n; }, 2, "larger than 1 pixels"},
        {"nodes", [](model::ModelLimits& l, int n) { l.nodes = n; }, 2, "2 nodes, more than the limit of 1"},
        {"materials", [](model::ModelLimits& l, int n) { l.materials = n; }, 2, "2 materials"},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.what);
        // Both start from the default limits and differ from them in one field, so a refusal comes
        // from the limit being tested. With 7 vertices, a limit of 7 passes and a limit of 6 gives
        // "more than 6 vertices".
        model::ModelLimits at, under;
        limit.set(at, limit.own);
        limit.set(under, limit.own - 1);
        EXPECT_TRUE(model::GlbReader::Read(glb, "small.glb", at).ok());
        const model::GlbReader::Result refused = model::GlbReader::Read(glb, "small.glb", under);
        EXPECT_FALSE(refused.ok());
        EXPECT_NE(refused.error.find(limit.reason), std::string::npos) << refused.error;
    }
}

TEST(GlbReaderTest, AMissingFileIsRefusedByName) {
    // A file that cannot be opened comes back as a failed Result with the path in its error, like
    // a broken one.
    const model::GlbReader::Result read = model::GlbReader::ReadFile("/nonexistent/car.glb");
    EXPECT_FALSE(read.ok());
    EXPECT_NE(read.error.find("/nonexistent/car.glb: cannot be read"), std::string::npos) << read.error;
}

}  // namespace
