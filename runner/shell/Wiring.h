// The one place where the runner's libraries are connected upward. A library calls what lies below it
// directly; where a lower library must reach a higher one, it does so through its one up-call table,
// and every such table is filled here, once per pass, before any subsystem starts.
#pragma once

// Fills every library's up-call table. Runs first in the subsystem start-up.
void Runner_WireUpCalls();
