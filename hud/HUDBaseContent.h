#pragma once
// A HUD item: quads taken by name from its mesh's sprite map, laid out in up to 20 rows centred
// on an anchor, moved, scaled and faded along a motion curve set, and written each frame into
// the item's own buffers for its batched mesh to merge. The base is the floating item itself;
// health bars, texts and sprites replace some of the virtual operations. Buffers and quads are
// pooled and only grow.
//
// The buffers and used counts are open to scripts, so every operation that reads or writes them
// checks them first: a used count past its buffer, a buffer shorter than the quads need, a null
// quad or use after Destroy raises a native exception from that call. Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "hud/HUDQuad.h"
#include "hud/SkipMotionCurveData.h"

class HUDBaseMesh;

class HUDBaseContent : public engine::Object {
public:
    static constexpr int32_t kMaxRows = 20;
    static constexpr int32_t kBufferStep = 30;

    HUDBaseContent();

    void SetParentMesh(const std::shared_ptr<HUDBaseMesh>& mesh) { _parentMesh = mesh; }
    std::shared_ptr<HUDBaseMesh> GetParentMesh() const { return _parentMesh.lock(); }
    void SetStartVertPos(float x, float y) { _startVertPos.x = x, _startVertPos.y = y; }
    // Shares the set and switches its five curves to repeat on both sides.
    void SetCurveData(std::shared_ptr<SkipMotionCurveData> data);
    const std::shared_ptr<SkipMotionCurveData>& GetCurveData() const { return _curveData; }
    void InsertNewLine() { ++currRow; }
    // Takes the quad's first occurrence out of the item into its pool; its row keeps its size.
    void ReleaseTemporary(const std::shared_ptr<HUDQuad>& quad);
    void StopRender();
    // (anchor x - W/2, anchor y, W, H) of the last layout.
    engine::Rect GetRect();

    int32_t GetVertUsedNum() const { return _vertUsedNum; }
    void SetVertUsedNum(int32_t v) { _vertUsedNum = v; }
    int32_t GetUvUsedNum() const { return _uvUsedNum; }
    void SetUvUsedNum(int32_t v) { _uvUsedNum = v; }
    int32_t GetColor32UsedNum() const { return _color32UsedNum; }
    void SetColor32UsedNum(int32_t v) { _color32UsedNum = v; }
    int32_t GetTrianglesUsedNum() const { return _trianglesUsedNum; }
    void SetTrianglesUsedNum(int32_t v) { _trianglesUsedNum = v; }
    int32_t GetRenderVertBeginIndex() const { return _renderVertBeginIndex; }
    void SetRenderVertBeginIndex(int32_t v) { _renderVertBeginIndex = v; }
    bool GetIsStop() const { return _isStop; }
    void SetIsStop(bool v) { _isStop = v; }

    // Cache hints for the memory a frame's draw touches, in two steps as each needs what the one
    // before fetched: the quad list and the used part of the buffers, then the quads themselves
    // (see hud/Prefetch.h).
    void PrefetchLists() const;
    void PrefetchQuads() const;
    int32_t GetVertBufferNum() const { return vertBufferNum; }
    uint8_t GetAlpha() const { return alpha; }
    float GetCurTime() const { return curTime; }

    // Virtual operations, in slot order.
protected:
    virtual void AllocateBuffer(int32_t num);
    virtual void CheckAndResizeBuffer();
    virtual std::shared_ptr<HUDQuad> GetTemporary();

public:
    // Adds one quad at the current row; nothing for a name the sprite map lacks. Raises without
    // a parent mesh and past row 19.
    virtual void Append(const std::string& spriteName);
    virtual void CalcQuadsVert();
    virtual void Update();
    virtual void DrawBuffer();
    virtual void CleanUpBuffer();
    virtual void RecoverRender() { _isStopRender = false; }
    virtual void Clear();
    virtual void Destroy();

    std::vector<std::shared_ptr<HUDQuad>> quads;
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color32> color32;
    std::vector<int32_t> triangles;

protected:
    void ThrowIfDestroyed() const;
    // Raises unless every buffer holds at least `vertices` entries (triangles `indices`).
    void CheckBuffers(size_t vertices, size_t indices) const;
    // Blanks the vertices (4 each) and indices (6 each) of quad slots [fromQuad, toQuad).
    void BlankQuadSlots(size_t fromQuad, size_t toQuad);
    // The laid-out quad list entry, or NullReferenceException for a null one.
    HUDQuad& QuadAt(size_t i) const {
        if (!quads[i]) ThrowNullQuad();
        return *quads[i];
    }
    [[noreturn]] static void ThrowNullQuad();

    std::weak_ptr<HUDBaseMesh> _parentMesh;  // borrowed: the mesh owns its items
    std::shared_ptr<SkipMotionCurveData> _curveData;
    bool _isStop = false;
    engine::Vector3 _startVertPos;
    std::deque<std::shared_ptr<HUDQuad>> recycleQuadList;
    int32_t lastQuadsCount = 0;
    bool _isStopRender = false;
    int32_t vertBufferNum = 0;
    int32_t _vertUsedNum = 0;
    int32_t _uvUsedNum = 0;
    int32_t _color32UsedNum = 0;
    int32_t _trianglesUsedNum = 0;
    int32_t currCol = 0;
    int32_t currRow = 0;
    std::array<engine::Vector2, kMaxRows> rowMaxSize{};
    int32_t _renderVertBeginIndex = 0;
    engine::Vector3 v_axial;
    float speed = 1;
    uint8_t alpha = 255;
    float scale = 1;
    float duration = 1;
    float curTime = 0;
    engine::Rect _rect;
    float _rectMaxWidth = 0;
    float _rectMaxHeight = 0;
};
