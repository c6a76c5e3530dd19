// Keyboard input: the scancode table, the current key, the frame tables and the built-ins that read them.
#include "InputTestSupport.h"

#include "platform/window/KeyTable.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"

namespace {

// Follows a key from its scancode to what game code sees. Events change the live tables, IO_Update
// carries them into the frame tables, and the keyboard built-ins answer from the frame. The tests
// queue events, step and compare, using virtual key codes in the checks, so the A key is 65
// throughout.
TEST(KeyTable, ScancodesBecomeVirtualKeys)
{
    const struct {
        int scancode;
        int vk;
    } cases[] = {
        {SDL_SCANCODE_A, 65},     {SDL_SCANCODE_Z, 90},        {SDL_SCANCODE_1, 49},       {SDL_SCANCODE_0, 48},
        {SDL_SCANCODE_F1, 112},   {SDL_SCANCODE_F12, 123},     {SDL_SCANCODE_LEFT, 37},    {SDL_SCANCODE_DOWN, 40},
        {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_ESCAPE, 27}, {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_KP_0, 96},  {SDL_SCANCODE_KP_9, 105},    {SDL_SCANCODE_DELETE, 46},  {SDL_SCANCODE_LSHIFT, 160},
        {SDL_SCANCODE_MUTE, 0},   {-1, 0},                     {SDL_NUM_SCANCODES, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Window_TranslateScancode(c.scancode), c.vk) << "scancode " << c.scancode;
}

TEST(KeyTable, GenericModifiersNameBothSides)
{
    int codes[4];
    // The return value counts the scancodes written to the array; a code outside the table, such
    // as 300 below, gives 0.
    ASSERT_EQ(Window_ScancodesOfKey(VK_SHIFT, codes, 4), 2);
    EXPECT_EQ(codes[0], SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(codes[1], SDL_SCANCODE_RSHIFT);
    EXPECT_EQ(Window_ScancodesOfKey(13, codes, 4), 2); // both Enter keys
    EXPECT_EQ(Window_ScancodesOfKey(300, codes, 4), 0);
}

using Keyboard = InputTest;

TEST_F(Keyboard, ReleasingTheLaterKeyMakesTheHeldOneCurrentAgain)
{
    Key(SDL_SCANCODE_A, true);
    Key(SDL_SCANCODE_B, true);
    // A is still down when B goes up, so the current key falls back from 66 to 65, while the last
    // key remembers the latest press, 66.
    Key(SDL_SCANCODE_B, false);
    Step();
    EXPECT_EQ(IO_GetKey(), 65);
    EXPECT_EQ(g_Input.io.frame.heldKey, 65); // keyboard_key reads this
    EXPECT_EQ(IO_GetLastKey(), 66);
    Key(SDL_SCANCODE_A, false);
    Step();
    EXPECT_EQ(IO_GetKey(), 0);
}

TEST_F(Keyboard, PressedAndReleasedLastOneStep)
{
    struct Frame {
        bool held, pressed, released;
    };
    auto expect = [](const Frame& f, int step) {
        EXPECT_EQ(Call("keyboard_check", {65}), f.held) << "step " << step;
        EXPECT_EQ(Call("keyboard_check_pressed", {65}), f.pressed) << "step " << step;
        EXPECT_EQ(Call("keyboard_check_released", {65}), f.released) << "step " << step;
    };
    Key(SDL_SCANCODE_A, true);
    Step();
    expect({true, true, false}, 1);
    // The repeated down keeps the key held but must not count as a second press.
    Key(SDL_SCANCODE_A, true, true); // auto-repeat
    Step();
    expect({true, false, false}, 2);
    Key(SDL_SCANCODE_A, false);
    Step();
    expect({false, false, true}, 3);
    Step();
    expect({false, false, false}, 4);
}

TEST_F(Keyboard, LiveTablesReachTheFrameOnlyAtTheUpdate)
{
    Key(SDL_SCANCODE_A, true);
    // Pumping without IO_Update changes the live tables alone, so the check below still answers
    // from the previous frame.
    Window_PumpEvents();
    EXPECT_EQ(Call("keyboard_check", {65}), 0);
    IO_Update();
    EXPECT_EQ(Call("keyboard_check", {65}), 1);
}

TEST_F(Keyboard, AKeyTappedWithinOneStepIsPressedAndReleased)
{
    Key(SDL_SCANCODE_A, true);
    Key(SDL_SCANCODE_A, false);
    Step();
    // The key is already up at the update, so it is not held, yet both the press and the release
    // are reported in this one frame.
    EXPECT_EQ(Call("keyboard_check", {65}), 0);
    EXPECT_EQ(Call("keyboard_check_pressed", {65}), 1);
    EXPECT_EQ(Call("keyboard_check_released", {65}), 1);
}

TEST_F(Keyboard, SpecialCodesAndRange)
{
    Step();
    // Key 0 stands for no key and 1 for any key, so their answers swap once A is down; 256 and -1
    // lie outside the table and read 0 either way.
    const struct {
        double key, idle, held;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {65, 0, 1}, {66, 0, 0}, {256, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(Call("keyboard_check", {c.key}), c.idle) << "key " << c.key;
    Key(SDL_SCANCODE_A, true);
    Step();
    for (const auto& c : cases) EXPECT_EQ(Call("keyboard_check", {c.key}), c.held) << "key " << c.key;
    EXPECT_EQ(Call("keyboard_check_pressed", {1}), 1);
    EXPECT_EQ(Call("keyboard_check_pressed", {0}), 0);
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {1}), 0); // still held, no longer pressed
    EXPECT_EQ(Call("keyboard_check_pressed", {0}), 1);
}

TEST_F(Keyboard, KeyMapTranslatesIncomingKeys)
{
    Call("keyboard_set_map", {65, 66});
    EXPECT_EQ(Call("keyboard_get_map", {65}), 66);
    EXPECT_EQ(Call("keyboard_get_map", {300}), 300);
    Key(SDL_SCANCODE_A, true);
    Step();
    EXPECT_EQ(Call("keyboard_check", {66}), 1);
    EXPECT_EQ(Call("keyboard_check", {65}), 0);
    // Queued events are translated only when Step pumps them. The map is unset before that, so
    // this release and the press after it both come through as 65.
    Key(SDL_SCANCODE_A, false);
    Call("keyboard_unset_map");
    Key(SDL_SCANCODE_A, true);
    Step();
    EXPECT_EQ(Call("keyboard_check", {65}), 1);
    // A map entry above 255 makes the key report nothing.
    Call("keyboard_set_map", {67, 400});
    Key(SDL_SCANCODE_C, true);
    Step();
    EXPECT_EQ(IO_GetLastKey(), 65);
}

TEST_F(Keyboard, ClearingAKeyClearsBothCopies)
{
    Key(SDL_SCANCODE_A, true);
    Step();
    Call("keyboard_clear", {65});
    EXPECT_EQ(Call("keyboard_check", {65}), 0);
    Step(); // the live table was cleared too: no key comes back
    EXPECT_EQ(Call("keyboard_check", {65}), 0);
}

TEST_F(Keyboard, CurrentKeySetterKeepsToTheFrameAndTheRange)
{
    Step();
    // 300 is out of range and leaves the current key at 0.
    IO_SetKey(300);
    EXPECT_EQ(IO_GetKey(), 0);
    IO_SetKey(65);
    EXPECT_EQ(IO_GetKey(), 65);
    // The update works the current key out again from the live state, where no key is down, so the
    // 65 set above lasts only until here.
    Step();
    EXPECT_EQ(IO_GetKey(), 0);
    IO_SetLastKey(70);
    EXPECT_EQ(IO_LiveLastKey(), 70);
}

TEST_F(Keyboard, TypedText)
{
    // A backspace on empty text leaves it empty.
    Text("\b");
    Step();
    EXPECT_STREQ(IO_GetString(), "");
    // The control character is dropped, leaving "ab". The backspace in the next text removes both
    // bytes of the accented letter at once, so "c" then gives "abc".
    Text("ab\x01");
    Text("\xC3\xA9\b"); // é then a backspace
    Text("c");
    Step();
    EXPECT_STREQ(IO_GetString(), "abc");
    EXPECT_EQ(IO_GetLastChar(), 'c');
    // A full text restarts from its last character.
    IO_SetString(std::string(1023, 'x').append("y").c_str());
    EXPECT_EQ(std::string(IO_GetString()).size(), 1024u);
    // These 1023 characters already count as full for typing, although the setter accepts 1024.
    // Typing "z" therefore keeps only the final "y" and appends to it.
    IO_SetString(std::string(1022, 'x').append("y").c_str());
    Text("z");
    Step();
    EXPECT_STREQ(IO_GetString(), "yz");
    // As a signed byte 0xE9 is -23, which reads back as 0xFFE9 in 16 bits.
    IO_SetLastChar(0xE9); // the first byte of the text, sign-extended
    EXPECT_EQ(IO_GetLastChar(), 0xFFE9);
}

TEST_F(Keyboard, IoClearForgetsEverything)
{
    Key(SDL_SCANCODE_A, true);
    Text("q");
    Button(SDL_BUTTON_LEFT, true, 5, 5);
    Step();
    Call("io_clear");
    EXPECT_EQ(Call("keyboard_check", {1}), 0);
    EXPECT_EQ(IO_GetKey(), 0);
    EXPECT_EQ(IO_GetLastKey(), 0);
    EXPECT_STREQ(IO_GetString(), "");
    EXPECT_EQ(Call("mouse_check_button", {-1}), 0);
    // No release was queued for A, so a second update would bring the key back if io_clear had
    // left the live table alone.
    Step();
    EXPECT_EQ(Call("keyboard_check", {1}), 0);
}

TEST_F(Keyboard, KeyPressBuiltinReachesTheWindowProcedure)
{
    // The press takes the same route as a real key, so it shows only after the next Step.
    Call("keyboard_key_press", {39});
    Step();
    EXPECT_EQ(Call("keyboard_check_pressed", {39}), 1);
    Call("keyboard_key_release", {39});
    Step();
    EXPECT_EQ(Call("keyboard_check_released", {39}), 1);
}

TEST_F(Keyboard, KeyboardWaitReturnsAtTheNextKeyDown)
{
    Key(SDL_SCANCODE_B, false); // a release does not end the wait
    // The key down has to be queued before the call, because keyboard_wait handles messages itself
    // and returns only when one arrives. No Step follows, so the check reads the live last key.
    Key(SDL_SCANCODE_Q, true);
    Call("keyboard_wait");
    EXPECT_EQ(IO_LiveLastKey(), 'Q');
}

} // namespace
