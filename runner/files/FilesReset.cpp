// The file layer's reset.
#include "runner/files/FilesReset.h"

#include "runner/files/FilesState.h"
#include "runner/files/saves/SaveGroup.h"

void Files_Reset()
{
    SaveGroup_EndStep(); // a save group never outlives its pass
    g_Files = FilesState();
}
