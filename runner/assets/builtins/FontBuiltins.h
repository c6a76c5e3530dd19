// The font resource built-ins (font_*): existence, names and properties, and adding, replacing and deleting
// fonts at run time.
#pragma once

// Registers them (in the resource step, after the sprite and background built-ins).
void InitFontFunctions();
