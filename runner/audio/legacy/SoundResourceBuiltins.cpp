// The sound rows of the resource family. With the audio engine in use the older-layer rows do nothing;
// sound_exists and the name rows then answer from the engine.
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioState.h"
#include "runner/audio/legacy/LegacySound.h"
#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/core/ErrorReport.h"

namespace {

// Lets scripts query, load, release and change sound records by index. The query rows choose
// between the engine and the older table or read the older table directly, while the changing rows
// are wrapped in OLDER_ONLY. Failures come back as values: -1 for a missing kind or a failed add,
// 0 for a failed replace or delete.
#define SOUND_RESOURCE(...) \
    []([[maybe_unused]] ScriptValue& r, CInstance*, CInstance*, int, [[maybe_unused]] ScriptValue* a) { __VA_ARGS__ }
// The early return comes before any argument is read and leaves the result value untouched.
#define OLDER_ONLY(...) SOUND_RESOURCE(if (g_Audio.engineFlag) return; __VA_ARGS__)

int32_t Index(const ScriptValue* a) { return Arg_GetInt32(a, 0); }

// Shared by sound_delete and audio_delete. Existence is tested first so that an empty slot or a
// bad index reports an error and answers 0; a deletion answers 1.
void Delete(ScriptValue& r, const ScriptValue* a)
{
    int32_t index = Index(a);
    if (!Sound_Exists(index)) {
        Error_ReportRuntime("Trying to delete non-existing sound.", false);
        Value_SetReal(&r, 0);
        return;
    }
    Value_SetReal(&r, Sound_Delete(index));
}

// Discarding only forgets the hardware id, so the next use of the sound loads it into a new entry,
// while restoring loads at once. The replace row sets 0 before its test, which is the answer for
// an index without a record.
const BuiltinRegistration kSoundResourceBuiltins[] = {
    {"sound_exists", SOUND_RESOURCE(Value_SetReal(&r, g_Audio.engineFlag ? Audio_Exists(Index(a)) : Sound_Exists(Index(a)));), 1, 0},
    {"sound_name", SOUND_RESOURCE(Value_SetString(&r, g_Audio.engineFlag ? Audio_GetName(Index(a)) : Sound_GetName(Index(a)));), 1, 0},
    {"sound_get_name",
     SOUND_RESOURCE(Value_SetString(&r, g_Audio.engineFlag ? Audio_GetName(Index(a)) : Sound_GetName(Index(a)));), 1, 0},
    {"sound_get_kind", SOUND_RESOURCE(const LegacySoundAsset* s = Sound_Get(Index(a)); Value_SetReal(&r, s ? s->kind : -1);), 1, 0},
    {"sound_get_preload", SOUND_RESOURCE(const LegacySoundAsset* s = Sound_Get(Index(a)); Value_SetReal(&r, s && s->preload);), 1, 0},
    {"sound_discard", OLDER_ONLY(if (LegacySoundAsset* s = Sound_Get(Index(a))) s->Release();), 1, 0},
    {"sound_restore", OLDER_ONLY(if (LegacySoundAsset* s = Sound_Get(Index(a))) s->Load();), 1, 0},
    {"sound_add", OLDER_ONLY(const char* file = Arg_GetString(a, 0);
                             Value_SetReal(&r, Sound_Add(file ? file : "", Arg_GetInt32(a, 1), Arg_GetBool(a, 2)));), 3, 1},
    {"sound_replace", OLDER_ONLY(const char* file = Arg_GetString(a, 1); Value_SetReal(&r, 0);
                                 if (Sound_Exists(Index(a)))
                                     Value_SetReal(&r, Sound_Replace(Index(a), file ? file : "", Arg_GetInt32(a, 2),
                                                                     Arg_GetBool(a, 3)));), 4, 1},
    {"sound_delete", OLDER_ONLY(Delete(r, a);), 1, 1},
    {"audio_delete", OLDER_ONLY(Delete(r, a);), 1, 1},
};

} // namespace

void InitSoundResourceFunctions() { Code_Function_AddTable(kSoundResourceBuiltins); }
