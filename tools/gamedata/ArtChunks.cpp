// SPRT, BGND, TPAG and TXTR from the catalogue's sprites and backgrounds. A sprite the catalogue gives
// no size is 32 x 32, no origin (0, 0), no frame count one frame; a background with no size is 256 x 256.
// Every frame of a sprite shows the sprite's one placeholder image, in the look its name gives it; a
// skeleton sprite carries the skeleton made from its catalogue names instead.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

#include "tools/datafile/BackgroundChunkWriter.h"
#include "tools/datafile/FontChunkWriter.h"
#include "tools/datafile/ImageWriter.h"
#include "tools/datafile/SpriteChunkWriter.h"
#include "tools/datafile/TexturePageChunkWriter.h"
#include "tools/datafile/FontArt.h"
#include "tools/gamedata/ArtLooks.h"
#include "tools/gamedata/GameData.h"
#include "tools/gamedata/PlaceholderArt.h"
#include "tools/gamedata/SkeletonArt.h"
#include "tools/gamedata/ArtShapes.h"
#include "tools/gamedata/WallTiles.h"
#include "tools/gamedata/ZoneMarkers.h"

namespace gamedata {

namespace {

constexpr int32_t kSpriteSide = 32, kBackgroundSide = 256, kLabelPoints = 6, kButtonPoints = 14;
constexpr const char* kStarsBackground = "bg_Stars";
// Pages of at most this side (a larger image gets one of its own size), the fonts and the backgrounds each on
// pages of their own: a screen then makes textures only for the few small pages it draws from.
constexpr int32_t kPageBin = 512;
constexpr int32_t kFontGroup = 1, kBackgroundGroup = 2;

// The images of a kind, in index order; `first` gets each row's first image and `count` how many it has (a
// painted sprite whose frames differ has one per frame, any other one for all its frames).
std::vector<ArtImage> ImagesOf(const KindRows& kind, int32_t side, bool backgrounds, const Catalogue& catalogue,
                               std::vector<size_t>* first, std::vector<size_t>* count)
{
    std::vector<ArtImage> images;
    for (const assettools::AssetRow* row : kind.byIndex) {
        if (!row) continue;
        ArtImage image{std::string(kind.Cell(*row, "name")), kind.Int(*row, "width", side), kind.Int(*row, "height", side)};
        image.look = backgrounds ? ArtLook::Backdrop : ArtLooks_OfSprite(image.name, image.width, image.height);
        int32_t frames = 1;
        if (!backgrounds) {
            image.originX = kind.Int(*row, "origin_x", 0);
            image.originY = kind.Int(*row, "origin_y", 0);
            frames = std::max(1, kind.Int(*row, "frames", 1));
        } else if (image.name == kWallBackground) {
            WallArt walls = WallTiles_Art(catalogue);
            image.width = std::max(1, walls.width);
            image.height = std::max(1, walls.height);
            image.rgba = walls.width > 0 ? std::move(walls.rgba) : std::vector<uint8_t>(4, 0);
        } else if (image.name == kMarkerBackground) {
            MarkerArt markers = ZoneMarkers_Art();
            image.width = markers.width;
            image.height = markers.height;
            image.rgba = std::move(markers.rgba);
        } else if (image.name == kStarsBackground) {
            image.rgba.assign(size_t(image.width) * size_t(image.height) * 4, 0);
            ArtShapes_Stars(ArtCanvas{image.rgba.data(), image.width, image.width, image.height});
        }
        image.zones = ArtLooks_ClickZones(image.name, image.width, image.height);
        image.caption = ArtLooks_Caption(image.name);
        const ArtShape* shape = backgrounds ? nullptr : ArtShapes_Find(image.name);
        int32_t drawn = shape && shape->byFrame ? frames : 1;
        first->push_back(images.size());
        count->push_back(size_t(drawn));
        for (int32_t k = 0; k < drawn; ++k) {
            image.frame = k;
            image.frames = frames;
            images.push_back(image);
        }
    }
    return images;
}

// The entry of a packed image: its kept part on the page, where that lies in its frame, and the frame's size.
datafile::TexturePageEntryDef EntryOf(const ArtImage& image)
{
    datafile::TexturePageEntryDef e;
    e.sourceX = int16_t(image.x);
    e.sourceY = int16_t(image.y);
    e.sourceWidth = e.targetWidth = int16_t(image.trimWidth);
    e.sourceHeight = e.targetHeight = int16_t(image.trimHeight);
    e.targetX = int16_t(image.trimX);
    e.targetY = int16_t(image.trimY);
    e.boundingWidth = int16_t(image.width);
    e.boundingHeight = int16_t(image.height);
    e.page = int16_t(image.page);
    return e;
}

std::vector<std::string> List(std::string_view cell)
{
    if (cell.empty() || cell == "-") return {};
    return Cell_Split(cell, ';');
}

// For each sprite, the polygon of the physics body of the first object drawn with it, or none: one walk
// over the objects, where a walk a skeleton made building the whole catalogue quadratic.
std::vector<std::vector<std::pair<double, double>>> BodiesBySprite(const Catalogue& catalogue)
{
    const KindRows& objects = catalogue.objects;
    std::vector<std::vector<std::pair<double, double>>> bodies(catalogue.sprites.byIndex.size());
    for (const assettools::AssetRow* row : objects.byIndex) {
        if (!row || objects.Cell(*row, "shape") != "polygon") continue;
        int32_t sprite = catalogue.sprites.Find(objects.Cell(*row, "sprite"));
        if (sprite < 0 || !bodies[size_t(sprite)].empty()) continue;
        std::vector<std::pair<double, double>> points;
        for (const std::string& pair : Cell_Split(objects.Cell(*row, "shape_points"), ';')) {
            std::vector<std::string> xy = Cell_Split(pair, ',');
            if (xy.size() == 2) points.emplace_back(Cell_Real(xy[0], 0), Cell_Real(xy[1], 0));
        }
        if (points.size() >= 3) bodies[size_t(sprite)] = std::move(points);
    }
    return bodies;
}

void MakeSkeleton(datafile::SpriteDef& d, const Catalogue& catalogue, const assettools::AssetRow& row, ArtFonts fonts,
                  std::vector<std::pair<double, double>> body)
{
    const KindRows& sprites = catalogue.sprites;
    SkeletonNames names{d.name, d.width, d.height, d.xOrigin, d.yOrigin, List(sprites.Cell(row, "bones")),
                        List(sprites.Cell(row, "slots")), List(sprites.Cell(row, "skins")),
                        List(sprites.Cell(row, "animations")), std::move(body),
                        ArtLooks_OfSprite(d.name, d.width, d.height)};
    d.extended = true;
    d.kind = 2;
    d.precise = true;
    d.frames.clear();
    SkeletonRig rig = SkeletonArt_Rig(names, fonts);
    d.skeletonJson = SkeletonArt_Json(names, rig);
    auto [width, height] = SkeletonArt_PackPage(rig);
    d.skeletonAtlas = SkeletonArt_Atlas(rig, width, height);
    // Encoded once a process (the tests that run the catalogue's objects build again and again).
    static std::unordered_map<std::string, std::vector<uint8_t>> encoded;
    std::string key = d.skeletonJson + d.skeletonAtlas;
    auto found = encoded.find(key);
    if (found == encoded.end()) found = encoded.emplace(key, SkeletonArt_Page(rig, width, height)).first;
    d.skeletonTexture = found->second;
    d.skeletonTextureWidth = width;
    d.skeletonTextureHeight = height;
}

struct Font {
    datafile::FontDef def;
    datafile::FontImage image;
};

std::vector<Font> FontsOf(const KindRows& fonts)
{
    std::vector<Font> out;
    for (const assettools::AssetRow* row : fonts.byIndex) {
        Font font;
        if (!row) {
            font.def.present = false;
            out.push_back(std::move(font));
            continue;
        }
        datafile::FontDef& d = font.def;
        d.name = std::string(fonts.Cell(*row, "name"));
        d.face = "DejaVu Sans";
        d.size = uint32_t(fonts.Int(*row, "size", datafile::kDefaultPoints));
        d.bold = fonts.Flag(*row, "bold", false);
        d.italic = fonts.Flag(*row, "italic", false);
        d.firstWord = datafile::kFirstCharacter;
        d.last = datafile::kLastCharacter;
        std::string error;
        if (!datafile::FontArt_Render(datafile::FontArt_FacePath(d.bold), int32_t(d.size), &font.image, &error)) throw std::runtime_error(error);
        d.glyphs = font.image.glyphs;
        out.push_back(std::move(font));
    }
    return out;
}

// A page as PNG bytes; a process that builds again (the tests that run the catalogue's objects) reuses the
// bytes of a page it has encoded before.
const std::vector<uint8_t>& EncodedPage(int32_t width, int32_t height, const std::vector<uint8_t>& pixels)
{
    static std::unordered_map<size_t, std::vector<uint8_t>> encoded;
    size_t key = std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(pixels.data()), pixels.size())) ^
                 (size_t(width) << 32 | size_t(height));
    auto found = encoded.find(key);
    if (found == encoded.end()) found = encoded.emplace(key, GameData_EncodePage(width, height, pixels)).first;
    return found->second;
}

