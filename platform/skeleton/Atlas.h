// Texture atlas: Pages (one texture each) and the named regions cut from them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace skel {

class Atlas;

enum class AtlasFormat { Alpha, Intensity, LuminanceAlpha, RGB565, RGBA4444, RGB888, RGBA8888 };
enum class AtlasFilter {
    Nearest, Linear, MipMap, MipMapNearestNearest, MipMapLinearNearest, MipMapNearestLinear, MipMapLinearLinear
};
enum class AtlasWrap { MirroredRepeat, ClampToEdge, Repeat };

struct AtlasPage {
    Atlas* atlas = nullptr;
    std::string name;
    AtlasFormat format = AtlasFormat::RGBA8888;
    AtlasFilter minFilter = AtlasFilter::Nearest, magFilter = AtlasFilter::Nearest;
    AtlasWrap uWrap = AtlasWrap::ClampToEdge, vWrap = AtlasWrap::ClampToEdge;
    void* rendererObject = nullptr; // the host's texture
    int width = 0, height = 0;
    bool textureCreated = false; // createPageTexture ran for it, so disposal is owed
};

struct AtlasRegion {
    std::string name;
    AtlasPage* page = nullptr;
    int x = 0, y = 0, width = 0, height = 0;
    float u = 0, v = 0, u2 = 0, v2 = 0;
    float offsetX = 0, offsetY = 0;
    int originalWidth = 0, originalHeight = 0;
    int index = -1;
    bool rotate = false;
    bool hasSplits = false, hasPads = false;
    int splits[4] = {0, 0, 0, 0};
    int pads[4] = {0, 0, 0, 0};
};

class Atlas {
public:
    Atlas() = default;
    ~Atlas(); // disposes the textures made through the host hook
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    // Reads atlas text; page files are looked up in `dir`. Null with `error` set on bad text.
    static std::unique_ptr<Atlas> CreateFromText(std::string_view text, std::string_view dir, void* rendererObject,
                                                 std::string* error = nullptr);
    // Reads the file through the host's file hook; pages are relative to the file's folder.
    static std::unique_ptr<Atlas> CreateFromFile(const std::string& path, void* rendererObject,
                                                 std::string* error = nullptr);

    // Empty records for an atlas built by hand; the atlas owns them.
    AtlasPage* CreatePage(std::string_view name);
    AtlasRegion* CreateRegion();

    AtlasRegion* FindRegion(std::string_view name) const;

    const std::vector<std::unique_ptr<AtlasPage>>& Pages() const { return pages_; }
    const std::vector<std::unique_ptr<AtlasRegion>>& Regions() const { return regions_; }

    void* rendererObject = nullptr;

private:
    std::vector<std::unique_ptr<AtlasPage>> pages_;
    std::vector<std::unique_ptr<AtlasRegion>> regions_;
};

} // namespace skel
