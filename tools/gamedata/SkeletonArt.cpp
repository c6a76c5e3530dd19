// Skeleton JSON, atlas and page for a skeleton sprite, from its rig.
#include "tools/gamedata/SkeletonArt.h"

#include <algorithm>
#include <cstdio>

#include "tools/datafile/ImageWriter.h"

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

std::string Number(double v)
{
    if (std::fabs(v - std::round(v)) < 1e-9) return std::to_string(int64_t(std::llround(v)));
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    return text;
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
std::pair<std::string, std::vector<std::string>> SlotOf(const std::string& entry)
{
    size_t colon = entry.find(':');
    std::pair<std::string, std::vector<std::string>> slot{entry.substr(0, colon), {entry.substr(0, colon)}};
    for (size_t at = colon; at != std::string::npos;) {
        size_t comma = entry.find(',', at + 1);
        std::string name = entry.substr(at + 1, comma == std::string::npos ? std::string::npos : comma - at - 1);
        if (!name.empty()) slot.second.push_back(name);
        at = comma;
    }
    return slot;
}

// Bones whose place the game's code reads as a part of the machine: a walker's base point, where its code
// sets it down after every step (anywhere but its origin, it would carry the walker off a little each
// time), and the centurion's head (the hit point it is shot through), arms, shield, power stand and blade,
// over its body rather than below its feet.
struct PlacedBone {
    const char* sprite; // nullptr: any sprite
    const char* bone;
    double x, y;
};
constexpr PlacedBone kPlacedBones[] = {
    {nullptr, "Base_Point", 0, 0},
    {"spr_Miner_Centurion", "Head", 0, -92},
    {"spr_Miner_Centurion", "Arm_O", 18, -72},
    {"spr_Miner_Centurion", "Arm_I", -14, -72},
    {"spr_Miner_Centurion", "Shield", 36, -50},
    {"spr_Miner_Centurion", "Power_Stand", 0, -40},
    {"spr_Miner_Centurion", "Sword", 40, -64},
    {"spr_Miner_Centurion", "Sword_Point", 84, -64},
};

// The plain rig: the catalogue's names, each slot showing the sprite's placeholder over its frame.
SkeletonRig PlainRig(const SkeletonNames& names)
{
    SkeletonRig rig;
    int32_t count = int32_t(names.bones.size());
    for (int32_t k = 0; k < count; ++k) {
        const std::string& bone = names.bones[size_t(k)];
        if (bone == "root") continue;
        // The listed bones stand one below the other on the vertical through the origin, spread over the
        // sprite's height, so that each has a point of its own; those the code reads as parts, at their part.
        rig.bones.push_back({bone, "root", 0, double(names.height / 2 - names.height * (k + 1) / (count + 1))});
        for (const PlacedBone& placed : kPlacedBones)
            if (bone == placed.bone && (!placed.sprite || names.sprite == placed.sprite))
                rig.bones.back().x = placed.x, rig.bones.back().y = placed.y;
    }
    RigRegion region{"region", std::clamp(names.width, 1, kSkeletonPageLimit), std::clamp(names.height, 1, kSkeletonPageLimit)};
    ArtImage image{names.sprite, region.width, region.height};
    image.look = names.look == ArtLook::Frame ? ArtLook::Frame : ArtLook::Marked;
    region.paint = [image](const ArtCanvas& c) {
        std::vector<uint8_t> rgba = PlaceholderArt_Image(image);
        for (int32_t y = 0; y < c.height; ++y)
            for (int32_t x = 0; x < c.width; ++x) {
                const uint8_t* p = &rgba[(size_t(y) * size_t(image.width) + size_t(x)) * 4];
                c.Put(x, y, {p[0], p[1], p[2], p[3]});
            }
    };
    rig.regions.push_back(region);
    // Over the sprite's frame about its origin; a frame with its origin at its corner (the catalogue gives
    // none) is drawn over the square of its size about the origin too, where the bodies made for it lie.
    bool cornered = names.originX == 0 && names.originY == 0;
    double w = names.width * (cornered ? 1.5 : 1.0), h = names.height * (cornered ? 1.5 : 1.0);
    RigAttachment over{"", "region", (cornered ? names.width / 4.0 : names.width / 2.0 - names.originX),
                       (cornered ? names.height / 4.0 : names.height / 2.0 - names.originY), 0, w, h};
    std::vector<std::string> slots = names.slots.empty() ? std::vector<std::string>{"body"} : names.slots;
    for (const std::string& entry : slots) {
        auto [name, offered] = SlotOf(entry);
        RigSlot slot{name, "root", name};
        for (const std::string& a : offered) {
            RigAttachment attachment = over;
            attachment.name = a;
            slot.attachments.push_back(attachment);
        }
        rig.slots.push_back(slot);
    }
    for (const std::string& skin : names.skins) {
        if (skin == "default") continue;
        std::vector<std::pair<std::string, RigAttachment>> shown;
        for (const RigSlot& slot : rig.slots)
            for (const RigAttachment& a : slot.attachments) shown.push_back({slot.name, a});
        rig.skins.push_back({skin, shown});
    }
    for (const std::string& animation : names.animations) {
        RigAnimation a{animation};
        if (!rig.bones.empty())
            a.timelines.push_back({RigTimeline::Rotate, names.bones.front(), {{0, 0}, {1, 90}}});
        rig.animations.push_back(a);
    }
    return rig;
}

std::string AttachmentJson(const RigAttachment& a)
{
    if (!a.box.empty()) {
        std::string vertices;
        for (size_t i = 0; i < a.box.size(); ++i) vertices += (i ? ", " : "") + Number(i % 2 ? -a.box[i] : a.box[i]);
        return "{ \"type\": \"boundingbox\", \"vertices\": [ " + vertices + " ] }";
    }
    return "{ \"path\": " + Quoted(a.region) + ", \"x\": " + Number(a.x) + ", \"y\": " + Number(-a.y) +
           ", \"rotation\": " + Number(a.rotation) + ", \"width\": " + Number(a.width) + ", \"height\": " + Number(a.height) + " }";
}

std::string SkinJson(const std::vector<std::pair<std::string, RigAttachment>>& shown)
{
    std::string out;
    std::vector<std::string> done;
    for (const auto& [slot, attachment] : shown) {
        if (std::find(done.begin(), done.end(), slot) != done.end()) continue;
        done.push_back(slot);
        std::string entries;
        for (const auto& [other, a] : shown)
            if (other == slot) entries += (entries.empty() ? "" : ", ") + Quoted(a.name) + ": " + AttachmentJson(a);
        out += (out.empty() ? "" : ", ") + Quoted(slot) + ": { " + entries + " }";
    }
    return "{ " + out + " }";
}

std::string TimelineKeys(const RigTimeline& t)
{
    return "[ " + Joined(t.keys, [&](const RigKey& k) {
        std::string key = "{ \"time\": " + Number(k.time);
        switch (t.kind) {
        case RigTimeline::Rotate: key += ", \"angle\": " + Number(k.x); break;
        case RigTimeline::Translate: key += ", \"x\": " + Number(k.x) + ", \"y\": " + Number(-k.y); break;
        case RigTimeline::Attachment: key += ", \"name\": " + (k.text.empty() ? std::string("null") : Quoted(k.text)); break;
        case RigTimeline::Colour: key += ", \"color\": " + Quoted(k.text); break;
        }
        return key + " }";
    }) + " ]";
}

std::string AnimationJson(const RigAnimation& a)
{
    // Each bone and slot is one member holding all of its timelines: a name given twice in an object keeps
    // only the last of them when read.
    std::vector<std::pair<std::string, std::string>> bones, slots;
    auto add = [](std::vector<std::pair<std::string, std::string>>& group, const std::string& target,
                  const std::string& kind, const std::string& keys) {
        auto member = std::find_if(group.begin(), group.end(), [&](const auto& m) { return m.first == target; });
        if (member == group.end()) member = group.insert(group.end(), {target, ""});
        member->second += (member->second.empty() ? "" : ", ") + Quoted(kind) + ": " + keys;
    };
    auto joined = [](const std::vector<std::pair<std::string, std::string>>& group) {
        std::string out;
        for (const auto& [target, timelines] : group)
            out += (out.empty() ? "" : ", ") + Quoted(target) + ": { " + timelines + " }";
        return out;
    };
    bool lasts = false;
    for (const RigTimeline& t : a.timelines) {
        for (const RigKey& k : t.keys) lasts = lasts || k.time >= a.length;
        const char* kind = t.kind == RigTimeline::Rotate ? "rotate" : t.kind == RigTimeline::Translate ? "translate"
                         : t.kind == RigTimeline::Attachment ? "attachment" : "color";
        add(t.kind == RigTimeline::Rotate || t.kind == RigTimeline::Translate ? bones : slots, t.target, kind, TimelineKeys(t));
    }
    // An animation lasts as long as its last key: one that holds still keys the root at its length.
    if (!lasts)
        add(bones, "root", "rotate", "[ { \"time\": 0, \"angle\": 0 }, { \"time\": " + Number(a.length) + ", \"angle\": 0 } ]");
    std::string out = "{ \"bones\": { " + joined(bones) + " }";
    if (!slots.empty()) out += ", \"slots\": { " + joined(slots) + " }";
    return out + " }";
}

} // namespace

