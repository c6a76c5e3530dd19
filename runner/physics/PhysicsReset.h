// The physics library's pass reset: fixture records and joint records, their ids from 1 again.
#pragma once

void Physics_Reset();
