// The one table from SDL scancodes to the Windows virtual-key numbers that game code uses.
#include "platform/window/KeyTable.h"

#include "platform/window/Window.h"

#include <SDL.h>

namespace {

// Translates between SDL scancodes and virtual-key numbers through one array indexed by scancode,
// built on first use and constant afterwards. The forward direction is a plain array read; the
// reverse scans the same array, so the two cannot disagree. Zero means no key throughout, and the
// generic modifiers exist only in the reverse direction, where they are widened to their left and
// right keys.
struct KeyPair {
    SDL_Scancode scancode;
    int vk;
};

// Letters, digits, function keys and keypad digits run in blocks and are added by BuildTable.
const KeyPair kKeyPairs[] = {
    {SDL_SCANCODE_RETURN, 0x0D},       {SDL_SCANCODE_ESCAPE, 0x1B},      {SDL_SCANCODE_BACKSPACE, 0x08},
    {SDL_SCANCODE_TAB, 0x09},          {SDL_SCANCODE_SPACE, 0x20},       {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_EQUALS, 0xBB},       {SDL_SCANCODE_LEFTBRACKET, 0xDB}, {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_BACKSLASH, 0xDC},    {SDL_SCANCODE_NONUSHASH, 0xDC},   {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},   {SDL_SCANCODE_GRAVE, 0xC0},       {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_PERIOD, 0xBE},       {SDL_SCANCODE_SLASH, 0xBF},       {SDL_SCANCODE_CAPSLOCK, 0x14},
    {SDL_SCANCODE_PRINTSCREEN, 0x2C},  {SDL_SCANCODE_SCROLLLOCK, 0x91},  {SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_INSERT, 0x2D},       {SDL_SCANCODE_HOME, 0x24},        {SDL_SCANCODE_PAGEUP, 0x21},
    {SDL_SCANCODE_DELETE, 0x2E},       {SDL_SCANCODE_END, 0x23},         {SDL_SCANCODE_PAGEDOWN, 0x22},
    {SDL_SCANCODE_RIGHT, 0x27},        {SDL_SCANCODE_LEFT, 0x25},        {SDL_SCANCODE_DOWN, 0x28},
    {SDL_SCANCODE_UP, 0x26},           {SDL_SCANCODE_NUMLOCKCLEAR, 0x90}, {SDL_SCANCODE_KP_DIVIDE, 0x6F},
    {SDL_SCANCODE_KP_MULTIPLY, 0x6A},  {SDL_SCANCODE_KP_MINUS, 0x6D},    {SDL_SCANCODE_KP_PLUS, 0x6B},
    {SDL_SCANCODE_KP_ENTER, 0x0D},     {SDL_SCANCODE_KP_0, 0x60},        {SDL_SCANCODE_KP_PERIOD, 0x6E},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2}, {SDL_SCANCODE_APPLICATION, 0x5D}, {SDL_SCANCODE_LGUI, 0x5B},
    {SDL_SCANCODE_RGUI, 0x5C},
    {SDL_SCANCODE_LSHIFT, VK_LSHIFT},  {SDL_SCANCODE_RSHIFT, VK_RSHIFT},  {SDL_SCANCODE_LCTRL, VK_LCONTROL},
    {SDL_SCANCODE_RCTRL, VK_RCONTROL}, {SDL_SCANCODE_LALT, VK_LMENU},     {SDL_SCANCODE_RALT, VK_RMENU},
};

struct KeyTable {
    unsigned char vk[SDL_NUM_SCANCODES] = {};
    KeyTable()
    {
        // Each loop relies on SDL numbering its block without gaps and on the virtual keys running
        // in the same order: SDL_SCANCODE_A + 2 gets 'A' + 2, which is 'C'.
        for (int i = 0; i < 26; ++i) vk[SDL_SCANCODE_A + i] = static_cast<unsigned char>('A' + i);
        for (int i = 0; i < 9; ++i) vk[SDL_SCANCODE_1 + i] = static_cast<unsigned char>('1' + i);
        // SDL places 0 after 9, so it cannot join the loop that starts at 1; keypad 0 is listed in
        // kKeyPairs for the same reason.
        vk[SDL_SCANCODE_0] = '0';
        for (int i = 0; i < 12; ++i) vk[SDL_SCANCODE_F1 + i] = static_cast<unsigned char>(0x70 + i);
        // F13 to F24 need their own loop because their scancodes do not follow F12, though the
        // virtual keys do: F12 is 0x7B and F13 is 0x7C.
        for (int i = 0; i < 12; ++i) vk[SDL_SCANCODE_F13 + i] = static_cast<unsigned char>(0x7C + i);
        for (int i = 0; i < 9; ++i) vk[SDL_SCANCODE_KP_1 + i] = static_cast<unsigned char>(0x61 + i);
        for (const KeyPair& pair : kKeyPairs) vk[pair.scancode] = static_cast<unsigned char>(pair.vk);
    }
};

const KeyTable& Table()
{
    // Built during the first call, so it does not depend on the order in which other files'
    // globals are initialised.
    static const KeyTable table;
    return table;
}

// The generic modifier keys stand for both of their sides.
int SideOf(int vk, int which)
{
    switch (vk) {
    case VK_SHIFT: return which ? VK_RSHIFT : VK_LSHIFT;
    case VK_CONTROL: return which ? VK_RCONTROL : VK_LCONTROL;
    case VK_MENU: return which ? VK_RMENU : VK_LMENU;
    default: return 0;
    }
}

} // namespace

int Window_TranslateScancode(int sdlScancode)
{
    if (sdlScancode < 0 || sdlScancode >= SDL_NUM_SCANCODES) return 0;
    return Table().vk[sdlScancode];
}

int Window_ScancodesOfKey(int vk, int* out, int capacity)
{
    if (vk <= 0 || vk > 255) return 0;
    int n = 0;
    const KeyTable& table = Table();
    for (int code = 0; code < SDL_NUM_SCANCODES && n < capacity; ++code) {
        int mapped = table.vk[code];
        // Several scancodes may match: 0x0D finds both Return and keypad Enter, and VK_SHIFT finds
        // the left and right shift through SideOf. The test for non-zero must stay, since SideOf
        // gives 0 for an ordinary key and would otherwise match every unmapped scancode.
        if (mapped && (mapped == vk || mapped == SideOf(vk, 0) || mapped == SideOf(vk, 1))) out[n++] = code;
    }
    return n;
}
