// The five precise tests over sprite masks, and their forms over the instances' collision poses.
#include "runner/shapes/PreciseCollision.h"

#include "runner/shapes/ShapeTable.h"
#include "runner/shapes/SpriteShape.h"

#include <algorithm>
#include <cmath>

namespace {

// Answers whether solid sprite pixels meet a point, rectangle, ellipse, line or another sprite. A
// test walks the room pixels that could be hit, maps each one back into the sprite's frame through
// a FrameMapper, and stops at the first solid one. Masks have to be unpacked before a mapper is
// built, because the mapper takes its mask pointer on construction. The Shape_ forms look the
// sprites up in the shape table and pass the pose on. The shape tests round down and divide by the
// scale, while the sprite pair test rounds toward zero and multiplies by a reciprocal, so the two
// can differ at edge pixels.
constexpr float kPi = 3.1415927f;

// Maps room pixels onto one sprite's frame in one of three ways (integer, scaled, rotated), rounding toward
// zero or down.
struct FrameMapper {
    const SpriteShape* sprite;
    // One byte per pixel, row by row; null makes the whole frame solid.
    const uint8_t* mask;
    int32_t x, y;
    float xscale, yscale;
    float s = 0, c = 1;
    // Set by the caller after construction. integer wins over rotated and ignores scale and angle;
    // reciprocal matters only to the other two mappings.
    bool integer = false, rotated = false, floorToward = false, reciprocal = false;

