// On-screen virtual buttons: rectangles in GUI coordinates that press a key or a mouse button while a
// pointer is down on them. Read from "options.ini", added by game code, saved with the game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class IBuffer;
class IniFile;
class SaveReader;
class SaveWriter;

constexpr int32_t VIRTUAL_BUTTON_SLOTS = 128;
constexpr uint16_t VIRTUAL_BUTTON_IN_USE = 1;
constexpr uint16_t VIRTUAL_BUTTON_VISIBLE = 2;
constexpr int32_t VIRTUAL_BUTTON_SAVE_MARKER = 851;

struct VirtualButton {
    uint16_t flags = 0;
    uint16_t index = 0;                          // the slot's own number; game code's handle is index + 1
    int32_t left = 0, top = 0, right = 0, bottom = 0; // right and bottom lie outside the button
    int32_t width = 0, height = 0;
    int32_t u = 0, v = 0;                        // kept and saved; drawing does not use them
    int32_t key = 0;                             // virtual key 0..255, or 0 for a mouse button
    int32_t mouseButton = 0;                     // 1..3, used when key is 0
};

struct VirtualButtonTable {
    std::vector<VirtualButton> slots; // empty while the table does not exist
    int32_t capacity = 0;
    uint32_t previousMask = 0;        // the buttons hit at the previous update (slots 0..31)
    std::string texture;              // "TEXTURE" of the options file; kept, not used
};

// Registers virtual_key_add, _delete, _show and _hide.
void InitVirtualKeyFunctions();
// Makes the table with every slot cleared and numbered; frees it.
void VirtualButtons_Create();
void VirtualButtons_Free();
// Reads section "IO_VIRTUAL_BUTTONS" and its "IO_BUTTON_%d" sections into free slots, up to the first section
// that finds none (logged once).
void VirtualButtons_LoadOptions(IniFile& ini);
// The first slot whose flags are 0, or -1.
int32_t VirtualButton_FindFree();
void VirtualButton_Delete(int32_t slot);
// Every slot free (room end).
void VirtualButtons_ReleaseAll();
// Hit-tests the per-frame pointer records and presses the buttons' keys and mouse buttons (input update).
void VirtualButtons_Update();
// The saved-game block; the load answers false when the marker is wrong or the block is cut short.
void VirtualButtons_Save(IBuffer* buffer);
bool VirtualButtons_Load(IBuffer* buffer);
// The same block in a saved game (every field a 32-bit word there).
void VirtualButtons_Save(SaveWriter& out);
bool VirtualButtons_Load(SaveReader& in);

struct OverlayVertex;
// Tests only: takes the virtual buttons' triangles in place of the draw pass (null: the draw pass).
void VirtualButtons_SetDrawTestSeam(void (*draw)(const OverlayVertex* vertices, int32_t count));
