#pragma once
// The vertices and triangles a UI graphic builds its mesh from, handed to its mesh rebuild and
// then to each mesh modifier on its object. Besides indexed triangles it reads and writes the
// "triangle stream": three vertices per triangle, in index order (a quad is six).
// Indices out of range raise ArgumentOutOfRangeException. An engine object, so scripts can
// hand a graphic's buffer to a mesh hook.
#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIVertex.h"

namespace engine {

class UIVertexBuffer : public Object {
public:
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    int indexCount() const { return static_cast<int>(indices_.size()); }

    void AddVertex(const UIVertex& v) { vertices_.push_back(v); }
    void AddVertex(Vector3 position, Color32 color, Vector4 uv0);
    void AddTriangle(int a, int b, int c);
    // Four corners in order; two triangles 0-1-2 and 2-3-0.
    void AddQuad(const UIVertex (&quad)[4]);
    // Groups of four corners (a multiple of four), each added as AddQuad adds one.
    void AddQuads(std::span<const UIVertex> corners);

    UIVertex GetVertex(int i) const;
    void SetVertex(const UIVertex& v, int i);

    // Replaces `out` with the triangle stream.
    void GetTriangleStream(std::vector<UIVertex>& out) const;
    // Appends a triangle stream (its length a multiple of three) as new vertices and triangles.
    void AddTriangleStream(const std::vector<UIVertex>& stream);
    // Turns the buffer into its own triangle stream, lets `edit` change that stream (rewrite
    // vertices, append whole triangles) and indexes the result 0..n-1: the same buffer as
    // GetTriangleStream, edit, Clear and AddTriangleStream give, without copying the stream
    // out and back. A stream `edit` leaves (or throws with) not a multiple of three is cut to
    // whole triangles, and then raises ArgumentException.
    template <class Edit>
    void EditTriangleStream(Edit&& edit) {
        EditTriangleStream([](size_t, const UIVertex&) {}, std::forward<Edit>(edit));
    }
    // The same, and `visit(position, vertex)` first hears every stream vertex as it is made, in
    // no set order: a pass that only reads the stream needs no walk of its own.
    template <class Visit, class Edit>
    void EditTriangleStream(Visit&& visit, Edit&& edit) {
        const size_t n = indices_.size(), m = vertices_.size();
        if (ExpandsInPlace()) {
            // Past the old vertices first, then from the back: every vertex is read before its
            // own place is overwritten.
            vertices_.reserve(n);
            for (size_t p = m; p < n; ++p) {
                vertices_.push_back(vertices_[static_cast<size_t>(indices_[p])]);
                visit(p, vertices_.back());
            }
            for (size_t p = std::min(m, n); p-- > 0;) {
                vertices_[p] = vertices_[static_cast<size_t>(indices_[p])];
                visit(p, vertices_[p]);
            }
            vertices_.resize(n);
        } else {
            std::vector<UIVertex> stream;
            GetTriangleStream(stream);
            vertices_.swap(stream);
            for (size_t p = 0; p < n; ++p) visit(p, vertices_[p]);
        }
        try {
            edit(vertices_);
        } catch (...) {
            IndexAsTriangleStream(false);
            throw;
        }
        IndexAsTriangleStream(true);
    }
    // Replaces everything with these vertices and indices.
    void SetVerticesAndIndices(std::vector<UIVertex> vertices, std::vector<int> indices);

    const std::vector<UIVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

private:
    void Check(int i, const char* what) const;
    // Whether no stream position reads a vertex after it (quads always qualify).
    bool ExpandsInPlace() const;
    void IndexAsTriangleStream(bool raise);
    std::vector<UIVertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
