// Room changes requested by game code: each records the pending room code that the main loop acts on at
// the end of the frame; a room that does not exist is a fatal runtime error and ends the game.
#pragma once
#include <cstdint>

void Command_GotoRoom(int32_t room);
void Command_GotoPreviousRoom();
void Command_GotoNextRoom();
void Command_RestartRoom();
