// On-screen virtual buttons: the options section, the hit test against the pointer records, drawing and the
// saved-game block.
#include "runner/input/VirtualButtons.h"

#include "runner/core/Console.h"
#include "runner/core/Constants.h"
#include "runner/core/ValueConversion.h"
#include "runner/core/SaveStream.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/formats/IniFile.h"
#include "runner/input/Input.h"
#include "runner/input/InputGraphics.h"
#include "runner/input/InputState.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// While this is set, VirtualButtons_Draw hands its triangles here instead of to the graphics side;
// null restores normal drawing.
void (*g_DrawTestSeam)(const OverlayVertex* vertices, int32_t count) = nullptr; // kept: test seam

bool StartsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

// A script constant's value truncated to 8 bits; 0 when no constant has the name.
int32_t ConstantByte(const char* name)
{
    const ScriptValue* value = Code_Constant_Find(name);
    if (!value) return 0;
    // The conversion takes a pointer it could write through, so it works on a copy and the
    // constant itself stays untouched. Going through 64 bits before the mask, 300 becomes 44 and
    // -1 becomes 255.
    ScriptValue copy = *value;
    return int32_t(int64_t(Value_ToReal(&copy))) & 0xFF;
}

// A VK_ name is looked up as a constant; other text gives its first byte, so both "A" and "Ab"
// mean 65. The result 0 stands for no key, and VirtualButtons_Update then turns to the mouse
// button.
int32_t ParseKey(const char* text)
{
    if (!text || !*text) return 0;
    if (StartsWith(text, "VK_")) return ConstantByte(text);
    if (StartsWith(text, "MB_") || std::isspace(static_cast<unsigned char>(text[0]))) return 0;
    return static_cast<unsigned char>(text[0]);
}

int32_t ParseButton(const char* text)
{
    return text && StartsWith(text, "MB_") ? ConstantByte(text) : 0;
}

// A missing entry and text that does not start with a number both come out as 0.
int32_t ReadInt(IniFile& ini, const char* section, const char* key)
{
    const char* text = ini.ReadString(section, key, nullptr);
    return text ? std::atoi(text) : 0;
}

// A touch gives pressed in its first frame, down in each later one, and released in the frame
// after it ends. Flags are only ever set here, so what the real keyboard reported in the same
// frame is kept.
void Press(uint8_t* pressed, uint8_t* down, uint8_t* released, bool now, bool changed)
{
    if (now && changed) *pressed = 1;
    if (now && !changed) *down = 1;
    if (!now && changed) *released = 1;
}

void PressButton(int32_t button, bool now, bool changed)
{
    // Keeps 0, the value for no button, and any out-of-range constant away from the flag arrays.
    if (button < 1 || button > IO_BUTTON_COUNT) return;
    if (now && changed) IO_FrameButtonPressed(0, button) = true;
    if (now && !changed) IO_FrameButtonDown(0, button) = true;
    if (!now && changed) IO_FrameButtonReleased(0, button) = true;
}

// The value passes through a double, which holds every 32-bit integer exactly.
bool ReadS32(IBuffer* buffer, int32_t* out)
{
    ScriptValue value{};
    if (buffer->Read(6 /* s32 */, &value) != 0) return false;
    *out = int32_t(int64_t(Value_ToReal(&value)));
    return true;
}

// The stored number is signed, the field is not: a saved 0xFFFF reads back as -1 and the two casts
// make it 0xFFFF again.
bool ReadS16(IBuffer* buffer, uint16_t* out)
{
    ScriptValue value{};
    if (buffer->Read(4 /* s16 */, &value) != 0) return false;
    *out = uint16_t(int16_t(int64_t(Value_ToReal(&value))));
    return true;
}

void WriteInt(IBuffer* buffer, int32_t dataType, int32_t v)
{
    ScriptValue value = Value_MakeReal(double(v));
    buffer->Write(dataType, &value);
}

} // namespace

