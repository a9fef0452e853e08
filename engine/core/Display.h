#pragma once
// The displays the application can draw on. Display 0 is the main one; headless there is one,
// the size of the default screen.
#include <array>
#include <functional>
#include <vector>

namespace engine {

struct DisplayInfo {
    int systemWidth = 1080;
    int systemHeight = 1920;
};

struct Displays {
    std::vector<DisplayInfo> list{DisplayInfo{}};
    // Where the platform tells which display a pointer is on: the screen position made
    // relative to that display, as x, y and the display number. Unset, the position is
    // unknown and reads as zero (a single-display platform).
    std::function<std::array<float, 3>(float x, float y)> relativePointer;

    int count() const { return static_cast<int>(list.size()); }
    std::array<float, 3> RelativeMouseAt(float x, float y) const {
        return relativePointer ? relativePointer(x, y) : std::array<float, 3>{0, 0, 0};
    }
};

}  // namespace engine
