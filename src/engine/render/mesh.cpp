/*
 * Keeps a mesh's vertices and triangles in memory and copies them to the GPU when they are next
 * drawn after a change. `Changed` links the two: it measures the bounds, marks the GPU's copy as
 * old and raises the version that `Lighter` compares. The lighter version is a smaller mesh with
 * its own buffers, whose vertices are copied from this one.
 */
#include "engine/render/mesh.h"

#include "engine/render/gl.h"

#include <algorithm>

namespace chirpo {
namespace {

void Attribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

template <class T> void Upload(GLenum target, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_DYNAMIC_DRAW);
}

} // namespace

Mesh::~Mesh() {
    // Once the display has closed, the names no longer stand for anything that could be deleted.
    if (!array_ || !gl::IsOpen()) return;
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(2, buffers_);
}

void Mesh::Clear() {
    Vertices.clear();
    Indices.clear();
    LighterIndices.clear();
    lighter_.reset();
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
    ++version_;
}

Mesh* Mesh::Lighter() {
    if (LighterIndices.empty()) return nullptr;
    // The choice of vertices is kept while their number stays the same, so a mesh that merely
    // moves pays only for the copying further down.
    if (!lighter_ || lighterOf_ != Vertices.size()) {
        // One that does not fit these vertices is no lighter version: the mesh is drawn whole.
        lighter_.reset();
        if (LighterIndices.size() % 3 != 0 ||
            std::ranges::any_of(LighterIndices, [&](uint32_t index) { return index >= Vertices.size(); }))
            return nullptr;
        // Only the vertices that its triangles use, numbered in the order that they are first used.
        lighter_ = std::make_unique<Mesh>();
        lighterOf_ = Vertices.size();
        // Indices 7, 3, 7 make `picks_` 7, 3 and are renumbered 0, 1, 0. The largest value marks a
        // vertex not yet used.
        std::vector<uint32_t> renumbered(Vertices.size(), UINT32_MAX);
        picks_.clear();
        for (const uint32_t index : LighterIndices) {
            if (renumbered[index] == UINT32_MAX) {
                renumbered[index] = static_cast<uint32_t>(picks_.size());
                picks_.push_back(index);
            }
            lighter_->Indices.push_back(renumbered[index]);
        }
        // Any version but the current one will do: it makes the next step fill in the vertices.
        lighterVersion_ = version_ - 1;
    }
    if (lighterVersion_ != version_) {
        lighter_->Vertices.resize(picks_.size());
        for (size_t i = 0; i < picks_.size(); ++i) lighter_->Vertices[i] = Vertices[picks_[i]];
        lighter_->Changed();
        lighterVersion_ = version_;
    }
    return lighter_.get();
}

void Mesh::Draw() {
    if (Indices.empty()) return;
    // Made at the first draw, so a mesh can be built before there is a display.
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
    // Must come before the upload: the vertex array remembers the index buffer bound while it is
    // bound, and later draws that upload nothing rely on that.
    glBindVertexArray(array_);
    if (!std::exchange(uploaded_, true)) {
        Upload(GL_ARRAY_BUFFER, buffers_[0], Vertices);
        Upload(GL_ELEMENT_ARRAY_BUFFER, buffers_[1], Indices);
    }
    gl::DrawTriangles(Indices.size());
}

void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(keywords, keyword); }

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

} // namespace chirpo
