// Test support for the room draw pass: one offscreen device, objects whose Draw events draw primitives,
// rooms built with the ROOM chunk writer and entered, one frame drawn and the window read back.
#pragma once
#include "tests/instance/events/EventTestSupport.h"

#include "runner/core/ErrorReport.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/graphics/GraphicsDevice.h"
#include "runner/graphics/display/WindowBackends.h"
#include "runner/graphics/draw/Primitives.h"
#include "runner/graphics/surface/Surface.h"
#include "runner/graphics/transform/ViewTransform.h"
#include "runner/graphics/view/AppSurface.h"
#include "runner/graphics/view/Camera.h"
#include "runner/graphics/view/ViewMouse.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/Wiring.h"
#include "runner/shell/draw/DrawPass.h"
#include "tests/graphics/DeviceAtExit.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"

#include <png.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

constexpr int kWindowWidth = 320, kWindowHeight = 240;

// One window picture, 0xAARRGGBB, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t At(int x, int y) const { return pixels[size_t(y) * width + x] & 0xFFFFFFu; }
};

inline bool WritePng(const std::string& path, const Picture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = picture.width;
    image.height = picture.height;
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr) != 0;
}

inline bool ReadPng(const std::string& path, Picture* picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_BGRA;
    picture->width = int(image.width);
    picture->height = int(image.height);
    picture->pixels.assign(size_t(image.width) * image.height, 0);
    return png_image_finish_read(&image, nullptr, picture->pixels.data(), 0, nullptr) != 0;
}

inline std::string ReferencePath(const char* name)
{
    return std::string(VEXA_SOURCE_DIR) + "/tests/graphics/drawpass/reference/" + name;
}

// Compares with a committed picture within one level per channel; VEXA_UPDATE_REFERENCES=1 writes it instead.
inline void ExpectMatchesReference(const Picture& picture, const char* name)
{
    std::string path = ReferencePath(name);
    if (const char* update = std::getenv("VEXA_UPDATE_REFERENCES"); update && *update == '1') {
        ASSERT_TRUE(WritePng(path, picture));
        return;
    }
    Picture reference;
    ASSERT_TRUE(ReadPng(path, &reference)) << path;
    ASSERT_EQ(reference.width, picture.width);
    ASSERT_EQ(reference.height, picture.height);
    int differing = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i)
        for (int shift = 0; shift <= 16; shift += 8) {
            int a = int(picture.pixels[i] >> shift & 0xFF), b = int(reference.pixels[i] >> shift & 0xFF);
            if (std::abs(a - b) > 1) ++differing;
        }
    EXPECT_EQ(differing, 0) << name;
}

class DrawPassWorld : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        static bool device = InitDeviceClosedAtExit(kWindowWidth, kWindowHeight);
        ASSERT_TRUE(device);
        Room_FreeAll();
        // The real rooms and views (the test's sprites stand in the shape table).
        Runner_WireUpCalls();
        Camera_InitSubsystem();
        AppSurface_ResetState();
        Window_ResetState();
        GR_ResetDrawState();
        ViewMouse_ClearAll();
        g_Core.errorDisplay = ErrorDisplayState{};
        g_Process.showErrors = true;
        g_Process.headless = true;
        g_Instance.builtins.viewCurrent = 0;
        g_GraphicsDevice.keepAspect = false;
        g_AppView.recordedScreen = RecordedScreen{};
        GR_SetRenderSize(kWindowWidth, kWindowHeight);
    }
    void TearDown() override
    {
        Room_FreeAll();
        Surface_ClearStack();
        Surface_FreeAll();
        g_AppSurface = ApplicationSurface{};
        EventWorld::TearDown();
    }

    // Loads the rooms and makes a running copy of the first one current.
    CRoom* Enter(const std::vector<datafile::RoomDef>& rooms)
    {
        datafile::DataFileWriter file;
        datafile::writeRoomChunk(file, rooms);
        bytes_ = file.build();
        ChunkBody body;
        body.file = bytes_.data();
        body.fileSize = bytes_.size();
        EXPECT_TRUE(datafile::locateChunk(bytes_, "ROOM", &body.offset, &body.size));
        std::memcpy(body.tag, "ROOM", 4);
        EXPECT_TRUE(Room_Load(Chunk_ToDataChunk(body)));
        auto* room = new CRoom();
        room->CopyFrom(Room_Data(0), true);
        Room_SetRunning(0, room);
        Room_SetCurrent(0, room);
        Views_Setup(room);
        return room;
    }

    // A Draw event that fills a rectangle of the given script colour around the instance.
    void DrawsRectangle(CObject* object, float width, float height, uint32_t colour)
    {
        On(object, 8, 0, [=](CInstance* self, CInstance*) {
            GR_SetColour(colour);
            GR_DrawRectangle(self->x, self->y, self->x + width - 1, self->y + height - 1, false);
        });
    }

    // One frame: the pass, then the window read back before the frame ends.
    Picture DrawFrame()
    {
        Picture picture;
        picture.width = g_GraphicsDevice.backWidth;
        picture.height = g_GraphicsDevice.backHeight;
        picture.pixels.assign(size_t(picture.width) * picture.height, 0);
        EXPECT_TRUE(Start_Frame());
        DrawRoom();
        EXPECT_TRUE(GR_D3D_ReadScreenRect(0, 0, picture.width, picture.height, picture.pixels.data()));
        End_Frame(false);
        return picture;
    }

    std::vector<uint8_t> bytes_;
};

// Script colours (0x00BBGGRR) and the window pixels they give (0xRRGGBB).
constexpr uint32_t kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF;
constexpr uint32_t ToPixel(uint32_t script)
{
    return (script & 0xFF) << 16 | (script & 0xFF00) | (script >> 16 & 0xFF);
}
