#pragma once
// Objects that hold something to release explicitly (buffers, network messages).

class IDispose {
public:
    virtual ~IDispose() = default;
    virtual void Dispose() = 0;
};
