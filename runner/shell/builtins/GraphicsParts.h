// The parts of the graphics family that live outside the graphics library: sprite and background drawing and
// the texture built-ins (assets), the legacy tiles (rooms).
#pragma once

// Fills those parts' slots of the graphics family; call before InitGraphicFunctions.
void GraphicsFamily_InstallOuterParts();
// The slots filled, then the whole family registered.
void InitGraphicFamily();
