// The instance library's resets, used by the restart loop and by tests.
#pragma once

// The library's pass reset (the library table's "instance" row): the pass part of `g_Instance` assigned
// fresh (every instance, object and table a pass made; ids and counters from the start), so a new pass hands
// out the same ids again.
void Instance_ResetPass();
// Before every walk of a data file: the paths, the objects, the scripts and the time lines emptied.
void Instance_ResetLoad();
