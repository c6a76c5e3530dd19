// Asset names: each table's own exact-name look-up, in the order game code sees them, then the constants.
#include "runner/shell/builtins/AssetNames.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/Constants.h"
#include "runner/core/ScriptValue.h"
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/rooms/RoomTable.h"

#include <cstdint>

// Asks nine look-up functions in turn, then the script constants, and stops at the first that
// knows the name. A sprite therefore hides a sound of the same name, and an asset hides a
// constant.
bool Runner_ResolveAssetName(const char* name, ScriptValue* out)
{
    // Set before the null check, so that the early return already leaves -1 in out.
    Value_SetReal(out, -1.0);
    if (!name) return false;
    int32_t (*const order[])(const char*) = {Sprite_Find,     Object_Find, Sound_FindInEitherTable,
                                             Background_Find, Path_Find,   Font_Find,
                                             TimeLine_Find,   Script_Find, Room_Find};
    for (auto find : order) {
        int32_t index = find(name);
        // A negative index means not found; 0 is a real index and ends the search.
        if (index < 0) continue;
        Value_SetReal(out, index);
        return true;
    }
    return Code_Constant_Resolve(name, out);
}
