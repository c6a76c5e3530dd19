// Input upkeep entry points (filled in as the input state is built).
#include "Input.h"

void IO_Update() {}
void VirtualButtons_Draw() {}
void Gamepad_AnnounceAll() {}
