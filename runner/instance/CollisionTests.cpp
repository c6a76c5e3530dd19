// Shape tests of one instance against a point, rectangle, ellipse, line or another instance.
#include "runner/instance/CollisionTests.h"

#include "runner/instance/Instance.h"
#include "runner/instance/InstanceSkeleton.h"
#include "runner/instance/SpriteInfo.h"
#include "runner/shapes/PreciseCollision.h"

#include <algorithm>
#include <cmath>

namespace {

// Rounds to the nearest integer, ties to even; out-of-range values clamp.
int32_t Nearest(double v)
{
    double r = std::nearbyint(v);
    // The range check is written so that NaN fails it too: NaN is not above zero, so it becomes
    // INT32_MIN, as a large negative value does. Without this check the cast below would be
    // undefined for such values.
    if (!(r >= INT32_MIN && r <= INT32_MAX)) return r > 0 ? INT32_MAX : INT32_MIN;
    return static_cast<int32_t>(r);
}

// A mask_index of zero or more takes the place of the drawn sprite; a negative one falls back to
// sprite_index.
int32_t CollisionSpriteIndex(const CInstance* inst) { return inst->mask_index >= 0 ? inst->mask_index : inst->sprite_index; }

// The collision sprite when it exists and has frames.
bool CollisionSprite(const CInstance* inst, SpriteInfo* out)
{
    return Sprite_GetInfo(CollisionSpriteIndex(inst), out) && out->frameCount > 0;
}

// Copies the box as it stands, so the caller must have refreshed it first. With truncate the
// position drops its fraction toward zero, otherwise it goes to the nearest integer: -2.7 gives -2
// or -3.
CollisionPose PoseOf(const CInstance* inst, bool truncate)
{
    CollisionPose pose;
    pose.sprite = CollisionSpriteIndex(inst);
    // A NaN or infinite image_index has no integer value to cast, so it selects frame 0.
    pose.frame = std::isfinite(inst->image_index) ? static_cast<int32_t>(std::trunc(inst->image_index)) : 0;
    pose.box = {inst->bboxLeft, inst->bboxTop, inst->bboxRight, inst->bboxBottom};
    pose.x = truncate ? static_cast<int32_t>(std::clamp<double>(std::trunc(inst->x), INT32_MIN, INT32_MAX)) : Nearest(inst->x);
    pose.y = truncate ? static_cast<int32_t>(std::clamp<double>(std::trunc(inst->y), INT32_MIN, INT32_MAX)) : Nearest(inst->y);
    pose.xscale = inst->image_xscale;
    pose.yscale = inst->image_yscale;
    pose.angle = inst->image_angle;
    return pose;
}

// Box current (a skeleton's posed again); false when the instance cannot collide at all (marked for
// destruction).
bool PrepareBox(CInstance* inst)
{
    inst->EnsureBoundingBox();
    return !inst->marked;
}

// The rectangle stage shared by the rectangle, ellipse and line tests: true when the box may touch.
bool BoxMayTouch(const CInstance* inst, double minx, double miny, double maxx, double maxy)
{
    // The box's right and bottom are its last pixels, hence the + 1. A box spanning 10 to 19 is
    // touched by a shape starting at 19.5 but not by one starting at 20, while a shape ending
    // exactly at 10 still touches.
    return !(inst->bboxRight + 1 <= minx || inst->bboxLeft > maxx || inst->bboxBottom + 1 <= miny || inst->bboxTop > maxy);
}

bool BoxesOverlap(const CInstance* a, const CInstance* b)
{
    // Boxes that share one pixel column and row overlap; neighbours do not: 0 to 9 against 10 to
    // 19 fails because 10 < 10 is false.
    return b->bboxLeft < a->bboxRight + 1 && a->bboxLeft < b->bboxRight + 1 && b->bboxTop < a->bboxBottom + 1 &&
           a->bboxTop < b->bboxBottom + 1;
}

} // namespace

