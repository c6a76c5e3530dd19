// The physics library's pass reset: fixture records and joint records, their ids from 1 again.
//
// Physics_Reset (the library table's "physics fixtures and joints" row) assigns fresh the fixture table
// (`g_Fixtures`, PhysicsFixture.cpp) and the joint table (PhysicsJoint.cpp, made on first use). The room's
// world goes with its room. The library's other state, and what puts it back:
// - The up-call table (`g_PhysicsUpCalls`, PhysicsUpCalls.h): the wiring step fills it after the reset.
// - Constant: the messages of a call without a world or a body (`PHYSICS_NO_WORLD`, `PHYSICS_NO_BODY`).
#pragma once

void Physics_Reset();
