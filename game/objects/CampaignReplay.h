// The replay of an owned region's mission from its exploit or repair pop-up: no cost, no reward, the
// hangar next.
#pragma once

namespace panel {

void Replay();

} // namespace panel
