// The gunship drones' shared events: the full gunship and its mini first form differ only in their
// pods, hull, pod places and shield overlay.
#pragma once
#include <cstdint>

namespace gunship {

struct Kind {
    bool missilePod;       // the full gunship carries a missile pod
    double health;         // hull
    double gunDx, gunDy;   // the gun pod's place beside the gunship
    double emitterDy;      // the shield emitter's height offset (its x offset is -1)
    int32_t shieldSprite;  // the shield overlay
};

void Create(const Kind& kind);
void BeginStep(const Kind& kind);
void Step();
void EndStep(const Kind& kind);
void Draw(const Kind& kind);
// The gun frame 0 to 6 of something at (fromX, fromY) as seen from the ship; below the ship's level
// the frame stays as it was.
void TurnGun(double fromX, double fromY);

} // namespace gunship
