#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace gl {

// A vertex array over one buffer of interleaved floats: attribute i at location i, each of the
// size given, in order. Holds whatever was uploaded last and draws it as triangles, straight
// through the vertices or, once indices were uploaded with them, through the indices.
class VertexArray {
public:
    explicit VertexArray(std::initializer_list<int> attributeSizes);
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    // `streaming`: new data every frame (the interface, the shadows); otherwise kept (meshes).
    void Upload(const std::vector<float>& data, bool streaming);
    // Kept vertices and the triangles' indices into them.
    void UploadIndexed(const std::vector<float>& data, const std::vector<uint32_t>& indices);
    void Draw() const;
    // `count` indices from index `first` (or vertices, without indices).
    void DrawRange(size_t first, size_t count) const;
    int vertexCount() const { return vertexCount_; }
    int floatsPerVertex() const { return floatsPerVertex_; }

private:
    unsigned vao_ = 0, vbo_ = 0, ibo_ = 0;
    int floatsPerVertex_ = 0;
    int vertexCount_ = 0;
    size_t indexCount_ = 0;
};

}  // namespace gl
