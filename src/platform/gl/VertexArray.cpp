/*
 * Sets up one vertex array and its buffer, then refills and draws them. The constructor records
 * the interleaved layout in the vertex array, so Upload touches only the buffer and Draw binds
 * only the vertex array. A current GL context is needed throughout, destruction included.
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
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

void VertexArray::Upload(const std::vector<float>& data, bool streaming) {
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 streaming ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    vertexCount_ = static_cast<int>(data.size() / static_cast<size_t>(floatsPerVertex_));
}

void VertexArray::Draw() const {
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, vertexCount_);
}

}  // namespace gl
