// Sprites and backgrounds added from an address: the download runs through the HTTP workers against a
// loopback server, and its image-loaded event (Other 60) carries the address, the index and the statuses.
#include <png.h>

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/Sprite.h"
#include "runner/assets/SpriteTable.h"
#include "runner/instance/Object.h"
#include "runner/services/http/AssetDownload.h"
#include "tools/datafile/ImageWriter.h"
#include "tests/graphics/GraphicsFixture.h"
#include "tests/services/http/HttpTestSupport.h"

namespace {

// Adds sprites and backgrounds from loopback addresses and checks what the image-loaded event
// reports. The fixture connects the asset code to the HTTP download through g_AssetUrlGet, and a
// handler on object 0 copies every delivered map into images_. An add returns its index at once,
// and the pixels and the event follow only while PumpUntil runs.
class AssetDownload : public HttpTest {
protected:
    void SetUp() override
    {
        HttpTest::SetUp();
        ASSERT_TRUE(EnsureDevice());
        Sprite_FreeAll();
        Background_DeleteAll();
        g_AssetUrlGet = Http_AssetUrlGet;
        // Copies the map's contents during the event, so the checks can read them after the event
        // is over.
        On(Object_Get(0), EVENT_OTHER, OTHER_ASYNC_IMAGE_LOADED, [this](CInstance*, CInstance*) {
            Delivered d;
            ReadMap(g_AsyncLoad, &d.texts, &d.reals);
            images_.push_back(d);
        });
        // Comes after the handler is added, so that the rebuilt lists include it.
        Object_BuildEventLists();
    }
    void TearDown() override
    {
        // Disconnects the download first, so that nothing after this test can start one through
        // the hook.
        g_AssetUrlGet = nullptr;
        HttpTest::TearDown();
        Sprite_FreeAll();
        Background_DeleteAll();
    }
    std::vector<Delivered> images_;
};

TEST_F(AssetDownload, SpriteAndBackgroundArriveWithTheirEvents)
{
    // 8 x 2 pixels at 4 bytes each make the 64 bytes passed in. Split into 2 frames, the sprite is
    // 8 / 2 = 4 wide, as checked below.
    std::vector<uint8_t> png = datafile::EncodePng(8, 2, std::vector<uint8_t>(64, 200), PNG_FORMAT_RGBA);
    std::string image(png.begin(), png.end());
    LoopbackServer server([image](const std::string& request, int socket, LoopbackServer&) {
        if (request.find("/ship.png") != std::string::npos) LoopbackServer::Send(socket, Response(image));
        else if (request.find("/junk") != std::string::npos) LoopbackServer::Send(socket, Response("not an image"));
        else LoopbackServer::Send(socket, Response("", "", 404));
    });
    std::string url = server.Url("/ship.png");
    int32_t sprite = Sprite_Add(url.c_str(), 2, false, false, false, true, 1, 0);
    ASSERT_GE(sprite, 0);
    EXPECT_EQ(Sprite_Get(sprite)->Shape().frameCount, 0); // empty until the download completes
    int32_t background = Background_Add(server.Url("/gone.png").c_str(), false, false, true);
    ASSERT_GE(background, 0);
    ASSERT_TRUE(PumpUntil([&] { return images_.size() == 2; }));

    const Delivered* forSprite = nullptr;
    const Delivered* forBackground = nullptr;
    // The two downloads run side by side and may finish in either order, so each event is matched
    // by its address.
    for (const Delivered& d : images_) (d.text("filename") == url ? forSprite : forBackground) = &d;
    ASSERT_NE(forSprite, nullptr);
    ASSERT_NE(forBackground, nullptr);
    EXPECT_EQ(forSprite->real("id"), sprite);
    EXPECT_EQ(forSprite->real("http_status"), 200);
    EXPECT_EQ(forSprite->real("status"), 0);
    EXPECT_EQ(Sprite_Get(sprite)->Shape().frameCount, 2);
    EXPECT_EQ(Sprite_Get(sprite)->Shape().width, 4);
    EXPECT_EQ(forBackground->text("filename"), server.Url("/gone.png"));
    EXPECT_EQ(forBackground->real("id"), background);
    EXPECT_EQ(forBackground->real("http_status"), 404);
    EXPECT_EQ(forBackground->real("status"), -1); // no bytes arrived

    // A replace from an address answers false at once; undecodable bytes are logged, the event still comes.
    images_.clear();
    EXPECT_FALSE(Sprite_Replace(sprite, server.Url("/junk").c_str(), 1, false, false, false, true, 0, 0));
    ASSERT_TRUE(PumpUntil([&] { return images_.size() == 1; }));
    // Status tells about the transfer, not the picture: bytes arrived, so it is 0 even though they
    // could not be decoded.
    EXPECT_EQ(images_[0].real("status"), 0);
    EXPECT_NE(console_.find("Failed to decode data in Sprite_Add " + server.Url("/junk")), std::string::npos);
    // The failed replace asked for 1 frame, so a count of 2 shows that the old image is still in
    // place.
    EXPECT_EQ(Sprite_Get(sprite)->Shape().frameCount, 2); // kept what it had
}

TEST_F(AssetDownload, RecordsDroppedUndeliveredFreeTheirRequestsAtTheReset)
{
    LoopbackServer server([](const std::string&, int socket, LoopbackServer& s) {
        // Holds the answer back so that the download is still open when the sprite index is
        // returned.
        s.Hold();
        LoopbackServer::Send(socket, Response(""));
    });
    ASSERT_GE(Sprite_Add(server.Url("/held.png").c_str(), 1, false, false, false, true, 0, 0), 0);
    server.Release(1);
    Http_Reset(); // the worker is aborted and joined; the download's request goes with it
    Async_ResetRequests();
    // Nothing was pumped between the add and the reset, so whatever the worker had received was
    // never delivered as an event.
    EXPECT_TRUE(images_.empty());
}

} // namespace
