#pragma once
// Runs every live tween once a frame, in the frame driver's step for engine services (after
// the components' OnFrame, before their OnLateFrame), in the order they were started. Scaled
// tweens advance by the frame's game delta, or by the smoothed delta when the settings ask
// for it (and by nothing while the time scale is 0); unscaled ones by the real delta. A tween
// stays live while it runs, held or not; killed ones leave the list.
//
// Tests can keep a record of every tween started (kind, target, the tween itself). One per
// process (Get()); the frame driver's reset kills nothing and drops every tween and record.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector4.h"
#include "engine/tween/Tween.h"

namespace engine {

struct TweenRecord {
    std::string kind;             // "LocalMove", "ShakePosition", "Sequence", ...
    const Object* target = nullptr;
    std::weak_ptr<Tween> tween;   // its settings as they are now
    Vector4 value;                // end value, strength or punch
};

class TweenManager {
public:
    static TweenManager& Get();

    // Starts `tween` (it runs from the next update) and returns it.
    template <class T>
    std::shared_ptr<T> Start(std::shared_ptr<T> tween, std::string kind, Vector4 value = {}) {
        Add(tween, std::move(kind), value);
        return tween;
    }

    // Kills every live tween of `target` (not those inside sequences), completing them first
    // when asked. Returns how many.
    int KillTweensOf(const Object* target, bool complete = false);
    int ActiveCount() const;

    void SetRecording(bool on) { recording_ = on; }
    const std::vector<TweenRecord>& Records() const { return records_; }

    // The frame's pass.
    void Update();

private:
    friend class Tween;     // a tween killed
    friend class Sequence;  // a tween taken into a sequence
    TweenManager();
    void Add(const std::shared_ptr<Tween>& tween, std::string kind, Vector4 value);
    void Clear();
    // A tween leaves the live list at the end of the next update.
    void NoteLeaving() { sweep_ = true; }

    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<TweenRecord> records_;
    bool recording_ = false;
    bool sweep_ = false;
};

}  // namespace engine
