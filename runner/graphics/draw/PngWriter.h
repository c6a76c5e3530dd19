// Writes a block of 32-bit pixels (bytes red, green, blue, alpha in memory order, rows top first) as an
// RGBA PNG file in the save area: the back-end of the screen, surface, sprite and background savers.
#pragma once
#include <cstdint>
#include <string>

// Where a file name goes for writing; installed by the file services (unset: the name as given).
// False refuses the write.
struct PngWriterHooks {
    bool (*resolveSavePath)(const char* name, std::string* path) = nullptr;
};
extern PngWriterHooks g_PngWriterHooks;

// False (with a console line naming the failed stage) when the file cannot be written.
bool write_png_file(const char* name, const uint8_t* pixels, int width, int height);
