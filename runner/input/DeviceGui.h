// The per-device mouse built-ins, and window positions of pointer devices mapped into GUI coordinates.
#pragma once
#include <cstdint>

// The raw window coordinate in GUI units: scaled by the GUI size over the back buffer less its letterbox
// (scale 1 without a GUI size), the letterbox edge removed, rounded down.
double Device_MapToGui(int32_t raw, bool horizontal);
// Registers device_mouse_check_button .. device_mouse_y_to_gui and their platform names.
void InitDeviceMouseFunctions();