bool EllipseContainsPoint(const CollisionBox& e, double px, double py)
{
    // The sums are 64-bit so that far-apart edges cannot overflow, and the halves truncate: edges
    // 0 and 9 give centre 4 and radius 4, so 8 lies on the rim and 9 outside. Edges less than two
    // apart give radius 0, and then no point is inside.
    int32_t mx = static_cast<int32_t>((int64_t(e.right) + e.left) / 2), rx = static_cast<int32_t>((int64_t(e.right) - e.left) / 2);
    int32_t my = static_cast<int32_t>((int64_t(e.bottom) + e.top) / 2), ry = static_cast<int32_t>((int64_t(e.bottom) - e.top) / 2);
    double dx = (px - mx) / rx, dy = (py - my) / ry;
    return dx * dx + dy * dy <= 1.0; // NaN (0 / 0) compares false
}

bool CInstance::CollisionPoint(float px, float py, bool precise)
{
    if (!PrepareBox(this)) return false;
    if (!(bboxLeft <= px && px < bboxRight + 1.0 && bboxTop <= py && py < bboxBottom + 1.0)) return false;
    SpriteInfo sprite;
    // The sprite is looked up before precise is considered, so an instance without a usable one is
    // never hit by a point. The rectangle, ellipse and line tests answer from the box alone when
    // precision is not asked for.
    if (!CollisionSprite(this, &sprite)) return false;
    if (!precise || !sprite.precise) return true;
    if (skeleton) return Skeleton_InstancePoint(this, px, py);
    return Shape_PrecisePoint(PoseOf(this, false), Nearest(px), Nearest(py));
}

bool CInstance::CollisionRectangle(float x1, float y1, float x2, float y2, bool precise)
{
    if (!PrepareBox(this)) return false;
    double minx = std::min(x1, x2), maxx = std::max(x1, x2), miny = std::min(y1, y2), maxy = std::max(y1, y2);
    if (!BoxMayTouch(this, minx, miny, maxx, maxy)) return false;
    if (!precise || !this->precise) return true;
    SpriteInfo sprite;
    if (!CollisionSprite(this, &sprite)) return false;
    if (skeleton) return Skeleton_InstanceSegments(this, x1, y1, x2, y2, true);
    return Shape_PreciseRectangle(PoseOf(this, false), {Nearest(minx), Nearest(miny), Nearest(maxx), Nearest(maxy)});
}

bool CInstance::CollisionEllipse(float x1, float y1, float x2, float y2, bool precise)
{
    if (!PrepareBox(this)) return false;
    double minx = std::min(x1, x2), maxx = std::max(x1, x2), miny = std::min(y1, y2), maxy = std::max(y1, y2);
    if (!BoxMayTouch(this, minx, miny, maxx, maxy)) return false;
    // An ellipse that rounds to a single column or row has radius 0 and would contain no corner,
    // so it is tested as a rectangle: x from 3.6 to 4.4 becomes column 4 alone.
    if (Nearest(x1) == Nearest(x2) || Nearest(y1) == Nearest(y2)) return CollisionRectangle(x1, y1, x2, y2, precise);
    CollisionBox e = {Nearest(minx), Nearest(miny), Nearest(maxx), Nearest(maxy)};
    double cx = (double(x1) + x2) / 2, cy = (double(y1) + y2) / 2;
    // A box that reaches across a centre line touches, as the ellipse is at its full extent there.
    // Any other box lies within one quarter, where a corner must be inside. For an ellipse from 0
    // to 10 both ways, a box starting at (9, 9) gives 0.64 + 0.64 > 1 and misses.
    bool touching = (bboxLeft <= cx && cx <= bboxRight) || (bboxTop <= cy && cy <= bboxBottom) ||
                    EllipseContainsPoint(e, bboxLeft, bboxTop) || EllipseContainsPoint(e, bboxLeft, bboxBottom) ||
                    EllipseContainsPoint(e, bboxRight, bboxTop) || EllipseContainsPoint(e, bboxRight, bboxBottom);
    if (!touching) return false;
    if (!precise || !this->precise) return true;
    SpriteInfo sprite;
    if (!CollisionSprite(this, &sprite)) return false;
    if (skeleton) return Skeleton_InstanceEllipse(this, e.left, e.top, e.right, e.bottom);
    return Shape_PreciseEllipse(PoseOf(this, false), e);
}

