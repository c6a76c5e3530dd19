// OBJT: every object of the catalogue with its record and physics fields, and its events from the
// compiled functions registered for it (an empty function is still an event). A physics shape the
// catalogue gives too few points for is made from the sprite: a circle about the origin with half the
// smaller side as radius, a box or polygon of the sprite's bounds about the origin (32 x 32 without a
// sprite size); a box of two points is the rectangle they span.
#include <algorithm>

#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/gamedata/GameData.h"

namespace gamedata {

namespace {

int32_t ShapeCode(std::string_view shape)
{
    if (shape == "box") return 1;
    if (shape == "polygon") return 2;
    return 0; // circle, and the default
}

std::vector<std::pair<float, float>> Points(std::string_view cell)
{
    std::vector<std::pair<float, float>> points;
    if (cell.empty() || cell == "-") return points;
    for (const std::string& pair : Cell_Split(cell, ';')) {
        std::vector<std::string> xy = Cell_Split(pair, ',');
        if (xy.size() == 2)
            points.emplace_back(float(Cell_Real(xy[0], 0)), float(Cell_Real(xy[1], 0)));
    }
    return points;
}

using Points2 = std::vector<std::pair<float, float>>;

Points2 ShapePoints(int32_t shape, Points2 points, const KindRows& sprites, int32_t sprite)
{
    float w = 32, h = 32, ox = 0, oy = 0;
    if (sprite >= 0 && sprites.byIndex[size_t(sprite)]) {
        const assettools::AssetRow& row = *sprites.byIndex[size_t(sprite)];
        w = float(sprites.Int(row, "width", 32));
        h = float(sprites.Int(row, "height", 32));
        ox = float(sprites.Int(row, "origin_x", 0));
        oy = float(sprites.Int(row, "origin_y", 0));
    }
    if (shape == 0) {
        if (points.size() >= 2) return points;
        return {{0.0f, 0.0f}, {std::min(w, h) / 2, 0.0f}};
    }
    if (shape == 1 && points.size() == 2) {
        auto [a, b] = std::pair(points[0], points[1]);
        return {{a.first, a.second}, {b.first, a.second}, {b.first, b.second}, {a.first, b.second}};
    }
    if (points.size() >= 3) return points;
    return {{-ox, -oy}, {w - ox, -oy}, {w - ox, h - oy}, {-ox, h - oy}};
}

datafile::ObjectDef ObjectOf(const KindRows& objects, const assettools::AssetRow& row, const Catalogue& catalogue)
{
    datafile::ObjectDef d;
    d.name = std::string(objects.Cell(row, "name"));
    d.sprite = catalogue.sprites.Find(objects.Cell(row, "sprite"));
    d.mask = catalogue.sprites.Find(objects.Cell(row, "mask"));
    d.parent = objects.Find(objects.Cell(row, "parent"));
    d.depth = objects.Int(row, "depth", 0);
    d.visible = objects.Flag(row, "visible", true);
    d.solid = objects.Flag(row, "solid", false);
    d.persistent = objects.Flag(row, "persistent", false);
    d.usesPhysics = objects.Flag(row, "physics", false);
    d.sensor = objects.Flag(row, "sensor", false);
    d.shape = ShapeCode(objects.Cell(row, "shape"));
    d.points = Points(objects.Cell(row, "shape_points"));
    if (d.usesPhysics) d.points = ShapePoints(d.shape, std::move(d.points), catalogue.sprites, d.sprite);
    d.density = float(objects.Real(row, "density", 0.5));
    d.restitution = float(objects.Real(row, "restitution", 0.1));
    d.group = objects.Int(row, "group", 0);
    d.linearDamping = float(objects.Real(row, "linear_damping", 0.1));
    d.angularDamping = float(objects.Real(row, "angular_damping", 0.1));
    d.friction = float(objects.Real(row, "friction", 0.2));
    d.kinematic = objects.Flag(row, "kinematic", false);
    d.awake = objects.Flag(row, "awake", true);
    return d;
}

} // namespace

std::vector<datafile::ObjectDef> GameData_ObjectRecords(const Catalogue& catalogue, const CodeNames& code)
{
    const KindRows& objects = catalogue.objects;
    auto defs = objects.Records<datafile::ObjectDef>([&](datafile::ObjectDef& d, const assettools::AssetRow& row, size_t) {
        d = ObjectOf(objects, row, catalogue);
    });
    std::vector<ObjectEventName> events = CodeNames_ObjectEvents(code, objects);
    std::stable_sort(events.begin(), events.end(), [](const ObjectEventName& a, const ObjectEventName& b) {
        return a.type != b.type ? a.type < b.type : a.subtype < b.subtype;
    });
    for (const ObjectEventName& e : events)
        defs[size_t(e.object)].events.push_back({e.type, e.subtype, e.codeIndex});
    return defs;
}

void GameData_WriteObjects(datafile::DataFileWriter& file, const Catalogue& catalogue, const CodeNames& code)
{
    datafile::writeObjectChunk(file, GameData_ObjectRecords(catalogue, code));
}

} // namespace gamedata
