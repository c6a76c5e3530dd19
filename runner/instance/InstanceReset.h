// One reset for everything the instance subsystem keeps, used by the restart loop and by tests.
#pragma once

// Deletes every instance and object, the global object, the name tables and the object table, and puts
// `g_Instance`'s counters back (the event-pass number, the destroyed count, the request list and its ids), so
// a new pass hands out the same ids again.
void Instance_ResetSubsystem();

// The library's pass reset (the library table's "instance" row): the built-in variables' state, then
// Instance_ResetSubsystem, the motion grids, and the per-event lists with the collision pairs.
void Instance_ResetPass();
// Before every walk of a data file: the paths, the objects, the scripts and the time lines emptied.
void Instance_ResetLoad();