bool CInstance::CollisionLine(float x1, float y1, float x2, float y2, bool precise)
{
    if (!PrepareBox(this)) return false;
    double ax = x1, ay = y1, bx = x2, by = y2;
    if (!BoxMayTouch(this, std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by))) return false;
    // Ordered left to right, the segment can be clipped to the box's columns with ax only moving
    // right and bx only moving left.
    if (ax > bx) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    double left = bboxLeft, right = bboxRight + 1.0;
    // A vertical segment (ax == bx) lies inside the x range already, so no division by zero happens here.
    if (ax < left) {
        // ay is worked out first because the formula still needs the unclipped ax.
        ay += (by - ay) * (left - ax) / (bx - ax);
        ax = left;
    }
    if (bx > right) {
        by = ay + (by - ay) * (right - ax) / (bx - ax);
        bx = right;
    }
    // Only the clipped part counts. For a box with x 10 to 19 and y 0 to 9, the line (0, 0) to
    // (40, 40) becomes (10, 10) to (20, 20): both ends are at or past 10, a miss, although the
    // line's bounding rectangle overlaps the box.
    if ((ay < bboxTop && by < bboxTop) || (ay >= bboxBottom + 1.0 && by >= bboxBottom + 1.0)) return false;
    if (!precise || !this->precise) return true;
    SpriteInfo sprite;
    if (!CollisionSprite(this, &sprite)) return false;
    // The skeleton test gets the endpoints as the caller gave them, the sprite test below the
    // clipped and rounded ones.
    if (skeleton) return Skeleton_InstanceSegments(this, x1, y1, x2, y2, false);
    return Shape_PreciseLine(PoseOf(this, false), Nearest(ax), Nearest(ay), Nearest(bx), Nearest(by));
}

bool CInstance::CollisionSkeleton(CInstance* other, bool precise)
{
    other->EnsureBoundingBox();
    EnsureBoundingBox();
    if (!BoxesOverlap(this, other)) return false;
    SpriteInfo otherSprite, ownSprite;
    if (!CollisionSprite(other, &otherSprite)) return false;
    // The two sides differ here: this instance's precision is read from sprite_index, ignoring
    // mask_index, and a failed lookup merely counts as not precise, whereas the other's missing
    // sprite has already ended the test.
    bool ownPrecise = Sprite_GetInfo(sprite_index, &ownSprite) && ownSprite.precise;
    if (!precise || (!ownPrecise && !otherSprite.precise)) return true;
    return Skeleton_InstancePair(this, other);
}

bool Collision_Instance(CInstance* self, CInstance* other, bool precise)
{
    if (self == other || self->marked || other->marked) return false;
    // When both have a skeleton, self's side runs the test. CollisionSkeleton refreshes both boxes
    // itself but does not look at marked, so the check above has to come first.
    if (self->GetSkeletonAnimation()) return self->CollisionSkeleton(other, precise);
    if (other->GetSkeletonAnimation()) return other->CollisionSkeleton(self, precise);
    other->EnsureBoundingBox();
    self->EnsureBoundingBox();
    if (!BoxesOverlap(self, other)) return false;
    SpriteInfo a, b;
    if (!CollisionSprite(self, &a) || !CollisionSprite(other, &b)) return false;
    // One precise sprite is enough to require the pixel test; two plain ones collide by their
    // boxes.
    if (!precise || (!a.precise && !b.precise)) return true;
    bool truncate = g_Instance.options.collisionTree;
    return Shape_PrecisePair(PoseOf(self, truncate), PoseOf(other, truncate));
}
