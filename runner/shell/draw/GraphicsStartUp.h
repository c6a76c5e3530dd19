// The graphics side of the runner's start-up and shut-down: the camera table and its built-ins, the draw
// pass's hooks into the main loop and input, the window and device for the game, and their release.
#pragma once

// Start-up of every pass, after the built-in variables: the camera table with the default camera, the
// camera built-ins, and every hook of the draw pass.
void Views_InitSubsystem();
// The window and the device with the general information's size and flags; a head-less run makes neither.
// False when the device cannot be made.
bool Graphics_StartGame();
// Shut-down: textures, surfaces, the device and the window.
void Graphics_EndGame();
