// The room code every Phobos and Mars campaign mission room runs: the start logged, the level set up, the
// mission's controllers configured.
#pragma once

namespace campaign {

// Runs under the calling room's own frame, so that an error inside names that room's function.
void CampaignMissionRoom();

} // namespace campaign
