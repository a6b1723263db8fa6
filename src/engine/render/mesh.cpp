#include "engine/render/mesh.h"

#include "engine/render/gl.h"

namespace chirpo {
namespace {

void Attribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T> void Upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

} // namespace

Mesh::~Mesh() {
    if (!array_ || !gl::IsOpen()) return;
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(2, buffers_);
}

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Changed() {
    extent_ = {};
    for (const Vertex& vertex : Vertices) extent_.Add(vertex.position);
    uploaded_ = false;
}

void Mesh::Draw() {
    if (Indices.empty()) return;
    if (!array_) {
        glGenVertexArrays(1, &array_);
        glGenBuffers(2, buffers_);
        glBindVertexArray(array_);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        Attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
        Attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
        Attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        Attribute(3, 2, GL_FLOAT, offsetof(Vertex, uv));
    }
    glBindVertexArray(array_);
    if (!std::exchange(uploaded_, true)) {
        Upload(GL_ARRAY_BUFFER, buffers_[0], Vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers_[1], Indices);
    }
    gl::DrawTriangles(Indices.size());
}

} // namespace chirpo
