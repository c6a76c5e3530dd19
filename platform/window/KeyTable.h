// The one table from SDL scancodes to the Windows virtual-key numbers that game code uses, both ways.
#pragma once

// The virtual key of an SDL scancode; 0 for a scancode with none.
int Window_TranslateScancode(int sdlScancode);
// Fills `out` with every scancode that produces the virtual key (the generic shift, control and alt keys
// name both sides); returns how many were written, at most `capacity`.
int Window_ScancodesOfKey(int vk, int* out, int capacity);
