// The file layer's reset: its open save groups ended, then its record assigned fresh (the record and what
// else the library keeps: FilesState.h).
#pragma once

// Forgets the folders and both allow-lists.
void Files_Reset();
