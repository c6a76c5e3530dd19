// A picture of what a frame draws first into its target, kept between frames: the room's background and its
// tiles behind everything else, while nothing about them changes (the view, the tiles, the textures, the drawing
// state). Drawn once into the target, copied aside, and while the next frames draw the same the copy is put back
// in place of drawing them: a block transfer between two targets, where the tiles cost the software rasteriser a
// pass over every pixel for each layer.
//
// The caller describes what it would draw in a key and tells whether that covers the whole target; the
// picture is only kept of a key that came back unchanged in the frame after it was first drawn, so a view that
// moves every frame costs nothing but the key.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct DevTexture;
struct DeviceTexture;

struct KeptPictureState {
    DevTexture*          texture = nullptr;  // the copy (a device render target of the target's size), or none
    std::vector<uint8_t> key;                // what the copy shows
    std::vector<uint8_t> lastDrawn;          // the key drawn in the last frame that drew one
    int                  putBack = 0;        // copies put back since the start (tests read it)
};

// Test seam: with `off` set no picture is kept or put back, so a test can draw the frames both ways.
struct KeptPictureTestSeam {
    bool off = false;
};
extern KeptPictureTestSeam g_KeptPictureTestSeam;

// A key under construction: the caller's description of what it draws, then the drawing state that decides
// the pixels: the bound target, the viewport, the transforms, the render and sampler states and the shader (the
// caller's draws set their own depth and colours).
class KeptKey {
public:
    void Add(const void* bytes, size_t size);
    template <class T> void Add(const T& value) { Add(&value, sizeof value); }
    // A texture's identity and the serial of its contents.
    void AddTexture(const DeviceTexture* texture);
    void AddDrawingState();
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// The bound target, when a kept picture can stand for what it draws: a render target, the viewport over all of
// it, lighting off. Null otherwise.
DevTexture* KeptPicture_BoundTarget();
// Puts the copy kept for `key` onto the bound target (all of it); false, with nothing done, when there is none.
bool KeptPicture_Put(const KeptKey& key);
// The bound target has just been drawn for `key` over all of it: its picture is kept when the last frame drew
// the same key.
void KeptPicture_Drawn(const KeptKey& key);
// Drops the copy (with the surfaces: at a device reset and at the end).
void KeptPicture_Forget();
int  KeptPicture_PutBack();

// `g_KeptPicture`: a part of the library's record, which holds this header's types by value.
#include "runner/graphics/GraphicsState.h"
