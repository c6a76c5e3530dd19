// The process's record.
#include "runner/core/ProcessState.h"

ProcessState g_Process; // kept: set by the command line and the restart loop, never by a reset
