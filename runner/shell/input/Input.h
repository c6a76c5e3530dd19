// Keyboard, mouse, virtual-button and game-pad input of the runner: the per-step frame tables and their upkeep.
#pragma once

// Copies the live key and mouse tables to the frame tables and updates the virtual buttons and game pads; call at
// the start of every step, before the event passes read input.
void IO_Update();
// Draws the visible virtual buttons on top of the frame.
void VirtualButtons_Draw();
// Queues a "gamepad discovered" asynchronous event for every pad already connected (run once at game start).
void Gamepad_AnnounceAll();
