#pragma once
#include <string>

namespace gl {

// A linked vertex and fragment shader pair. Compile or link errors throw std::runtime_error with
// the driver's log, since a front end without its shaders cannot draw anything.
class GlProgram {
public:
    GlProgram(const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    unsigned id() const { return id_; }
    int Uniform(const char* name) const;
    void Use() const;

private:
    unsigned id_ = 0;
};

}  // namespace gl
