// A test seam of the main loop: tests of whole runs count frames and leave head-less mode through it.
// Only tests install it; a run of the runner leaves it empty.
#pragma once

struct MainLoopTestSeam {
    // Runs at the end of every frame.
    void (*frameEnd)() = nullptr;
    // Runs at the game start, before the first room.
    void (*gameStart)() = nullptr;
};
extern MainLoopTestSeam g_MainLoopTestSeam;