// Starting from a fresh table also drops the texture name and the previous hit mask, so no button
// begins as held.
void VirtualButtons_Create()
{
    g_Input.devices.virtualButtons = VirtualButtonTable{};
    g_Input.devices.virtualButtons.slots.resize(VIRTUAL_BUTTON_SLOTS);
    g_Input.devices.virtualButtons.capacity = VIRTUAL_BUTTON_SLOTS;
    for (int32_t i = 0; i < VIRTUAL_BUTTON_SLOTS; ++i) g_Input.devices.virtualButtons.slots[i].index = uint16_t(i);
}

void VirtualButtons_Free() { g_Input.devices.virtualButtons = VirtualButtonTable{}; }

void VirtualButtons_LoadOptions(IniFile& ini)
{
    int32_t count = ReadInt(ini, "IO_VIRTUAL_BUTTONS", "NUM_BUTTONS");
    if (const char* texture = ini.ReadString("IO_VIRTUAL_BUTTONS", "TEXTURE", nullptr))
        g_Input.devices.virtualButtons.texture = texture;
    for (int32_t i = 0; i < count; ++i) {
        int32_t free = VirtualButton_FindFree();
        // Every later section would be refused too: a count far above the slots must not stall the start.
        if (free < 0) {
            Console_Output("options.ini: %d virtual buttons asked for, only %d fit; the rest are left out\n", count, i);
            break;
        }
        char section[32];
        std::snprintf(section, sizeof section, "IO_BUTTON_%d", i);
        VirtualButton& b = g_Input.devices.virtualButtons.slots[free];
        b.left = ReadInt(ini, section, "X");
        b.top = ReadInt(ini, section, "Y");
        b.width = ReadInt(ini, section, "W");
        b.height = ReadInt(ini, section, "H");
        b.u = ReadInt(ini, section, "U");
        b.v = ReadInt(ini, section, "V");
        // The sum is made in 64 bits because large numbers in the file could overflow a signed
        // 32-bit addition. Right and bottom are exclusive: X 10 with W 20 covers 10 to 29.
        b.right = int32_t(int64_t(b.left) + b.width);
        b.bottom = int32_t(int64_t(b.top) + b.height);
        b.key = ParseKey(ini.ReadString(section, "KEY", nullptr));
        b.mouseButton = ParseButton(ini.ReadString(section, "BUTTON", nullptr));
        // Setting the flags takes the slot, so the next round's VirtualButton_FindFree moves on to
        // another one.
        b.flags = VIRTUAL_BUTTON_IN_USE;
    }
}

// Capacity can be smaller than the slot array: after a load it is the count from the saved block,
// and slots beyond it are not given out.
int32_t VirtualButton_FindFree()
{
    int32_t n = std::min<int32_t>(g_Input.devices.virtualButtons.capacity, int32_t(g_Input.devices.virtualButtons.slots.size()));
    for (int32_t i = 0; i < n; ++i)
        if (g_Input.devices.virtualButtons.slots[i].flags == 0) return i;
    return -1;
}

// Only the flags are cleared, which is what makes a slot free; the old rectangle and key stay
// until the slot is filled again. A slot number out of range is ignored.
void VirtualButton_Delete(int32_t slot)
{
    if (slot >= 0 && slot < g_Input.devices.virtualButtons.capacity && slot < int32_t(g_Input.devices.virtualButtons.slots.size()))
        g_Input.devices.virtualButtons.slots[slot].flags = 0;
}

void VirtualButtons_ReleaseAll()
{
    for (VirtualButton& b : g_Input.devices.virtualButtons.slots) b.flags = 0;
}

