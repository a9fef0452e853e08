#pragma once
// Something the tick list serves: OnTick in the frame pass, OnLateTick in the late pass.
class ITicker {
public:
    virtual ~ITicker() = default;
    virtual void OnTick() = 0;
    virtual void OnLateTick() = 0;
};
