// The layout picture: reach shading and rock from the reach grid's cells, then lines, boxes, dots and labels.
#include "tests/game/levels/LevelPicture.h"

#include "tests/game/levels/LayoutReach.h"
#include "tools/datafile/ImageWriter.h"

#include <png.h>

#include <algorithm>
#include <cmath>

namespace levels {

namespace {

// The picture's colours (0xRRGGBB), as docs/levels/README.md lists them.
constexpr uint32_t kUnreached = 0x0a0c12, kReachedOpen = 0x2a2446, kReachedShut = 0x17402c, kRock = 0x8c8478;
constexpr uint32_t kDoorShut = 0xff8c1a, kDoorOpen = 0x6a4a20, kSignal = 0xf0e68c, kPointer = 0x7fa8d0;
constexpr uint32_t kZone = 0x3fd07f, kTurret = 0xff4040, kMachine = 0x40c8ff, kCargo = 0xffe040, kSpawner = 0xc060ff;
constexpr uint32_t kRelay = 0x707070, kOther = 0xd0d0d0, kObjective = 0xffffff, kSpawn = 0x00ff60, kFault = 0xff20ff;

// Digits three pixels wide and five high, a row of three bits per line, top first.
constexpr uint16_t kDigits[10] = {0x7B6F, 0x2C97, 0x73E7, 0x73CF, 0x5BC9, 0x79CF, 0x79EF, 0x7249, 0x7BEF, 0x7BCF};

// An RGBA buffer, row by row, four bytes a pixel. Line, Dot, Ring, Frame and Cross take points in
// room pixels and scale them down themselves, while their radii, and all of Number's coordinates,
// are in picture pixels.
struct Canvas {
    int w, h;
    std::vector<uint8_t> px;
    static constexpr double kScale = 1 / ReachGrid::kCell;
    void Put(int x, int y, uint32_t c)
    {
        // Every drawing method ends here, so marks may hang over the picture's edge: what falls
        // outside is dropped instead of written past the buffer.
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t* p = &px[(size_t(y) * size_t(w) + size_t(x)) * 4];
        p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = 255;
    }
    void Line(Point a, Point b, uint32_t c)
    {
        // One step per picture pixel of length. The floor of 1 keeps t = k / d from dividing by
        // zero when both ends are the same point.
        double d = std::max(1.0, pilot::Distance(a, b) * kScale);
        for (int k = 0; k <= int(d); ++k) {
            double t = k / d;
            Put(int((a.x + (b.x - a.x) * t) * kScale), int((a.y + (b.y - a.y) * t) * kScale), c);
        }
    }
    void Dot(Point a, int r, uint32_t c)
    {
        // A filled disc: r = 1 gives a plus of five pixels, r = 2 gives thirteen.
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r) Put(int(a.x * kScale) + dx, int(a.y * kScale) + dy, c);
    }
    void Ring(Point a, int r, uint32_t c)
    {
        // 8r steps around a circumference of about 6.3r pixels leave less than a pixel between
        // steps, so the ring has no gaps (r = 5: 40 steps).
        for (int k = 0; k < 8 * r; ++k) {
            double t = k * 2 * M_PI / (8 * r);
            Put(int(std::lround(a.x * kScale + r * std::cos(t))), int(std::lround(a.y * kScale + r * std::sin(t))), c);
        }
    }
    void Frame(const Box& box, uint32_t c)
    {
        Line({box.left, box.top}, {box.right, box.top}, c), Line({box.right, box.top}, {box.right, box.bottom}, c);
        Line({box.right, box.bottom}, {box.left, box.bottom}, c), Line({box.left, box.bottom}, {box.left, box.top}, c);
    }
    void Cross(Point a, int r, uint32_t c)
    {
        int x = int(a.x * kScale), y = int(a.y * kScale);
        for (int k = -r; k <= r; ++k) Put(x + k, y + k, c), Put(x + k, y - k, c);
    }
    // The number's digits from the picture pixel (x, y), on a dark backing.
    void Number(int x, int y, int64_t n, uint32_t c)
    {
        // n must not be negative, since a minus sign has no entry in kDigits. Each digit takes
        // four columns, the last one blank, so a six-digit id has a backing 25 pixels wide and 7
        // high.
        std::string text = std::to_string(n);
        for (int dy = -1; dy <= 5; ++dy)
            for (int dx = -1; dx <= int(text.size()) * 4 - 1; ++dx) Put(x + dx, y + dy, 0x000000);
        for (size_t i = 0; i < text.size(); ++i) {
            uint16_t bits = kDigits[text[i] - '0'];
            // Bit 14 is the top left pixel and bit 0 the bottom right. For 7, 0x7249 is 111 001
            // 001 001 001: a full top row, then the right column.
            for (int row = 0; row < 5; ++row)
                for (int col = 0; col < 3; ++col)
                    if (bits & (1 << (14 - row * 3 - col))) Put(x + int(i) * 4 + col, y + row, c);
        }
    }
};

uint32_t ColourOf(ThingKind kind)
{
    switch (kind) {
    case ThingKind::Turret: return kTurret;
    case ThingKind::Machine: return kMachine;
    case ThingKind::Cargo: return kCargo;
    case ThingKind::Spawner: return kSpawner;
    case ThingKind::Zone: return kZone;
    case ThingKind::Relay: return kRelay;
    default: return kOther;
    }
}

} // namespace

