// A window on a running X server, read and played into as a player's screen and hands would: its picture
// straight from the server, keys pressed and let go in it, the pointer moved over it and its buttons
// pressed and let go (the events the server would send, as xdotool sends them to a window).
#pragma once
#include <string>

#include "tests/game/window/WindowPicture.h"

class WindowSight {
public:
    WindowSight() = default;
    WindowSight(const WindowSight&) = delete;
    WindowSight& operator=(const WindowSight&) = delete;
    // False when the display cannot be opened.
    bool Open(const std::string& display, unsigned long window);
    // Lets the display go (before the server goes away: a closed connection is not touched again).
    void Close();
    ~WindowSight() { Close(); }

    // The window's pixels now, or an empty picture.
    WindowPicture Capture() const;
    // A key by its X name ("Up", "space"), pressed or let go.
    void Key(const char* name, bool down) const;
    void MoveTo(int x, int y) const;
    void Button(int button, bool down, int x, int y) const;

private:
    struct Shared; // the shared picture the server writes into
    void* display_ = nullptr; // Display*
    unsigned long window_ = 0;
    mutable Shared* shared_ = nullptr;
};
