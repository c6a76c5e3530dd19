// An image's pixels inside a larger RGBA buffer, and the few shapes the authored art is drawn with; writes
// outside the image are dropped.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/datafile/FontArt.h"

namespace gamedata {

struct ArtColour {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct ArtCanvas {
    uint8_t* base;
    int32_t stride; // pixels per row of the buffer
    int32_t width, height;

    void Put(int32_t x, int32_t y, ArtColour c) const
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &base[(size_t(y) * size_t(stride) + size_t(x)) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
    }
    void Fill(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ArtColour c) const
    {
        for (int32_t y = std::max(0, y1); y < std::min(height, y2); ++y)
            for (int32_t x = std::max(0, x1); x < std::min(width, x2); ++x) Put(x, y, c);
    }
    // A frame `thickness` pixels wide just inside the rectangle.
    void Frame(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t thickness, ArtColour c) const
    {
        Fill(x1, y1, x2, std::min(y2, y1 + thickness), c);
        Fill(x1, std::max(y1, y2 - thickness), x2, y2, c);
        Fill(x1, y1, std::min(x2, x1 + thickness), y2, c);
        Fill(std::max(x1, x2 - thickness), y1, x2, y2, c);
    }
    // The pixels whose centres lie within the ring from radius `inner` to `outer` about (cx, cy).
    void Ring(double cx, double cy, double inner, double outer, ArtColour c) const
    {
        for (int32_t y = int32_t(cy - outer) - 1; y <= int32_t(cy + outer) + 1; ++y)
            for (int32_t x = int32_t(cx - outer) - 1; x <= int32_t(cx + outer) + 1; ++x) {
                double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                if (d <= outer && d >= inner) Put(x, y, c);
            }
    }
    void Disc(double cx, double cy, double r, ArtColour c) const { Ring(cx, cy, 0, r, c); }
    // A line `thickness` pixels wide from (x1, y1) to (x2, y2).
    void Line(double x1, double y1, double x2, double y2, double thickness, ArtColour c) const
    {
        double dx = x2 - x1, dy = y2 - y1, len = dx * dx + dy * dy, r = thickness / 2;
        for (int32_t y = int32_t(std::min(y1, y2) - r) - 1; y <= int32_t(std::max(y1, y2) + r) + 1; ++y)
            for (int32_t x = int32_t(std::min(x1, x2) - r) - 1; x <= int32_t(std::max(x1, x2) + r) + 1; ++x) {
                double px = x + 0.5, py = y + 0.5;
                double t = len > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / len, 0.0, 1.0) : 0;
                if (std::hypot(px - (x1 + t * dx), py - (y1 + t * dy)) <= r) Put(x, y, c);
            }
    }
    // The pixels whose centres lie inside the polygon (any winding).
    void Polygon(const std::vector<std::pair<double, double>>& points, ArtColour c) const
    {
        if (points.size() < 3) return;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) {
                double px = x + 0.5, py = y + 0.5;
                bool in = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    auto [ax, ay] = points[i];
                    auto [bx, by] = points[j];
                    if ((ay > py) != (by > py) && px < (bx - ax) * (py - ay) / (by - ay) + ax) in = !in;
                }
                if (in) Put(x, y, c);
            }
    }
    // Text in a colour over what is there, its coverage as opacity, each font pixel `scale` pixels a side.
    void Text(int32_t x, int32_t y, const std::string& text, const datafile::FontImage& font, ArtColour c = {255, 255, 255, 255},
              int32_t scale = 1) const
    {
        int32_t penX = x;
        for (unsigned char ch : text) {
            const datafile::FontGlyphDef* glyph = nullptr;
            for (const datafile::FontGlyphDef& g : font.glyphs)
                if (g.character == ch) glyph = &g;
            if (!glyph) continue;
            for (int32_t v = 0; v < glyph->height * scale; ++v)
                for (int32_t u = 0; u < glyph->width * scale; ++u) {
                    int32_t px = penX + glyph->offset * scale + u, py = y + v;
                    if (px < 1 || py < 1 || px >= width - 1 || py >= height - 1) continue;
                    uint32_t alpha = font.rgba[(size_t(glyph->y + v / scale) * size_t(font.width) + size_t(glyph->x + u / scale)) * 4 + 3];
                    uint8_t* p = &base[(size_t(py) * size_t(stride) + size_t(px)) * 4];
                    const uint8_t rgb[3] = {c.r, c.g, c.b};
                    for (int i = 0; i < 3; ++i) p[i] = uint8_t((p[i] * (255 - alpha) + rgb[i] * alpha) / 255);
                    p[3] = uint8_t(std::max<uint32_t>(p[3], alpha));
                }
            penX += glyph->shift * scale;
            if (penX >= width) return;
        }
    }
};

int32_t ArtCanvas_TextWidth(const std::string& text, const datafile::FontImage& font);
int32_t ArtCanvas_TextHeight(const datafile::FontImage& font);

} // namespace gamedata