// Painted from back to front, each layer covering the ones before: reach, rock, doors, links,
// things, door rings and ids, objectives, spawn, and last the faults, so that nothing hides a
// cross.
std::vector<uint8_t> LevelPicture(const Layout& layout, const std::vector<Fault>& faults)
{
    LayoutReach reach(layout, kShipNarrow);
    const ReachGrid& grid = reach.Grid();
    Canvas canvas{grid.Width(), grid.Height(), {}};
    canvas.px.assign(size_t(canvas.w) * size_t(canvas.h) * 4, 0);
    const std::vector<uint8_t> shut = reach.From(std::vector<bool>(layout.doors.size(), true));
    const std::vector<uint8_t> open = reach.From(std::vector<bool>(layout.doors.size(), false));
    // The shut result is asked first, so kReachedOpen marks just the cells that opening the doors
    // gains. Cells count along the rows: in a grid 100 wide, cell 250 is pixel (50, 2).
    for (int32_t cell = 0; cell < grid.Width() * grid.Height(); ++cell)
        canvas.Put(cell % grid.Width(), cell / grid.Width(), shut[size_t(cell)] ? kReachedShut : open[size_t(cell)] ? kReachedOpen : kUnreached);
    auto fill = [&](const std::vector<BodyOutline>& bodies, uint32_t colour) {
        for (const BodyOutline& body : bodies)
            for (int32_t cell : grid.Near(body, 0)) canvas.Put(cell % grid.Width(), cell / grid.Width(), colour);
    };
    fill(layout.rock, kRock);
    // Open outlines go under the shut ones, so a part of a door that stays put in both states
    // shows as shut.
    for (const Door& door : layout.doors) fill(door.open, kDoorOpen);
    for (const Door& door : layout.doors) fill(door.shut, kDoorShut);

    // Leaves *at untouched when the id is not among the placed instances; links and objectives
    // that name such an instance are then not drawn.
    auto placeOf = [&](double id, Point* at) {
        for (const Placed& p : layout.placed)
            if (p.id == id) return *at = p.at, true;
        return false;
    };
    for (const Link& link : layout.links) {
        Point a, b;
        if (placeOf(link.from, &a) && placeOf(link.to, &b)) canvas.Line(a, b, link.signal ? kSignal : kPointer);
    }
    for (const Placed& p : layout.placed) {
        if (p.kind == ThingKind::Rock || p.kind == ThingKind::Door) continue;
        if (p.kind == ThingKind::Zone && p.box.right > p.box.left) canvas.Frame(p.box, kZone);
        canvas.Dot(p.at, p.kind == ThingKind::Relay ? 1 : 2, ColourOf(p.kind));
    }
    for (const Door& door : layout.doors) {
        canvas.Ring(door.at, 5, kDoorShut);
        // Seven pixels right and nine up puts the number and its backing clear of the ring of
        // radius 5.
        canvas.Number(int(door.at.x * Canvas::kScale) + 7, int(door.at.y * Canvas::kScale) - 9, int64_t(door.id), kDoorShut);
    }
    for (double objective : layout.objectives)
        if (Point at; placeOf(objective, &at)) canvas.Ring(at, 8, kObjective);
    if (layout.hasSpawn) {
        canvas.Dot(layout.spawn, 4, kSpawn);
        canvas.Ring(layout.spawn, 7, kSpawn);
    }
    for (const Fault& fault : faults)
        if (fault.id >= 0) canvas.Cross(fault.at, 4, kFault);
    return datafile::EncodePng(canvas.w, canvas.h, canvas.px, PNG_FORMAT_RGBA);
}

} // namespace levels
