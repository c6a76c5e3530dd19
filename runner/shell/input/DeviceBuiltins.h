// The per-device pointer built-ins and the on-screen virtual keys of the platform services.
#pragma once

// Registers device_mouse_check_button, device_mouse_x, device_mouse_y, device_mouse_raw_x,
// device_mouse_raw_y and virtual_key_add (the "Quenzel.." step).
void InitDeviceFunctions();
