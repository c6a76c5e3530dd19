// Skeleton JSON, atlas and page for a skeleton sprite.
#include "tools/gamedata/SkeletonArt.h"

#include <png.h>

#include <algorithm>

#include "tools/datafile/ImageWriter.h"
#include "tools/gamedata/PlaceholderArt.h"

namespace gamedata {

namespace {

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

template <class Item, class Each>
std::string Joined(const std::vector<Item>& items, Each each)
{
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ", " : "") + each(items[i]);
    return out;
}

// A slot's name and the attachments it offers: its own name first (the one shown), then the ones listed
// after a colon ("Head:Head_Vexa,Head_Copilot").
struct Slot {
    std::string name;
    std::vector<std::string> attachments;
};

Slot SlotOf(const std::string& entry)
{
    size_t colon = entry.find(':');
    Slot slot{entry.substr(0, colon), {entry.substr(0, colon)}};
    for (size_t at = colon; at != std::string::npos;) {
        size_t comma = entry.find(',', at + 1);
        std::string name = entry.substr(at + 1, comma == std::string::npos ? std::string::npos : comma - at - 1);
        if (!name.empty()) slot.attachments.push_back(name);
        at = comma;
    }
    return slot;
}

} // namespace

std::string SkeletonArt_Json(const SkeletonNames& names)
{
    std::vector<Slot> slots;
    for (const std::string& entry : names.slots) slots.push_back(SlotOf(entry));
    if (slots.empty()) slots.push_back({"body", {"body"}});
    std::vector<std::string> skins = {"default"};
    for (const std::string& skin : names.skins)
        if (skin != "default") skins.push_back(skin);
    std::string region = "{ \"path\": \"region\", \"width\": " + std::to_string(names.width) +
                         ", \"height\": " + std::to_string(names.height) + " }";
    std::string json = "{\n\"skeleton\": { \"hash\": " + Quoted(names.sprite) + ", \"spine\": \"2.1.27\" },\n";
    json += "\"bones\": [ { \"name\": \"root\" }";
    // The listed bones stand one below the other on the vertical through the origin, spread over the
    // sprite's height, so that each has a point of its own.
    int32_t count = int32_t(names.bones.size());
    for (int32_t k = 0; k < count; ++k) {
        const std::string& bone = names.bones[size_t(k)];
        if (bone == "root") continue;
        int32_t y = names.height * (k + 1) / (count + 1) - names.height / 2;
        json += ", { \"name\": " + Quoted(bone) + ", \"parent\": \"root\", \"y\": " + std::to_string(y) + " }";
    }
    // The bounds: one more slot on the root, showing a bounding box over the sprite's frame about its origin
    // (the skeleton's y axis points up), its last column and row on the frame's last pixels, so that the
    // skeleton's box is the sprite's own box before and after it is posed.
    std::string left = std::to_string(-names.originX), right = std::to_string(names.width - 1 - names.originX);
    std::string top = std::to_string(names.originY), bottom = std::to_string(names.originY - names.height + 1);
    std::string bounds = "{ \"type\": \"boundingbox\", \"vertices\": [ " + left + ", " + top + ", " + right + ", " + top +
                         ", " + right + ", " + bottom + ", " + left + ", " + bottom + " ] }";
    json += " ],\n\"slots\": [ " + Joined(slots, [](const Slot& s) {
        return "{ \"name\": " + Quoted(s.name) + ", \"bone\": \"root\", \"attachment\": " + Quoted(s.name) + " }";
    }) + ", { \"name\": " + Quoted(kSkeletonBoundsSlot) + ", \"bone\": \"root\", \"attachment\": " +
            Quoted(kSkeletonBoundsSlot) + " } ],\n";
    json += "\"skins\": { " + Joined(skins, [&](const std::string& skin) {
        return Quoted(skin) + ": { " + Joined(slots, [&](const Slot& s) {
            return Quoted(s.name) + ": { " +
                   Joined(s.attachments, [&](const std::string& a) { return Quoted(a) + ": " + region; }) + " }";
        }) + ", " + Quoted(kSkeletonBoundsSlot) + ": { " + Quoted(kSkeletonBoundsSlot) + ": " + bounds + " } }";
    }) + " },\n";
    std::string turn;
    if (!names.bones.empty())
        turn = "\"bones\": { " + Quoted(names.bones.front()) +
               ": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": 1, \"angle\": 90 } ] } }";
    else
        turn = "\"bones\": { \"root\": { \"rotate\": [ { \"time\": 0, \"angle\": 0 }, { \"time\": 1, \"angle\": 0 } ] } }";
    json += "\"animations\": { " + Joined(names.animations, [&](const std::string& a) {
        return Quoted(a) + ": { " + turn + " }";
    }) + " }\n}\n";
    return json;
}

SkeletonPage SkeletonArt_PageSize(const SkeletonNames& names)
{
    return {std::clamp(names.width, 1, kSkeletonPageLimit), std::clamp(names.height, 1, kSkeletonPageLimit)};
}

std::string SkeletonArt_Atlas(const SkeletonPage& page)
{
    const std::string size = std::to_string(page.width) + ", " + std::to_string(page.height);
    return "\npage.png\nsize: " + std::to_string(page.width) + "," + std::to_string(page.height) +
           "\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n"
           "region\n  rotate: false\n  xy: 0, 0\n  size: " + size + "\n  orig: " + size + "\n  offset: 0, 0\n  index: -1\n";
}

std::vector<uint8_t> SkeletonArt_Page(const SkeletonNames& names, ArtLook look)
{
    // The region's centre is where the bones stand: a marked page's nose runs from there to its right edge.
    SkeletonPage page = SkeletonArt_PageSize(names);
    ArtImage image{names.sprite, page.width, page.height};
    image.look = look;
    image.originX = page.width / 2;
    image.originY = page.height / 2;
    return datafile::EncodePng(page.width, page.height, PlaceholderArt_Image(image), PNG_FORMAT_RGBA);
}

} // namespace gamedata
