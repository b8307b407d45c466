/*
 * Wraps an OpenGL vertex array with its vertex buffer and an optional index buffer. The
 * constructor fixes the interleaved layout, the uploads replace the contents, and drawing picks
 * indexed or plain triangles by whether indexCount_ is non-zero. These calls, the destructor
 * included, need the GL context to be current.
 */
#include "platform/gl/VertexArray.h"

#include <epoxy/gl.h>

namespace gl {

VertexArray::VertexArray(std::initializer_list<int> attributeSizes) {
    for (int size : attributeSizes) floatsPerVertex_ += size;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const GLsizei stride = floatsPerVertex_ * static_cast<GLsizei>(sizeof(float));
    GLuint location = 0;
    size_t offset = 0;
    // Sizes {2, 4} give a stride of 24 bytes, with location 0 at byte 0 and location 1 at byte 8.
    for (int size : attributeSizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
        ++location;
        offset += static_cast<size_t>(size) * sizeof(float);
    }
}

VertexArray::~VertexArray() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void VertexArray::Upload(const std::vector<float>& data, bool streaming) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    vertexCount_ = static_cast<int>(data.size() / static_cast<size_t>(floatsPerVertex_));
    // Forgets earlier indices, so the next Draw goes straight through the vertices.
    indexCount_ = 0;
}

void VertexArray::UploadIndexed(const std::vector<float>& data, const std::vector<uint32_t>& indices) {
    // Has to come before indexCount_ is set, because Upload zeroes it.
    Upload(data, false);
    glBindVertexArray(vao_);
    if (!ibo_) glGenBuffers(1, &ibo_);
    // The element buffer belongs to the vertex array while it is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    indexCount_ = indices.size();
}

void VertexArray::Draw() const { DrawRange(0, indexCount_ ? indexCount_ : static_cast<size_t>(vertexCount_)); }

// An indexed draw takes its start as a byte offset into the index buffer: first 6 becomes 24.
void VertexArray::DrawRange(size_t first, size_t count) const {
    if (count == 0) return;
    glBindVertexArray(vao_);
    if (indexCount_)
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof(uint32_t)));
    else
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
}

}  // namespace gl
