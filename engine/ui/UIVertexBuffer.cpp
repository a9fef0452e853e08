#include "engine/ui/UIVertexBuffer.h"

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

void UIVertexBuffer::SetVerticesAndIndices(std::vector<UIVertex> vertices, std::vector<int> indices) {
    if (indices.size() % 3 != 0) throw ArgumentException("indices come three per triangle");
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
            throw ArgumentOutOfRangeException("index " + std::to_string(i) + " is not below the vertex count " +
                                              std::to_string(vertices.size()));
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

}  // namespace engine
