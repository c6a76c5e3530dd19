// The physics library's pass reset: fixture records and joint records, their ids from 1 again (the state
// and what else the library keeps: PhysicsState.h).
#pragma once

void Physics_Reset();
