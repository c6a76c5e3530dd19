// The font table: fonts by index with a parallel table of names, the FONT chunk loader, lookup by name, and
// the table operations behind the font built-ins. A deleted font leaves an empty slot that is never reused.
#pragma once
#include <cstdint>

#include "runner/assets/AssetChunk.h"

class CFontKV;

// Starts FreeType (once) and empties the table; the reset before a data file is read.
void Font_Init();
// Reads the FONT chunk into the table. False, with the table left empty, when the chunk is shorter than its
// record list and the 512-byte code table, or a record, text, page entry or glyph record lies outside the file.
bool Font_Load(const AssetChunk& chunk);

int32_t Font_Count();
bool Font_Exists(int32_t index);
CFontKV* Font_Get(int32_t index);
// "<undefined>" for an index that names no font.
const char* Font_GetName(int32_t index);
// First filled slot of exactly that name; -1 when none.
int32_t Font_Find(const char* name);

// Appended fonts are named "__newfont%d" after their index; the new index is returned.
int32_t Font_Add(const char* fileName, int32_t size, bool bold, bool italic, int32_t first, int32_t last);
// Frame i stands for entry first + i of the FONT chunk's code table.
int32_t Font_AddSprite(int32_t sprite, int32_t first, bool proportional, int32_t separation);
// Frame i stands for the i-th character of the UTF-8 text.
int32_t Font_AddSpriteExt(int32_t sprite, const char* characters, bool proportional, int32_t separation);
// False for an index outside the table; else the slot gets the new font and keeps its name.
bool Font_Replace(int32_t index, const char* fileName, int32_t size, bool bold, bool italic, int32_t first, int32_t last);
// Frame i stands for the character first + i itself.
bool Font_ReplaceSprite(int32_t index, int32_t sprite, int32_t first, bool proportional, int32_t separation);
bool Font_ReplaceSpriteExt(int32_t index, int32_t sprite, const char* characters, bool proportional, int32_t separation);
bool Font_Delete(int32_t index);

void Font_InitTextures();
void Font_ReleaseTextures();
// Shut-down: textures released, the table emptied and FreeType stopped.
void Font_Free();
