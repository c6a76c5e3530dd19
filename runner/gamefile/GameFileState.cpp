// The data file's record and its pass reset.
#include "runner/gamefile/GameFileState.h"

#include "runner/gamefile/GeneralInfo.h"

GameFileState g_GameFile; // state: each part by its column (GameFileState.h)

void GameFile_ResetPass()
{
    g_GameFile.pass = GameFilePassState{}; // a restarted game reads its own "options.ini", or has none
    GeneralInfo_Publish();
}
