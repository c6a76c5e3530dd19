// The keyboard pass over the objects' event lists: a pressed key's keyboard and press events, then the
// any-key and no-key events.
#include "tests/instance/events/EventTestSupport.h"

#include "runner/input/EventInput.h"
#include "runner/input/InputState.h"

namespace {

using KeyboardPass = EventWorld;

TEST_F(KeyboardPass, KeyPressDeliversKeyAnyKeyAndNoRelease)
{
    Input_Reset();
    CObject* a = AddObject(0);
    std::vector<std::string> log;
    for (auto [type, name] : {std::pair{EVENT_KEYBOARD, "kb"}, {EVENT_KEYPRESS, "press"}, {EVENT_KEYRELEASE, "release"}})
        for (int32_t key : {0, 1, 13})
            On(a, type, key, [&log, name = std::string(name), key](CInstance*, CInstance*) {
                log.push_back(name + std::to_string(key));
            });
    Create(0);
    Object_BuildEventLists();
    g_Input.io.keyPressed[13] = 1;
    g_Input.io.keyHeld[13] = 1;
    Event_HandleKeyboard();
    EXPECT_EQ(log, (std::vector<std::string>{"kb13", "press13", "kb1", "press1", "release0"}));
}

} // namespace
