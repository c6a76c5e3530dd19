// The bodies of the compiled-code hooks that need script objects; installed over the registered names
// when the game selects name-keyed mode.
#pragma once

void JS_InstallHooks();
