// Fuzzes the saved-game reader: any bytes read as a saved game must apply or stop without a bad read or a
// leak; what a load leaves (running rooms with their instances) is freed again.
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/SaveStream.h"
#include "runner/instance/Instance.h"
#include "runner/instance/InstanceReset.h"
#include "runner/instance/Object.h"
#include "runner/instance/Variables.h"
#include "runner/rooms/RoomTable.h"
#include "runner/shell/saves/SavedGame.h"

#include <cstdint>
#include <vector>

namespace {
// A game of four rooms and two objects, as a save would be loaded into.
void SetUpGame()
{
    Instance_ResetPass();
    // Runtime errors a bad save reports ("Save game format has changed") end this game, not the process.
    g_Process.returnToCallerGame = true;
    g_Core.errorDisplay = {};
    g_Process.showErrors = true;
    g_Process.headless = true;
    g_Core.pendingRoom = ROOM_NONE;
    Instance_SetSlotCount(4);
    Variable_InitGlobals(4, 4);
    Variable_InitSaveFlags();
    for (int32_t i = 0; i < 2; ++i) Object_Insert(new CObject(i));
    Object_SetCount(2);
    Object_LinkParents();
    for (int i = 0; i < 4; ++i) Room_Add();
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUpGame();
    std::vector<uint8_t> bytes(data, data + size);
    SaveReader in(bytes.data(), bytes.size());
    Game_ReadSave(in);
    Room_FreeAll();
    Instance_ResetPass();
    return 0;
}
