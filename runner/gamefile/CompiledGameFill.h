// The compiled game's fill of its link record (CompiledGameLink.h), the one thing the runner's entry takes
// from it: the program hands it down to the load, which calls it once per pass.
#pragma once

struct CompiledGameLink;

// Null: a game without compiled code (tests, a bare runner).
using CompiledGameLinkFill = void (*)(CompiledGameLink* link);
