// Draws the file dialog's model, as last arranged, onto a 32-bit surface of the window's size.
#pragma once
#include "platform/filedialog/FileDialogFont.h"
#include "platform/filedialog/FileDialogModel.h"

struct SDL_Surface;

// Arranges the model for the surface's size and the font, then draws it.
void FileDialog_Paint(FileDialogModel& model, FileDialogFont& font, SDL_Surface* surface);