    FrameMapper(const SpriteShape* sp, int32_t frame, int32_t px, int32_t py, float xs, float ys, float angle)
        : sprite(sp), mask(sp->FrameMask(frame)), x(px), y(py), xscale(xs), yscale(ys)
    {
        // The angle is negated because room y grows downward. At 90 degrees s is -1 and c is 0, so
        // a pixel 5 above the origin (dy = -5) maps to 5 along the sprite's x axis.
        float a = -angle * kPi / 180.0f;
        s = std::sin(a);
        c = std::cos(a);
    }
    int32_t Whole(double v) const
    {
        // Rounding down turns -0.5 into -1, outside the frame; rounding toward zero turns it into
        // 0, the first column.
        double r = floorToward ? std::floor(v) : std::trunc(v);
        // Clamped before the cast, since converting an out-of-range double to int32_t is
        // undefined. An infinite quotient from a zero scale becomes an extreme that the frame
        // bounds reject.
        return r < -2147483648.0 ? INT32_MIN : r > 2147483647.0 ? INT32_MAX : int32_t(r);
    }
    // Whether the room pixel is solid for this sprite.
    bool Solid(double px, double py) const
    {
        int32_t u, v;
        double dx = px - x, dy = py - y;
        if (integer) {
            // Casting dx drops any fraction, so this path suits whole room pixels only.
            u = int32_t(sprite->xOrigin + int64_t(dx));
            v = int32_t(sprite->yOrigin + int64_t(dy));
        } else if (!rotated) {
            // A negative scale mirrors about the origin: xscale -1, dx 3 and xOrigin 8 give u = 5.
            // The reciprocal is rounded to float first, so it can land on the other side of a
            // whole number than the division does.
            u = Whole(reciprocal ? dx * (1.0f / xscale) + sprite->xOrigin : dx / xscale + sprite->xOrigin);
            v = Whole(reciprocal ? dy * (1.0f / yscale) + sprite->yOrigin : dy / yscale + sprite->yOrigin);
        } else {
            // The rotation is undone before the scale, as the scale applies along the sprite's own
            // axes.
            double ru = dx * c + dy * s, rv = dy * c - dx * s;
            u = Whole(reciprocal ? ru * (1.0f / xscale) + sprite->xOrigin : ru / xscale + sprite->xOrigin);
            v = Whole(reciprocal ? rv * (1.0f / yscale) + sprite->yOrigin : rv / yscale + sprite->yOrigin);
        }
        // This has to come before the mask read, which does no bounds check of its own.
        if (u < 0 || v < 0 || u >= sprite->width || v >= sprite->height) return false;
        return !mask || mask[size_t(v) * size_t(sprite->width) + size_t(u)] != 0;
    }
};

// The shape tests: the rotated mapping with floor, or the integer one when unscaled and unrotated (where allowed).
FrameMapper ShapeMapper(SpriteShape* sprite, int32_t frame, int32_t x, int32_t y, float xscale, float yscale, float angle,
                        bool integerAllowed)
{
    FrameMapper m(sprite, frame, x, y, xscale, yscale, angle);
    m.floorToward = true;
    // The scales must be exactly 1 but the angle has a small tolerance. An angle of 360 is not
    // near 0 here and takes the rotated path.
    m.integer = integerAllowed && std::fabs(angle) < 0.0001f && xscale == 1.0f && yscale == 1.0f;
    m.rotated = !m.integer;
    return m;
}

// Boxes that do not overlap give left > right or top > bottom, so the callers' inclusive loops run
// zero times.
PreciseBox Intersect(const PreciseBox& a, const PreciseBox& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

// Common start of the single-sprite tests: 1 true (no masks), 0 false (no frames), -1 go on.
int Prelude(SpriteShape* sprite)
{
    sprite->UnpackMasks();
    // Checked before the frame count, so a sprite with neither masks nor frames is a hit.
    if (!sprite->masksUnpacked || sprite->masks.empty()) return 1;
    if (sprite->frameCount < 1) return 0;
    return -1;
}

} // namespace

bool PreciseCollision(const SpriteShape* sprite1, int32_t frame1, const PreciseBox& box1, int32_t x1, int32_t y1,
                      float xscale1, float yscale1, float angle1, const SpriteShape* sprite2, int32_t frame2,
                      const PreciseBox& box2, int32_t x2, int32_t y2, float xscale2, float yscale2, float angle2)
{
    // A missing or frameless sprite is a miss here. A sprite without masks is not an automatic hit
    // either: it still goes pixel by pixel, solid over its frame.
    if (!sprite1 || !sprite2 || sprite1->frameCount < 1 || sprite2->frameCount < 1) return false;
    const_cast<SpriteShape*>(sprite1)->UnpackMasks();
    const_cast<SpriteShape*>(sprite2)->UnpackMasks();
    FrameMapper a(sprite1, frame1, x1, y1, xscale1, yscale1, angle1);
    FrameMapper b(sprite2, frame2, x2, y2, xscale2, yscale2, angle2);
    // Both sprites share one mode: scaling or turning either one takes both off the integer path.
    bool unscaled = xscale1 == 1.0f && yscale1 == 1.0f && xscale2 == 1.0f && yscale2 == 1.0f;
    bool unrotated = angle1 == 0.0f && angle2 == 0.0f;
    for (FrameMapper* m : {&a, &b}) {
        m->reciprocal = true;
        m->integer = unscaled && unrotated;
        m->rotated = !unrotated;
    }
    PreciseBox area = Intersect(box1, box2);
    // 64-bit counters let an inclusive edge of INT32_MAX end the loop instead of overflowing.
    for (int64_t px = area.left; px <= area.right; ++px)
        for (int64_t py = area.top; py <= area.bottom; ++py)
            if (a.Solid(double(px), double(py)) && b.Solid(double(px), double(py))) return true;
    return false;
}

// The box goes unused: the mapped pixel is checked against the frame itself.
bool Sprite_PreciseCollisionPoint(SpriteShape* sprite, int32_t frame, const PreciseBox&, int32_t x, int32_t y, float xscale,
                                  float yscale, float angle, int32_t px, int32_t py)
{
    if (int r = Prelude(sprite); r >= 0) return r == 1;
    FrameMapper m(sprite, frame, x, y, xscale, yscale, angle);
    m.floorToward = true;
    // Near-zero angles use the plain scaled mapping; the integer one is not used for points.
    m.rotated = std::fabs(angle) >= 0.0001f;
    return m.Solid(px, py);
}

bool Sprite_PreciseCollisionRectangle(SpriteShape* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                      float xscale, float yscale, float angle, const PreciseBox& rect)
{
    if (int r = Prelude(sprite); r >= 0) return r == 1;
    FrameMapper m = ShapeMapper(sprite, frame, x, y, xscale, yscale, angle, true);
    // rect needs left <= right and top <= bottom, or the area is empty and nothing is hit.
    PreciseBox area = Intersect(box, rect);
    for (int64_t px = area.left; px <= area.right; ++px)
        for (int64_t py = area.top; py <= area.bottom; ++py)
            if (m.Solid(double(px), double(py))) return true;
    return false;
}

bool Sprite_PreciseCollisionEllipse(SpriteShape* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y,
                                    float xscale, float yscale, float angle, const PreciseBox& rect)
{
    if (int r = Prelude(sprite); r >= 0) return r == 1;
    FrameMapper m = ShapeMapper(sprite, frame, x, y, xscale, yscale, angle, true);
    // Summed in 64 bits, as two int32_t edges can overflow. Halves are cut to whole pixels: edges
    // 10 and 15 give centre 12 and radius 2, so column 15 (dx = 1.5) is outside the ellipse.
    int64_t cx = (int64_t(rect.left) + rect.right) / 2, cy = (int64_t(rect.top) + rect.bottom) / 2;
    int64_t rx = (int64_t(rect.right) - rect.left) / 2, ry = (int64_t(rect.bottom) - rect.top) / 2;
    PreciseBox area = Intersect(box, rect);
    for (int64_t px = area.left; px <= area.right; ++px)
        for (int64_t py = area.top; py <= area.bottom; ++py) {
            // With a zero radius, pixels off the centre line divide to infinity and are skipped,
            // unless the other term is NaN, which makes the whole sum NaN.
            double dx = double(px - cx) / double(rx), dy = double(py - cy) / double(ry);
            if (dx * dx + dy * dy > 1) continue; // 0 / 0 is NaN: such a pixel is not skipped
            if (m.Solid(double(px), double(py))) return true;
        }
    return false;
}

bool Sprite_PreciseCollisionLine(SpriteShape* sprite, int32_t frame, const PreciseBox& box, int32_t x, int32_t y, float xscale,
                                 float yscale, float angle, int32_t lx1, int32_t ly1, int32_t lx2, int32_t ly2)
{
    if (int r = Prelude(sprite); r >= 0) return r == 1;
    // Also catches a single point, and keeps zero divisors out of the slopes below. Only the y
    // ends are sorted, which is why the caller must pass lx1 <= lx2.
    if (lx1 == lx2 || ly1 == ly2)
        return Sprite_PreciseCollisionRectangle(sprite, frame, box, x, y, xscale, yscale, angle,
                                                {lx1, std::min(ly1, ly2), lx2, std::max(ly1, ly2)});
    // The integer mapping is barred because the points on a slanted line have fractions it would
    // cut off before mapping.
    FrameMapper m = ShapeMapper(sprite, frame, x, y, xscale, yscale, angle, false);
    // Steps along the longer axis so that no row or column of the line is passed over. From (0,0)
    // to (2,6) it goes by rows, and row 3 samples x = 1.
    if (std::abs(int64_t(lx2) - lx1) < std::abs(int64_t(ly2) - ly1)) {
        bool firstUpper = ly1 < ly2;
        double xt = firstUpper ? lx1 : lx2, yt = firstUpper ? ly1 : ly2, xb = firstUpper ? lx2 : lx1, yb = firstUpper ? ly2 : ly1;
        // Only the stepped axis is clipped to the box; the other coordinate is left to the frame
        // bounds in Solid.
        for (int64_t py = std::max<int64_t>(int64_t(yt), box.top); py <= std::min<int64_t>(int64_t(yb), box.bottom); ++py)
            if (m.Solid(xt + (double(py) - yt) * (xb - xt) / (yb - yt), double(py))) return true;
        return false;
    }
    for (int64_t px = std::max<int64_t>(lx1, box.left); px <= std::min<int64_t>(lx2, box.right); ++px)
        if (m.Solid(double(px), ly1 + (double(px) - lx1) * double(ly2 - ly1) / double(lx2 - lx1))) return true;
    return false;
}

namespace {

PreciseBox BoxOf(const CollisionPose& pose) { return {pose.box.left, pose.box.top, pose.box.right, pose.box.bottom}; }

} // namespace

bool Shape_PrecisePoint(const CollisionPose& p, int32_t px, int32_t py)
{
    SpriteShape* s = Shapes_Sprite(p.sprite);
    return !s || Sprite_PreciseCollisionPoint(s, p.frame, BoxOf(p), p.x, p.y, p.xscale, p.yscale, p.angle, px, py);
}
bool Shape_PreciseRectangle(const CollisionPose& p, const CollisionBox& r)
{
    SpriteShape* s = Shapes_Sprite(p.sprite);
    return !s || Sprite_PreciseCollisionRectangle(s, p.frame, BoxOf(p), p.x, p.y, p.xscale, p.yscale, p.angle,
                                                  {r.left, r.top, r.right, r.bottom});
}
bool Shape_PreciseEllipse(const CollisionPose& p, const CollisionBox& r)
{
    SpriteShape* s = Shapes_Sprite(p.sprite);
    return !s || Sprite_PreciseCollisionEllipse(s, p.frame, BoxOf(p), p.x, p.y, p.xscale, p.yscale, p.angle,
                                                {r.left, r.top, r.right, r.bottom});
}
bool Shape_PreciseLine(const CollisionPose& p, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    SpriteShape* s = Shapes_Sprite(p.sprite);
    // Both coordinates swap together, which keeps the slope and meets the line test's x1 <= x2
    // rule.
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    return !s || Sprite_PreciseCollisionLine(s, p.frame, BoxOf(p), p.x, p.y, p.xscale, p.yscale, p.angle, x1, y1, x2, y2);
}
// Unlike the four shape forms, a sprite missing from the table on either side is a miss.
bool Shape_PrecisePair(const CollisionPose& a, const CollisionPose& b)
{
    return PreciseCollision(Shapes_Sprite(a.sprite), a.frame, BoxOf(a), a.x, a.y, a.xscale, a.yscale, a.angle,
                            Shapes_Sprite(b.sprite), b.frame, BoxOf(b), b.x, b.y, b.xscale, b.yscale, b.angle);
}
