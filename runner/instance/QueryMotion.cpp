// Motions against other instances: moving until contact, moving out of them, bouncing off them, and
// jumping to a random free place.
#include "runner/instance/QueryInstances.h"

#include "runner/core/Random.h"
#include "runner/instance/EventRoom.h"
#include "runner/instance/Instance.h"
#include "runner/instance/SpriteInfo.h"

#include <cmath>

namespace {

// Both tests put self back before returning, so probing a place does not move it.
bool IsFree(CInstance* self, float x, float y, bool againstAll)
{
    return againstAll ? Command_PlaceEmpty(self, x, y) : Command_PlaceFree(self, x, y);
}

// Zero, negative and NaN distances mean 1000 steps. Others are rounded, so 0.4 gives no step at
// all, and large ones are capped to keep the conversion to int32_t in range.
int32_t StepCount(float maxDistance)
{
    if (!(maxDistance > 0)) return 1000;
    double n = std::nearbyint(maxDistance);
    return n > 1000000000.0 ? 1000000000 : static_cast<int32_t>(n);
}

// One pixel along the direction in degrees. The sine is negated because y grows downwards:
// direction 90 gives about (0, -1).
void UnitStep(float direction, float* sx, float* sy)
{
    float r = direction * 3.1415927f / 180.0f;
    *sx = static_cast<float>(std::cos(r));
    *sy = static_cast<float>(-std::sin(r));
}

// With a step of 16, 32.0005 is 0.0005 away from 32 and passes; 33 is 1 away and fails.
bool OnSnap(float at, double snap)
{
    if (snap <= 0) return true;
    double r = std::nearbyint(at / snap); // ties to even
    return std::fabs(at - r * snap) < 0.001;
}

} // namespace

bool Command_PlaceSnapped(const CInstance* self, double hsnap, double vsnap)
{
    return self && OnSnap(self->x, hsnap) && OnSnap(self->y, vsnap);
}

// Does nothing when self already overlaps something. Otherwise it steps a pixel at a time and
// stays at the last free place, up to one step short of the obstacle.
void Command_MoveContact(CInstance* self, float direction, float maxDistance, bool againstAll)
{
    if (!self || !IsFree(self, self->x, self->y, againstAll)) return;
    float sx, sy;
    UnitStep(direction, &sx, &sy);
    for (int32_t i = StepCount(maxDistance); i > 0; --i) {
        float nx = self->x + sx, ny = self->y + sy;
        if (!IsFree(self, nx, ny, againstAll)) break;
        self->SetPosition(nx, ny);
    }
}

// A self that is already free stays put and gives true. When the steps run out it gives false and
// leaves self where the last step took it.
bool Command_MoveOutside(CInstance* self, float direction, float maxDistance, bool againstAll)
{
    if (!self) return false;
    float sx, sy;
    UnitStep(direction, &sx, &sy);
    bool free = IsFree(self, self->x, self->y, againstAll);
    for (int32_t i = 0, n = StepCount(maxDistance); !free && i < n; ++i) {
        self->SetPosition(self->x + sx, self->y + sy);
        free = IsFree(self, self->x, self->y, againstAll);
    }
    return free;
}

void Command_MoveBounce(CInstance* self, bool precise, bool againstAll)
{
    if (!self) return;
    bool blocked = false;
    // An overlapping self goes back to its previous position first, and the probes below start
    // from there.
    if (!IsFree(self, self->x, self->y, againstAll)) {
        self->SetPosition(self->xprevious, self->yprevious);
        blocked = true;
    }
    const float x0 = self->x, y0 = self->y;
    if (precise) {
        const double toRadians = 3.1415927 / 180.0;
        // Rounds the heading to tens of degrees: 47 becomes 50. The two searches then turn away
        // from it on either side, up to 350 degrees, for the first heading with a free next place.
        const float base = 10 * std::nearbyint(self->direction / 10);
        auto freeAt = [&](float a) {
            return IsFree(self, x0 + self->speed * static_cast<float>(std::cos(a * toRadians)),
                          y0 - self->speed * static_cast<float>(std::sin(a * toRadians)), againstAll);
        };
        float a1 = base;
        for (int i = 0; i < 35; ++i) {
            a1 -= 10;
            if (freeAt(a1)) break;
            blocked = true;
        }
        float a2 = base;
        for (int i = 0; i < 35; ++i) {
            a2 += 10;
            if (freeAt(a2)) {
                // Both neighbouring headings were free at the first try and self had not been put
                // back, so there is nothing to bounce off and the direction stays.
                if (!blocked) return;
                break;
            }
            blocked = true;
        }
        // Reflects the heading about the surface that the two free headings outline. Heading 320
        // onto a flat floor may find 180 and 360 free; 180 + 360 + 180 - 320 = 400, the same
        // heading as 40.
        self->SetDirection(a1 + a2 + 180 - base);
        return;
    }
    // All three places are tested before a speed changes, because each test reads hspeed or
    // vspeed.
    bool h = IsFree(self, x0 + self->hspeed, y0, againstAll);
    bool v = IsFree(self, x0, y0 + self->vspeed, againstAll);
    bool d = IsFree(self, x0 + self->hspeed, y0 + self->vspeed, againstAll);
    if (!h) self->SetHSpeed(-self->hspeed);
    if (!v) self->SetVSpeed(-self->vspeed);
    // Each axis alone is free but the diagonal is not, as when meeting a corner head on; both
    // speeds turn round.
    if (h && v && !d) {
        self->SetHSpeed(-self->hspeed);
        self->SetVSpeed(-self->vspeed);
    }
}

void Command_MoveRandom(CInstance* self, int32_t hsnap, int32_t vsnap, int32_t attempts)
{
    if (!self) return;
    EventRoomInfo room;
    if (!Event_CurrentRoom(&room)) room = EventRoomInfo{};
    int32_t xlo = 0, ylo = 0, xhi = room.width, yhi = room.height;
    SpriteInfo info;
    // Having a sprite, or failing that a mask, is enough to narrow the range; the info itself is
    // not used. The box must be up to date before its edges are read.
    if (Sprite_GetInfo(self->sprite_index, &info) || Sprite_GetInfo(self->mask_index, &info)) {
        self->EnsureBoundingBox();
        // The limits are for self's origin, not for the box edges. In a room 640 wide, with x 100
        // and a box from 84 to 115, the origin ranges from 16 to 625.
        xlo = static_cast<int32_t>(std::lrint(self->x - self->bboxLeft));
        xhi = static_cast<int32_t>(std::lrint(room.width + self->x - self->bboxRight));
        ylo = static_cast<int32_t>(std::lrint(self->y - self->bboxTop));
        yhi = static_cast<int32_t>(std::lrint(room.height + self->y - self->bboxBottom));
    }
    for (int32_t attempt = 0; attempt < attempts; ++attempt) {
        // An empty range leaves the coordinate at its lower limit.
        float x = static_cast<float>(xlo + Random_Int(xhi - xlo));
        float y = static_cast<float>(ylo + Random_Int(yhi - ylo));
        // Snaps down to the grid, not to the nearest line: 77 with a step of 32 becomes 64. The
        // test below comes after snapping, so it judges the place self would really take.
        if (hsnap > 0) x = std::floor(x / hsnap) * hsnap;
        if (vsnap > 0) y = std::floor(y / vsnap) * vsnap;
        if (Command_PlaceFree(self, x, y)) {
            self->SetPosition(x, y);
            return;
        }
    }
}
