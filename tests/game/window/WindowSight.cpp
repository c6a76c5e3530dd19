// The window's picture (through the shared-memory extension, a copy a look) and played-in input over Xlib.
#include "tests/game/window/WindowSight.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <cstring>

namespace {

Display* Dpy(void* d) { return static_cast<Display*>(d); }

// A key or button event to the window, as the server would send it, sent and flushed.
template <class Event> void Send(Display* display, unsigned long window, Event e, long mask)
{
    e.display = display;
    e.window = window;
    e.root = DefaultRootWindow(display);
    e.time = CurrentTime;
    e.same_screen = True;
    XSendEvent(display, window, True, mask, reinterpret_cast<XEvent*>(&e));
    XFlush(display);
}

} // namespace

// The image and its segment are made and released together. The image keeps a pointer to segment,
// so this struct has to stay at one address while the image lives, which the heap allocation in
// Capture gives.
struct WindowSight::Shared {
    XImage* image = nullptr;
    XShmSegmentInfo segment{};
};

bool WindowSight::Open(const std::string& display, unsigned long window)
{
    Close(); // a runner started again in one test
    display_ = XOpenDisplay(display.c_str());
    window_ = window;
    return display_ != nullptr;
}

void WindowSight::Close()
{
    if (shared_) {
        // Detaching is a request to the server, so it has to come before XCloseDisplay. The local
        // mapping goes last, after the image whose data points into it.
        if (display_) XShmDetach(Dpy(display_), &shared_->segment);
        if (shared_->image) XDestroyImage(shared_->image);
        shmdt(shared_->segment.shmaddr);
        delete shared_;
        shared_ = nullptr;
    }
    if (display_) XCloseDisplay(Dpy(display_));
    // Cleared so that a second Close, such as the destructor's after an explicit one, finds
    // nothing to release.
    display_ = nullptr;
}

WindowPicture WindowSight::Capture() const
{
    WindowPicture picture;
    if (!display_) return picture;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(Dpy(display_), window_, &attributes)) return picture;
    int w = attributes.width, h = attributes.height;
    // The segment is kept between calls and rebuilt only when the window's size differs, since its
    // byte count was fixed from the old width and height.
    if (!shared_ || shared_->image->width != w || shared_->image->height != h) {
        if (shared_) {
            XShmDetach(Dpy(display_), &shared_->segment);
            XDestroyImage(shared_->image);
            shmdt(shared_->segment.shmaddr);
            delete shared_;
        }
        shared_ = new Shared;
        Screen* screen = DefaultScreenOfDisplay(Dpy(display_));
        shared_->image = XShmCreateImage(Dpy(display_), DefaultVisualOfScreen(screen), unsigned(DefaultDepthOfScreen(screen)),
                                         ZPixmap, nullptr, &shared_->segment, unsigned(w), unsigned(h));
        shared_->segment.shmid = shmget(IPC_PRIVATE, size_t(shared_->image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
        shared_->segment.shmaddr = shared_->image->data = static_cast<char*>(shmat(shared_->segment.shmid, nullptr, 0));
        shared_->segment.readOnly = False;
        XShmAttach(Dpy(display_), &shared_->segment);
        shmctl(shared_->segment.shmid, IPC_RMID, nullptr); // gone once both sides let go
    }
    if (!XShmGetImage(Dpy(display_), window_, shared_->image, 0, 0, AllPlanes)) return picture;
    picture.width = w;
    picture.height = h;
    picture.bgrx.resize(size_t(w) * size_t(h) * 4);
    // The server's rows may be padded to bytes_per_line while the picture's rows are packed, so
    // they are copied one at a time: with w = 3, row 2 starts at byte 24 of bgrx whatever the
    // padding.
    for (int y = 0; y < h; ++y)
        std::memcpy(&picture.bgrx[size_t(y) * size_t(w) * 4], shared_->image->data + size_t(y) * size_t(shared_->image->bytes_per_line),
                    size_t(w) * 4);
    return picture;
}

void WindowSight::Key(const char* name, bool down) const
{
    if (!display_) return;
    XKeyEvent e{};
    e.type = down ? KeyPress : KeyRelease;
    e.x = e.y = e.x_root = e.y_root = 1;
    e.keycode = XKeysymToKeycode(Dpy(display_), XStringToKeysym(name));
    Send(Dpy(display_), window_, e, down ? KeyPressMask : KeyReleaseMask);
}

void WindowSight::MoveTo(int x, int y) const
{
    if (!display_) return;
    // With None as the source window the move is unconditional, and x and y count from the
    // window's corner. This moves the real pointer, where Key and Button only send events.
    XWarpPointer(Dpy(display_), None, window_, 0, 0, 0, 0, x, y);
    XFlush(Dpy(display_));
}

void WindowSight::Button(int button, bool down, int x, int y) const
{
    if (!display_) return;
    XButtonEvent e{};
    e.type = down ? ButtonPress : ButtonRelease;
    e.x = x, e.y = y;
    e.button = unsigned(button);
    // X's state field describes the moment before the event, so a press of the first button
    // carries no button and its release carries Button1Mask.
    e.state = down ? 0 : Button1Mask;
    Send(Dpy(display_), window_, e, down ? ButtonPressMask : ButtonReleaseMask);
}
