// The mission room's picture: clearance shading, body outlines, route, track and marks.
#include "tests/game/missions/RoomSketch.h"

#include "tools/datafile/ImageWriter.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace pilot {

namespace {
constexpr double kScale = 0.25;

// An RGBA picture, four bytes a pixel, row by row. Line and Dot take room coordinates and draw
// through Put, which drops whatever falls outside, so neither has to clip.
struct Canvas {
    int w, h;
    std::vector<uint8_t> px;
    void Put(int x, int y, uint32_t c)
    {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        uint8_t* p = &px[size_t(y * w + x) * 4];
        p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c), p[3] = 255;
    }
    void Line(Point a, Point b, uint32_t c)
    {
        // About one step per picture pixel: 40 room pixels give d = 10 and eleven points. The
        // floor of 1 keeps coinciding ends from dividing by zero.
        double d = std::max(1.0, Distance(a, b) * kScale);
        for (int k = 0; k <= int(d); ++k) {
            double t = k / d;
            Put(int((a.x + (b.x - a.x) * t) * kScale), int((a.y + (b.y - a.y) * t) * kScale), c);
        }
    }
    void Dot(Point a, int r, uint32_t c)
    {
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r) Put(int(a.x * kScale) + dx, int(a.y * kScale) + dy, c);
    }
};
} // namespace

bool RoomSketch::Write(const std::string& file, const RoomMap& map, double radius) const
{
    Canvas canvas{std::max(1, int(RoomWidth() * kScale)), std::max(1, int(RoomHeight() * kScale)), {}};
    canvas.px.assign(size_t(canvas.w * canvas.h) * 4, 0);
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x) {
            double c = map.Clearance({(x + 0.5) / kScale, (y + 0.5) / kScale});
            // Grey is inside a body, dark red is too tight for the radius, and blue brightens with
            // room. The multiplier raises green and blue together: a clearance of 90 adds 30 to
            // each, giving 0x103646.
            uint32_t colour = c < 1 ? 0x606060 : c < radius ? 0x402020 : 0x101828 + uint32_t(std::min(60.0, c / 3)) * 0x000101;
            canvas.Put(x, y, colour);
        }
    // Outlines of three or more points get one extra segment, wrapped by the modulo back to the
    // start; a two-point outline is drawn once.
    for (const std::vector<Point>& outline : map.Outlines())
        for (size_t i = 0; i + 1 < outline.size() + (outline.size() > 2); ++i)
            canvas.Line(outline[i], outline[(i + 1) % outline.size()], 0xc0c0c0);
    // Later drawing covers earlier, so the track lies over the route and the marks over both.
    for (size_t i = 1; i < route_.size(); ++i) canvas.Line(route_[i - 1], route_[i], 0x20a0ff);
    for (size_t i = 1; i < track_.size(); ++i) canvas.Line(track_[i - 1], track_[i], 0xffff40);
    for (const SketchMark& mark : marks_) canvas.Dot(mark.at, 3, mark.colour);
    std::vector<uint8_t> png = datafile::EncodePng(canvas.w, canvas.h, canvas.px, PNG_FORMAT_RGBA);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return bool(out);
}

} // namespace pilot
