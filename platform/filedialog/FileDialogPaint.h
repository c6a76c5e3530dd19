// Draws the file dialog's model, as last arranged, onto a 32-bit surface of the window's size.
#pragma once
#include "platform/filedialog/FileDialogFont.h"
#include "platform/filedialog/FileDialogModel.h"

struct SDL_Surface;

// The dialog window's size and its text's height in pixels.
constexpr int kFileDialogWidth = 640, kFileDialogHeight = 440, kFileDialogTextPixels = 14;

// Arranges the model for the surface's size and the font, then draws it.
void FileDialog_Paint(FileDialogModel& model, FileDialogFont& font, SDL_Surface* surface);
