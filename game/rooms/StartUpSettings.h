// The start-up rooms' shared creation code: every user setting at its default, the settings file over them.
#pragma once

namespace start_up {

// The settings globals at their start-up defaults, then the settings file, then the window mode applied.
void StartUpSettings();

} // namespace start_up
