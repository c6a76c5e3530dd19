// The graphics side of the runner's start-up and shut-down: the camera table and its built-ins, the window
// and device for the game, and their release; and what the main loop asks of the draw pass and the window.
#pragma once
#include <cstdint>

// Start-up of every pass, after the built-in variables: the camera table with the default camera, the
// camera built-ins, the application surface, the views mouse records and the draw pass.
void Views_InitSubsystem();
// The window and the device with the general information's size and flags; a head-less run makes neither.
// False when the device cannot be made.
bool Graphics_StartGame();
// Shut-down: textures, surfaces, the device and the window.
void Graphics_EndGame();

// The room draw pass, when there is a device to draw with.
void DrawRoom_WhenDrawing();
// The views of the room just entered (room start and saved-game load), when there is a device.
void Views_SetupCurrentRoom();
// The window cursor: the default one, or none.
void Runner_SetCursorVisible(bool visible);
// Whether the main window is the active window; a run without a window is always active.
bool Runner_WindowActive();
