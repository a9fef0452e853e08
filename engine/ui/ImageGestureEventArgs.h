#pragma once
// What an image-gesture notification says about the drawing: its lines and points so far.
namespace engine {

struct ImageGestureEventArgs {
    int lineCount = 0;
    int pointCount = 0;
};

}  // namespace engine
