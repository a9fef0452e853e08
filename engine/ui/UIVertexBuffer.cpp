/*
 * Keeps two arrays in step: vertices, and indices that name them three per triangle. The quad and
 * stream appends use the current vertex count as the base of their new indices, so geometry
 * already present is untouched. ExpandsInPlace and IndexAsTriangleStream serve EditTriangleStream
 * in the header: the first decides how the stream is expanded, the second rebuilds the indices
 * after the edit.
 */
#include "engine/ui/UIVertexBuffer.h"

#include <numeric>
#include <string>

#include "engine/core/Exception.h"

namespace engine {

void UIVertexBuffer::Check(int i, const char* what) const {
    if (i < 0 || i >= vertexCount())
        throw ArgumentOutOfRangeException(std::string(what) + " " + std::to_string(i) + " is not below the vertex count " +
                                          std::to_string(vertexCount()));
}

void UIVertexBuffer::AddVertex(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    vertices_.push_back(v);
}

// The three vertices must already have been added; all are checked before the insert, so a bad
// index leaves the buffer as it was.
void UIVertexBuffer::AddTriangle(int a, int b, int c) {
    Check(a, "index");
    Check(b, "index");
    Check(c, "index");
    indices_.insert(indices_.end(), {a, b, c});
}

void UIVertexBuffer::AddQuad(const UIVertex (&quad)[4]) {
    const int first = vertexCount();
    vertices_.insert(vertices_.end(), std::begin(quad), std::end(quad));
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void UIVertexBuffer::AddQuads(std::span<const UIVertex> corners) {
    if (corners.size() % 4 != 0) throw ArgumentException("quads come four corners each, got " + std::to_string(corners.size()));
    const int first = vertexCount();
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    const size_t at = indices_.size();
    // Sized once, then filled through a pointer: 8 corners give 12 indices, and after 4 existing
    // vertices the two quads start at 4 and 8.
    indices_.resize(at + corners.size() / 4 * 6);
    int* out = indices_.data() + at;
    for (int q = first, end = first + static_cast<int>(corners.size()); q < end; q += 4, out += 6) {
        out[0] = q, out[1] = q + 1, out[2] = q + 2, out[3] = q + 2, out[4] = q + 3, out[5] = q;
    }
}

UIVertex UIVertexBuffer::GetVertex(int i) const {
    Check(i, "vertex");
    return vertices_[static_cast<size_t>(i)];
}

void UIVertexBuffer::SetVertex(const UIVertex& v, int i) {
    Check(i, "vertex");
    vertices_[static_cast<size_t>(i)] = v;
}

void UIVertexBuffer::GetTriangleStream(std::vector<UIVertex>& out) const {
    out.clear();
    out.reserve(indices_.size());
    for (int i : indices_) out.push_back(vertices_[static_cast<size_t>(i)]);
}

void UIVertexBuffer::AddTriangleStream(const std::vector<UIVertex>& stream) {
    if (stream.size() % 3 != 0)
        throw ArgumentException("a triangle stream holds three vertices per triangle, got " + std::to_string(stream.size()));
    const int first = vertexCount();
    vertices_.insert(vertices_.end(), stream.begin(), stream.end());
    for (int i = 0; i < static_cast<int>(stream.size()); ++i) indices_.push_back(first + i);
}

// A plain quad list passes: its second quad fills positions 6 to 11 but reads vertices 4 to 7. A
// triangle 0, 2, 1 fails, as position 1 reads vertex 2, which the backward pass would already have
// overwritten.
bool UIVertexBuffer::ExpandsInPlace() const {
    // Counted, not searched, so that the loop vectorises.
    const int* idx = indices_.data();
    const int n = indexCount();
    int later = 0;
    for (int p = 0; p < n; ++p) later += idx[p] > p;
    return later == 0;
}

// `raise` is false while an exception from the edit is in flight, so that one reaches the caller.
void UIVertexBuffer::IndexAsTriangleStream(bool raise) {
    const size_t whole = vertices_.size() / 3 * 3, got = vertices_.size();
    // The cut comes before the throw, so the buffer stays usable: 8 vertices become 6, with
    // indices 0 to 5.
    vertices_.resize(whole);
    indices_.resize(whole);
    std::iota(indices_.begin(), indices_.end(), 0);
    if (raise && whole != got)
        throw ArgumentException("a triangle stream holds three vertices per triangle, got " + std::to_string(got));
}

void UIVertexBuffer::SetVerticesAndIndices(std::vector<UIVertex> vertices, std::vector<int> indices) {
    // Everything is checked before the members change, so a refused call keeps the old mesh.
    if (indices.size() % 3 != 0) throw ArgumentException("indices come three per triangle");
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
            throw ArgumentOutOfRangeException("index " + std::to_string(i) + " is not below the vertex count " +
                                              std::to_string(vertices.size()));
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

}  // namespace engine
