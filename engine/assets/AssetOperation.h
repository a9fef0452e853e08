#pragma once
// A polled asset operation (opening a bundle, loading assets). Local asset operations do
// their work on the first poll after they were asked for, on the main thread, so a caller
// sees them finish in a later tick, never inside the call that started them.
#include "engine/core/Object.h"

namespace engine {

class AssetOperation : public Object {
public:
    bool isDone() {
        Poll();
        return done_;
    }
    float progress() {
        Poll();
        return done_ ? 1.0f : 0.0f;
    }

protected:
    // Runs the work once; sets done_.
    virtual void Run() = 0;
    void Poll() {
        if (!done_ && !running_) {
            running_ = true;
            Run();
            done_ = true;
        }
    }

private:
    bool done_ = false;
    bool running_ = false;
};

}  // namespace engine
