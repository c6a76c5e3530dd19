// The asset tables of the script `resource` object: each table's count, existence test and name.
#include "runner/gamefile/ResourceTables.h"

#include "runner/assets/BackgroundTable.h"
#include "runner/assets/FontTable.h"
#include "runner/assets/SpriteTable.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/graphics/shader/Shader.h"
#include "runner/instance/Object.h"
#include "runner/instance/Path.h"
#include "runner/instance/Script.h"
#include "runner/instance/TimeLine.h"
#include "runner/rooms/RoomTable.h"

namespace {
template <bool (*exists)(int32_t), const char* (*name)(int32_t)> const char* NameIfExists(int32_t index)
{
    return exists(index) ? name(index) : nullptr;
}

const char* ShaderName(int32_t index)
{
    const Shader* shader = Shader_Exists(index) ? Shader_Get(index) : nullptr;
    return shader ? shader->name : nullptr;
}

const ResourceNameTable kTables[] = {
    {Object_Count, NameIfExists<Object_Exists, Object_GetName>},
    {Sprite_Count, NameIfExists<Sprite_Exists, Sprite_GetName>},
    {Sound_GetCount, NameIfExists<Sound_Exists, Sound_GetName>},
    {Audio_SoundNameCount, Audio_SoundNameAt},
    {Background_Count, NameIfExists<Background_Exists, Background_GetName>},
    {Path_Count, NameIfExists<Path_Exists, Path_GetName>},
    {Font_Count, NameIfExists<Font_Exists, Font_GetName>},
    {TimeLine_Number, NameIfExists<TimeLine_Exists, TimeLine_GetName>},
    {Script_Count, NameIfExists<Script_Exists, Script_GetName>},
    {Room_Number, NameIfExists<Room_Exists, Room_GetName>},
    {Shader_Count, ShaderName},
};
}

const ResourceNameTable* Runner_ResourceTables(size_t* count)
{
    *count = sizeof kTables / sizeof kTables[0];
    return kTables;
}

void Runner_BuildResourceObject()
{
    size_t count = 0;
    const ResourceNameTable* tables = Runner_ResourceTables(&count);
    JS_BuildResourceObject(tables, count);
}
