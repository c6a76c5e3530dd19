// The title consoles' shared opening: the console centred at the top of view 0, its back and select
// attachments for the control scheme, and its screen, lights, story, buttons, title and start tracks with
// their mixes.
#pragma once

namespace start_console {

// Run by the console (self) in its Create.
void Layout();

} // namespace start_console
