// A hand-made skeleton for the skeleton tests: bones root and arm, slots body (an 8 x 8 region on the root,
// red, or green in skin "alt"), hit (a triangle bounding box) and empty (no setup attachment); animations
// walk (1 s: arm turns 0 to 90) and idle (2 s: arm moves 0 to 20 in x). Written into a SPRT record.
#pragma once
#include "tests/assets/AssetTestSupport.h"

#include <png.h>

namespace skeletontest {

inline const char* kJson = R"({
"skeleton": { "hash": "t", "spine": "2.1.27" },
"bones": [ { "name": "root" }, { "name": "arm", "parent": "root" } ],
"slots": [
  { "name": "body", "bone": "root", "attachment": "body" },
  { "name": "hit", "bone": "root", "attachment": "hit" },
  { "name": "empty", "bone": "arm" }
],
"skins": {
  "default": {
    "body": { "body": { "width": 8, "height": 8 } },
    "hit": { "hit": { "type": "boundingbox", "vertices": [ -10, -10, 10, -10, -10, 10 ] } }
  },
  "alt": { "body": { "body": { "path": "alt", "width": 8, "height": 8 } } }
},
"animations": {
  "walk": { "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] } } },
  "idle": { "bones": { "arm": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 2, "x": 20, "y": 0 } ] } } }
}
})";

inline const char* kAtlas = R"(
page.png
size: 16,8
format: RGBA8888
filter: Nearest,Nearest
repeat: none
body
  rotate: false
  xy: 0, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
alt
  rotate: false
  xy: 8, 0
  size: 8, 8
  orig: 8, 8
  offset: 0, 0
  index: -1
)";

// 16 x 8: left half red, right half green.
inline std::vector<uint8_t> PagePng16x8()
{
    std::vector<uint8_t> rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) rgba.insert(rgba.end(), {uint8_t(x < 8 ? 255 : 0), uint8_t(x < 8 ? 0 : 255), 0, 255});
    return datafile::EncodePng(16, 8, rgba, PNG_FORMAT_RGBA);
}

inline datafile::SpriteDef SkeletonDef(const std::string& name, const std::string& json = kJson)
{
    datafile::SpriteDef d;
    d.name = name;
    d.extended = true;
    d.kind = 2;
    d.precise = true;
    d.skeletonJson = json;
    d.skeletonAtlas = kAtlas;
    d.skeletonTexture = PagePng16x8();
    d.skeletonTextureWidth = 16;
    d.skeletonTextureHeight = 8;
    return d;
}

// The same skeleton with the body region carried by the arm, so that idle moves it 10 px a second.
inline std::string ArmJson()
{
    std::string json = kJson;
    const std::string body = R"("bone": "root", "attachment": "body")";
    json.replace(json.find(body), body.size(), R"("bone": "arm", "attachment": "body")");
    return json;
}

// Sprite 0: the skeleton; sprite 1: a skeleton whose JSON does not read; sprite 2: a 16 x 16 bitmap sprite
// (red with a green top-left quarter) on a texture page; sprite 3: the skeleton with its body on the arm.
inline std::vector<uint8_t> SkeletonFile()
{
    datafile::DataFileWriter w;
    auto& sprt = w.chunk("SPRT");
    std::vector<datafile::Label> pages =
        datafile::writeTexturePageChunk(w, {{0, 0, 16, 16, 0, 0, 16, 16, 16, 16, 0}});
    datafile::writeTextureChunk(w, {{0, assettest::PagePng()}});
    datafile::SpriteDef box;
    box.name = "spr_Box";
    box.width = box.height = 16;
    box.bboxRight = box.bboxBottom = 15;
    box.frames = {datafile::FrameRef::to(pages[0])};
    datafile::fillSpriteChunk(sprt, {SkeletonDef("spr_Skel"), SkeletonDef("spr_Bad", "{ not json"), box,
                                     SkeletonDef("spr_Arm", ArmJson())});
    return w.build();
}

} // namespace skeletontest