// The pages of a list of images, drawn once a process: one that builds again (the tests that run the
// catalogue's objects) gets the same pages, and the same places, for the same list.
const ArtPages& PackedPages(std::vector<ArtImage>& images, const datafile::FontImage& label, const datafile::FontImage& button)
{
    struct Packed {
        ArtPages pages;
        std::vector<std::array<int32_t, 7>> places; // page, x, y and the kept part (x, y, width, height) of each image
    };
    static std::unordered_map<std::string, Packed> packed;
    auto hash = [](const std::vector<uint8_t>& bytes) {
        return std::to_string(std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    };
    std::string key = std::to_string(label.width) + "x" + std::to_string(label.height) + ":" + hash(label.rgba) + "\n";
    key += std::to_string(button.width) + "x" + std::to_string(button.height) + ":" + hash(button.rgba) + "\n";
    for (const ArtImage& image : images) {
        key += image.name + "#" + std::to_string(image.frame) + "," + std::to_string(image.width) + "x" + std::to_string(image.height) + ":" +
               (image.rgba.empty() ? "" : hash(image.rgba)) + "," + std::to_string(int(image.look)) + "," +
               std::to_string(image.originX) + "," + std::to_string(image.originY) + "," + std::to_string(image.group) +
               (image.trim ? ",trim" : "");
        for (const ArtZone& zone : image.zones)
            key += "," + std::to_string(zone.x1) + ":" + std::to_string(zone.y1) + ":" + std::to_string(zone.x2) + ":" +
                   std::to_string(zone.y2) + ":" + zone.label;
        key += "\n";
    }
    auto found = packed.find(key);
    if (found == packed.end()) {
        Packed made;
        made.pages = PlaceholderArt_Pack(images, kPageBin, ArtFonts{&label, &button});
        for (const ArtImage& image : images)
            made.places.push_back({image.page, image.x, image.y, image.trimX, image.trimY, image.trimWidth, image.trimHeight});
        return packed.emplace(std::move(key), std::move(made)).first->second.pages;
    }
    for (size_t i = 0; i < images.size(); ++i) {
        const std::array<int32_t, 7>& place = found->second.places[i];
        images[i].page = place[0], images[i].x = place[1], images[i].y = place[2];
        images[i].trimX = place[3], images[i].trimY = place[4], images[i].trimWidth = place[5], images[i].trimHeight = place[6];
    }
    return found->second.pages;
}

} // namespace