SkeletonRig SkeletonArt_Rig(const SkeletonNames& names, ArtFonts fonts)
{
    SkeletonRig rig;
    if (!SkeletonRigs_Of(names, fonts, &rig)) rig = PlainRig(names);
    // The bounds: a bounding box over the sprite's frame about its origin, its last column and row on the
    // frame's last pixels, so that the skeleton's box is the sprite's own box before and after it is posed.
    double l = -names.originX, r = names.width - 1 - names.originX, t = -names.originY, b = names.height - 1 - names.originY;
    RigAttachment bounds{kSkeletonBoundsSlot};
    bounds.box = {l, t, r, t, r, b, l, b};
    rig.slots.push_back({kSkeletonBoundsSlot, "root", kSkeletonBoundsSlot, {bounds}});
    for (auto& [skin, shown] : rig.skins) shown.push_back({kSkeletonBoundsSlot, bounds});
    return rig;
}

std::string SkeletonArt_Json(const SkeletonNames& names, const SkeletonRig& rig)
{
    std::string json = "{\n\"skeleton\": { \"hash\": " + Quoted(names.sprite) + ", \"spine\": \"2.1.27\" },\n";
    json += "\"bones\": [ { \"name\": \"root\" }";
    for (const RigBone& bone : rig.bones)
        json += ", { \"name\": " + Quoted(bone.name) + ", \"parent\": " + Quoted(bone.parent) + ", \"x\": " + Number(bone.x) +
                ", \"y\": " + Number(-bone.y) + ", \"rotation\": " + Number(bone.rotation) + " }";
    json += " ],\n\"slots\": [ " + Joined(rig.slots, [](const RigSlot& s) {
        std::string slot = "{ \"name\": " + Quoted(s.name) + ", \"bone\": " + Quoted(s.bone);
        if (!s.attachment.empty()) slot += ", \"attachment\": " + Quoted(s.attachment);
        return slot + " }";
    }) + " ],\n";
    std::vector<std::pair<std::string, RigAttachment>> all;
    for (const RigSlot& slot : rig.slots)
        for (const RigAttachment& a : slot.attachments) all.push_back({slot.name, a});
    json += "\"skins\": { \"default\": " + SkinJson(all);
    for (const auto& [skin, shown] : rig.skins) json += ", " + Quoted(skin) + ": " + SkinJson(shown);
    json += " },\n\"animations\": { " + Joined(rig.animations, [](const RigAnimation& a) {
        return Quoted(a.name) + ": " + AnimationJson(a);
    }) + " }\n}\n";
    return json;
}

