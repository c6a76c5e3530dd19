// What the planet map's panels share: their placement, the after-action report closed when a pop-up
// opens, the dimmed window behind a pop-up and the panel's frame for the control scheme.
#pragma once

namespace panel {

// At (253, 105) in full screen, else centred on the window's centre.
void Place();
// Every after-action report closed and its text hidden.
void ReportsOff();
// The whole window dimmed (back_w x back_h) black at alpha 0.75, then the frame for the control scheme.
void DrawBase();
// The gamepad's scheme chosen (above 0.5), and its buttons truncated to an integer above 0.
bool Pad();
bool PadWhole();

} // namespace panel
