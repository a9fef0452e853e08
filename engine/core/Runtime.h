#pragma once
// The process's platform state: clocks, application facts and the screen. One instance; the
// frame driver advances it and a test resets it for a fresh world.
#include "engine/core/Application.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/Clock.h"
#include "engine/core/Display.h"

namespace engine {

class Runtime {
public:
    static Runtime& Get();

    Clock clock;
    Application app;
    Screen screen;
    Displays displays;
    BackgroundWork background;  // not reset: it counts work still running

    // Clocks, application facts, screen and displays back to their first state.
    void Reset();
};

inline Clock& GameClock() { return Runtime::Get().clock; }
inline Application& App() { return Runtime::Get().app; }
inline Screen& GetScreen() { return Runtime::Get().screen; }
inline Displays& GetDisplays() { return Runtime::Get().displays; }

}  // namespace engine
