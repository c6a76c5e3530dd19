// The gunship pods' shared events: hits go to the gunship's shield while it is up, else to the pod's hull.
#pragma once

namespace gunship_pod {

// End Step: the hit message names the pod ("Gunship gun hit" / "Gun damaged" and the missile pod's).
void TakeHits(const char* hitText, const char* hullText);
// Draw: the pod at `frame`, red for one frame after a hull hit.
void Draw(double frame);

} // namespace gunship_pod