std::vector<uint8_t> GameData_EncodePage(int32_t width, int32_t height, const std::vector<uint8_t>& rgba)
{
    return datafile::EncodeFastPng(width, height, rgba);
}

void GameData_PlaceFonts(datafile::DataFileWriter& file, ArtChunks& chunks) { chunks.fonts = &file.chunk("FONT"); }

ArtChunks GameData_PlaceArt(datafile::DataFileWriter& file)
{
    ArtChunks chunks;
    chunks.sprites = &file.chunk("SPRT");
    chunks.backgrounds = &file.chunk("BGND");
    return chunks;
}

void GameData_WriteArt(datafile::DataFileWriter& file, const ArtChunks& chunks, const Catalogue& catalogue,
                       const PageEncoder& encode)
{
    std::vector<size_t> spriteFirst, spriteCount, backgroundFirst, backgroundCount;
    std::vector<ArtImage> images = ImagesOf(catalogue.sprites, kSpriteSide, false, catalogue, &spriteFirst, &spriteCount);
    // A sprite's frames keep only their texels that are not clear: a particle's dot or a shot's spark is then
    // a few texels to draw where its frame would be a square of them.
    for (ArtImage& image : images) image.trim = true;
    size_t spriteImages = images.size();
    std::vector<ArtImage> backgrounds = ImagesOf(catalogue.backgrounds, kBackgroundSide, true, catalogue, &backgroundFirst, &backgroundCount);
    for (ArtImage& image : backgrounds) image.group = kBackgroundGroup;
    images.insert(images.end(), backgrounds.begin(), backgrounds.end());
    size_t fontImages = images.size();
    std::vector<Font> fonts = FontsOf(catalogue.fonts);
    for (Font& font : fonts)
        if (font.def.present)
            images.push_back({.name = font.def.name, .width = font.image.width, .height = font.image.height,
                              .rgba = std::move(font.image.rgba), .group = kFontGroup});
    datafile::FontImage label, button;
    std::string error;
    if (!datafile::FontArt_Render(datafile::FontArt_FacePath(false), kLabelPoints, &label, &error) ||
        !datafile::FontArt_Render(datafile::FontArt_FacePath(true), kButtonPoints, &button, &error))
        throw std::runtime_error(error);
    const ArtPages& pages = PackedPages(images, label, button);

    std::vector<datafile::TexturePageEntryDef> entries;
    for (const ArtImage& image : images) entries.push_back(EntryOf(image));
    std::vector<datafile::Label> labels = datafile::writeTexturePageChunk(file, entries);

    const KindRows& sprites = catalogue.sprites;
    std::vector<std::vector<std::pair<double, double>>> bodies = BodiesBySprite(catalogue);
    size_t next = 0;
    auto spriteDefs = sprites.Records<datafile::SpriteDef>([&](datafile::SpriteDef& d, const assettools::AssetRow& row, size_t index) {
        d.name = std::string(sprites.Cell(row, "name"));
        d.width = sprites.Int(row, "width", kSpriteSide);
        d.height = sprites.Int(row, "height", kSpriteSide);
        d.xOrigin = sprites.Int(row, "origin_x", 0);
        d.yOrigin = sprites.Int(row, "origin_y", 0);
        d.bboxRight = d.width - 1;
        d.bboxBottom = d.height - 1;
        size_t frames = size_t(std::max(1, sprites.Int(row, "frames", 1)));
        for (size_t k = 0; k < frames; ++k)
            d.frames.push_back(datafile::FrameRef::to(labels[spriteFirst[next] + std::min(k, spriteCount[next] - 1)]));
        ++next;
        if (sprites.Cell(row, "kind") == "skeleton") MakeSkeleton(d, catalogue, row, ArtFonts{&label, &button}, bodies[index]);
    });
    datafile::fillSpriteChunk(*chunks.sprites, spriteDefs);

    const KindRows& bgs = catalogue.backgrounds;
    next = 0;
    auto backgroundDefs = bgs.Records<datafile::BackgroundDef>([&](datafile::BackgroundDef& d, const assettools::AssetRow& row, size_t) {
        d.name = std::string(bgs.Cell(row, "name"));
        d.page = datafile::FrameRef::to(labels[spriteImages + backgroundFirst[next++]]);
    });
    datafile::fillBackgroundChunk(*chunks.backgrounds, backgroundDefs);

    next = fontImages;
    std::vector<datafile::FontDef> fontDefs;
    for (Font& font : fonts) {
        if (font.def.present) font.def.page = datafile::FrameRef::to(labels[next++]);
        fontDefs.push_back(std::move(font.def));
    }
    datafile::fillFontChunk(*chunks.fonts, fontDefs);

    // The strings go between the texture-page entries and the pages, as in the runner's own files, so that
    // every record and the texts it names come before the bulk of the file.
    file.placeStrings();
    std::vector<datafile::TexturePageImageDef> textures;
    for (size_t p = 0; p < pages.pixels.size(); ++p) {
        const int32_t w = pages.usedWidths[p], h = pages.usedHeights[p];
        const std::vector<uint8_t> used = PlaceholderArt_UsedPart(pages, p);
        textures.push_back({0, encode ? encode(w, h, used) : EncodedPage(w, h, used)});
    }
    datafile::writeTextureChunk(file, textures);
}

} // namespace gamedata
