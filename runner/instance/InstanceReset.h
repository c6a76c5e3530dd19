// One reset for everything the instance subsystem keeps, used by the restart loop and by tests.
#pragma once

// Deletes every instance and object, the global object, the name tables and the object table, and
// zeroes the event-pass number, so a new pass hands out the same ids again.
void Instance_ResetSubsystem();