std::pair<int32_t, int32_t> SkeletonArt_PackPage(SkeletonRig& rig)
{
    // Shelves, tallest first, a pixel apart so that no region takes in its neighbour's edge.
    int32_t width = 1;
    for (const RigRegion& r : rig.regions) width = std::max(width, r.width + 1);
    width = std::max(width, std::min(512, width * 2));
    std::vector<RigRegion*> order;
    for (RigRegion& r : rig.regions) order.push_back(&r);
    std::stable_sort(order.begin(), order.end(), [](const RigRegion* a, const RigRegion* b) { return a->height > b->height; });
    int32_t x = 0, y = 0, shelf = 0;
    for (RigRegion* r : order) {
        if (x + r->width > width) {
            x = 0;
            y += shelf + 1;
            shelf = 0;
        }
        r->x = x;
        r->y = y;
        x += r->width + 1;
        shelf = std::max(shelf, r->height);
    }
    return {width, std::max(1, y + shelf)};
}

std::string SkeletonArt_Atlas(const SkeletonRig& rig, int32_t pageWidth, int32_t pageHeight)
{
    std::string atlas = "\npage.png\nsize: " + std::to_string(pageWidth) + "," + std::to_string(pageHeight) +
                        "\nformat: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n";
    for (const RigRegion& r : rig.regions) {
        const std::string size = std::to_string(r.width) + ", " + std::to_string(r.height);
        atlas += r.name + "\n  rotate: false\n  xy: " + std::to_string(r.x) + ", " + std::to_string(r.y) + "\n  size: " + size +
                 "\n  orig: " + size + "\n  offset: 0, 0\n  index: -1\n";
    }
    return atlas;
}

std::vector<uint8_t> SkeletonArt_Page(const SkeletonRig& rig, int32_t pageWidth, int32_t pageHeight)
{
    std::vector<uint8_t> rgba(size_t(pageWidth) * size_t(pageHeight) * 4, uint8_t(0));
    for (const RigRegion& r : rig.regions)
        if (r.paint)
            r.paint(ArtCanvas{&rgba[(size_t(r.y) * size_t(pageWidth) + size_t(r.x)) * 4], pageWidth,
                              std::min(r.width, pageWidth - r.x), std::min(r.height, pageHeight - r.y)});
    return datafile::EncodeFastPng(pageWidth, pageHeight, rgba);
}

} // namespace gamedata