// Builds a mask of the buttons hit in this frame, compares it with that of the last frame, and
// writes the result into the same key and button flags the real devices use. It must therefore run
// before the passes that read those flags.
void VirtualButtons_Update()
{
    VirtualButtonTable& table = g_Input.devices.virtualButtons;
    if (table.slots.empty()) return;
    float m[16];
    IO_WindowToGui(m);
    // Only the first 32 slots have a bit in the mask: later ones are drawn but never hit.
    const int32_t hittable = std::min<int32_t>(32, int32_t(table.slots.size()));
    uint32_t mask = 0;
    for (PointerRecord& pointer : g_Input.io.framePointers) {
        // Only records with the top bit set are tested. The state is zeroed afterwards, so a
        // pointer has to be reported again to count in the next update.
        if (!(pointer.state & 0x80000000u)) continue;
        float x = float(pointer.x), y = float(pointer.y);
        // This is (x, y, 0, 1) times the matrix, without the z and w results. The cast cuts toward
        // zero, so -0.5 becomes 0 and still hits a button whose left edge is 0.
        int32_t gx = int32_t(m[4] * y + m[0] * x + m[12]);
        int32_t gy = int32_t(m[5] * y + m[1] * x + m[13]);
        for (int32_t j = 0; j < hittable; ++j) {
            const VirtualButton& b = table.slots[j];
            // The right and bottom edges are left out so that two buttons side by side never share
            // a pixel. Overlapping buttons are all hit.
            if ((b.flags & VIRTUAL_BUTTON_IN_USE) && b.left <= gx && gx < b.right && b.top <= gy && gy < b.bottom)
                mask |= 1u << j;
        }
        pointer.state = 0;
    }
    // A finger sliding from slot 0 to slot 1 takes the mask from 1 to 2; changed is 3, so slot 0
    // is released and slot 1 pressed in the same frame.
    const uint32_t changed = table.previousMask ^ mask;
    for (int32_t j = 0; j < hittable; ++j) {
        const VirtualButton& b = table.slots[j];
        if (!(b.flags & VIRTUAL_BUTTON_IN_USE)) continue;
        bool now = (mask >> j) & 1, ch = (changed >> j) & 1;
        if (b.key > 0 && b.key < IO_KEY_COUNT) {
            Press(&g_Input.io.keyPressed[b.key], &g_Input.io.keyHeld[b.key], &g_Input.io.keyReleased[b.key], now, ch);
        } else if (b.key == 0) {
            PressButton(b.mouseButton, now, ch);
        }
    }
    table.previousMask = mask;
}

void VirtualButtons_SetDrawTestSeam(void (*draw)(const OverlayVertex* vertices, int32_t count))
{
    g_DrawTestSeam = draw;
}

void VirtualButtons_Draw()
{
    const VirtualButtonTable& table = g_Input.devices.virtualButtons;
    bool anyVisible = false;
    for (const VirtualButton& b : table.slots) anyVisible |= (b.flags & VIRTUAL_BUTTON_VISIBLE) != 0;
    if (!anyVisible) return;
    GuiDisplayMetrics d;
    IO_GuiMetrics(&d);
    // An unset GUI size is -1, and the back buffer's size stands in for it.
    const float guiW = float(d.guiWidth >= 0 ? d.guiWidth : d.backBufferWidth);
    const float guiH = float(d.guiHeight >= 0 ? d.guiHeight : d.backBufferHeight);
    // The surface offset is taken off on both sides. With a back buffer 1920 wide, an offset of
    // 240 and a GUI 640 wide, the display is 1440 wide and GUI x 320 lands at 0.5 * 1440 + 240 =
    // 960.
    const float displayW = float(d.backBufferWidth - 2 * d.surfaceLeft);
    const float displayH = float(d.backBufferHeight - 2 * d.surfaceTop);
    // A GUI size of 0 passes the test for unset above and would be a divisor below.
    if (guiW <= 0 || guiH <= 0) return;
    std::vector<OverlayVertex> vertices;
    for (const VirtualButton& b : table.slots) {
        if (!(b.flags & VIRTUAL_BUTTON_VISIBLE)) continue;
        auto px = [&](int32_t gx) { return float(gx) / guiW * displayW + float(d.surfaceLeft); };
        auto py = [&](int32_t gy) { return float(gy) / guiH * displayH + float(d.surfaceTop); };
        const float l = px(b.left), r = px(b.right), t = py(b.top), bo = py(b.bottom);
        // Two triangles that share the diagonal from top left to bottom right, six vertices for
        // each button.
        const float corners[6][2] = {{l, t}, {r, t}, {r, bo}, {r, bo}, {l, bo}, {l, t}};
        for (const auto& c : corners) vertices.push_back(OverlayVertex{c[0], c[1], 0.5f, 0xFFFFFFFFu, 0, 0});
    }
    if (g_DrawTestSeam) g_DrawTestSeam(vertices.data(), int32_t(vertices.size()));
    else IO_DrawOverlayTriangles(vertices.data(), int32_t(vertices.size()));
}

namespace {
// The block's layout, once for both streams: the marker, the slot count, then each slot's flags and index
// (16-bit) and its ten 32-bit fields.
template <class PutShort, class PutInt>
void WriteBlock(PutShort putShort, PutInt putInt)
{
    const VirtualButtonTable& table = g_Input.devices.virtualButtons;
    putInt(VIRTUAL_BUTTON_SAVE_MARKER);
    putInt(table.capacity);
    for (int32_t i = 0; i < table.capacity && i < int32_t(table.slots.size()); ++i) {
        const VirtualButton& b = table.slots[i];
        putShort(int16_t(b.flags));
        putShort(int16_t(b.index));
        // ReadBlock lists its fields in this same order, right and bottom before width and height;
        // the two lists must change together.
        for (int32_t v : {b.left, b.top, b.right, b.bottom, b.width, b.height, b.u, b.v, b.key, b.mouseButton}) putInt(v);
    }
}

template <class GetShort, class GetInt>
bool ReadBlock(GetShort getShort, GetInt getInt)
{
    int32_t marker = 0, count = 0;
    // The marker is checked before the table is touched, so a block of another kind leaves the
    // buttons as they are.
    if (!getInt(&marker) || marker != VIRTUAL_BUTTON_SAVE_MARKER) return false;
    if (!getInt(&count)) return false;
    if (g_Input.devices.virtualButtons.slots.empty()) VirtualButtons_Create();
    // A count above the table's size keeps the table's size; the extra slots are read past and dropped.
    const int32_t kept = std::clamp(count, 0, VIRTUAL_BUTTON_SLOTS);
    for (int32_t i = 0; i < std::max(count, 0); ++i) {
        // Each slot is read completely before it is stored, so a stream that ends early cannot
        // leave one half filled. Slots stored before the failure do keep their new values.
        VirtualButton slot;
        int32_t* fields[] = {&slot.left, &slot.top, &slot.right, &slot.bottom, &slot.width,
                             &slot.height, &slot.u, &slot.v, &slot.key, &slot.mouseButton};
        if (!getShort(&slot.flags) || !getShort(&slot.index)) return false;
        for (int32_t* field : fields)
            if (!getInt(field)) return false;
        if (i < kept) g_Input.devices.virtualButtons.slots[i] = slot;
    }
    // Slots the block did not cover are freed, so buttons from before the load do not live on
    // beside the loaded ones. A count of 5 replaces slots 0 to 4 and frees the rest.
    for (int32_t i = kept; i < VIRTUAL_BUTTON_SLOTS; ++i) g_Input.devices.virtualButtons.slots[i].flags = 0;
    g_Input.devices.virtualButtons.capacity = kept;
    return true;
}
} // namespace

void VirtualButtons_Save(IBuffer* buffer)
{
    // The type numbers are those ReadS16 and ReadS32 ask for, 4 for the flags and index and 6 for
    // everything else.
    WriteBlock([buffer](int32_t v) { WriteInt(buffer, 4, v); }, [buffer](int32_t v) { WriteInt(buffer, 6, v); });
}

bool VirtualButtons_Load(IBuffer* buffer)
{
    return ReadBlock([buffer](uint16_t* out) { return ReadS16(buffer, out); },
                     [buffer](int32_t* out) { return ReadS32(buffer, out); });
}

// The saved game's stream holds 32-bit words only: the 16-bit fields take a word each there.
void VirtualButtons_Save(SaveWriter& out)
{
    // One function serves for both widths, since each field is a full word in this stream.
    auto put = [&out](int32_t v) { out.WriteI32(v); };
    WriteBlock(put, put);
}

bool VirtualButtons_Load(SaveReader& in)
{
    return ReadBlock(
        [&in](uint16_t* out) {
            // The word was written from a signed 16-bit value, so flags of 0x8001 arrive as
            // -32767; the casts bring back 0x8001.
            int32_t v = 0;
            if (!in.ReadI32(&v)) return false;
            *out = uint16_t(int16_t(v));
            return true;
        },
        [&in](int32_t* out) { return in.ReadI32(out); });
}
