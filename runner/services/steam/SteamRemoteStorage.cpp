// Cloud files (write, read, delete, queries, quota), file shares, and publishing a cloud file with its
// preview to the workshop once every share has answered.
#include <cstring>
#include <vector>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/files/LoadSave.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamBuiltins.h"
#include "runner/services/steam/SteamCallbacks.h"
#include "runner/services/steam/SteamLocalFiles.h"
#include "runner/services/steam/SteamServices.h"
#include "runner/services/steam/SteamState.h"

namespace {
// Null when Steam is not running or when the interface fill stopped before this field, so a caller
// tests it first, directly, through STEAM_CLOUD_GUARD or through FileExists.
ISteamRemoteStorage* Storage() { return Steam_Interfaces().remoteStorage; }

void OnWorkshopPublished(RemoteStoragePublishFileResult_t* r, bool ioFailure)
{
    if (ioFailure || r->result != 1) Console_Output("Error publishing to workshop - error code %d\n", r->result);
    else Console_Output("workshop publish success\n");
    // Lowered on success and failure alike; while it is up, PublishWorkshopFile refuses a new
    // publish.
    g_Services.steam.publishInProgress = false;
}
} // namespace

// The one publish result object, bound to each publish call.
class RemoteStorageCallbacks final : public SteamCallResult {
public:
    RemoteStorageCallbacks() : SteamCallResult(RemoteStoragePublishFileResult_t::kCallbackId, false) {}
    // Has to stay the size of the record type that OnResult casts to.
    int GetCallbackSizeBytes() override { return sizeof(RemoteStoragePublishFileResult_t); }

private:
    void OnResult(void* record, bool ioFailure) override
    {
        OnWorkshopPublished(static_cast<RemoteStoragePublishFileResult_t*>(record), ioFailure);
    }
};

namespace {
struct NoData {};

// The answer to a script's own share: it just reports, leaving sharesPending and shareFailed
// alone, so such a share can run during a publish without upsetting its count.
void OnFileShared(RemoteStorageFileShareResult_t* r, bool ioFailure, NoData&)
{
    if (ioFailure) Console_Output("File share failed : IO Failure\n");
    else if (r->result != 1) Console_Output("File share failed with error: %d\n", r->result);
    else Console_Output("File share success\n");
}

// Runs once for each share that PublishWorkshopFile bound, and the last answer decides. With a
// file and a preview sharesPending starts at 2: the first answer leaves 1 and returns, the second
// leaves 0 and goes on to publish. A failure in the first is remembered in shareFailed and stops
// the publish at the second.
void OnPublishFileShared(RemoteStorageFileShareResult_t* r, bool ioFailure, NoData&)
{
    if (!ioFailure && r->result != 1) {
        Console_Output("File share failed with error: %d\n", r->result);
        g_Services.steam.shareFailed = true;
    } else if (ioFailure) {
        Console_Output("File share failed: IO Failure\n");
        g_Services.steam.shareFailed = true;
    } else {
        Console_Output("File share success\n");
    }
    if (--g_Services.steam.sharesPending > 0) return;
    // Leaving here has to lower the flag, because without a publish call OnWorkshopPublished will
    // not run to do it.
    if (g_Services.steam.shareFailed || !Storage()) {
        g_Services.steam.publishInProgress = false;
        return;
    }
    // The texts come from the copies in the state: the script call that supplied them has long
    // returned.
    SteamAPICall_t call = Storage()->PublishWorkshopFile(
        g_Services.steam.publishFile.c_str(), g_Services.steam.publishPreview.c_str(), Steam_AppId(), g_Services.steam.publishTitle.c_str(),
        g_Services.steam.publishDescription.c_str(), 0, nullptr, 0);
    // When the binding works the flag stays up until OnWorkshopPublished, which keeps a second
    // publish from rebinding the one result object while it waits.
    if (!Steam_BindCallResult(g_Services.steam.publishResult.get(), call)) g_Services.steam.publishInProgress = false; // no result will come
}

// The write alone decides the answer; the results of the forget before it and of the platform
// setting after it are dropped.
bool FileWrite(const char* name, const void* data, int32_t size)
{
    ISteamRemoteStorage* s = Storage();
    if (!s) return false;
    (void)s->FileForget(name);
    if (!s->FileWrite(name, data, size)) return false;
    (void)s->SetSyncPlatforms(name, -1);
    return true;
}

// The local file is read whole before the cloud is touched, so a missing or unreadable source
// leaves the cloud file as it was.
bool FileWriteFromFile(const char* cloudName, const char* localName)
{
    std::string path = Steam_FindLocalFile(localName);
    if (path.empty()) {
        Console_Output("Failed to find local file %s\n", localName ? localName : "");
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!LoadSave_ReadWholeFile(path, &bytes)) {
        Console_Output("ERROR!!! :: Failed to open file: %s\n", path.c_str());
        return false;
    }
    return FileWrite(cloudName, bytes.data(), static_cast<int32_t>(bytes.size()));
}

// A null name or a missing interface gives false, so after a true answer the callers use Storage()
// without testing it again.
bool FileExists(const char* name) { return Storage() && name && Storage()->FileExists(name); }

// True means that the checks passed and the share was requested, not that the upload is done;
// OnFileShared reports the outcome in a later step.
bool FileShare(const char* name)
{
    if (!Steam_LoggedOn()) {
        Console_Output("File share failed: must be logged on\n");
        return false;
    }
    if (!FileExists(name)) {
        Console_Output("File share failed: \"%s\" does not exist, must write first\n", name ? name : "");
        return false;
    }
    Console_Output("Uploading %s to cloud...\n", name);
    Steam_Bind<RemoteStorageFileShareResult_t, NoData>(Storage()->FileShare(name), OnFileShared, NoData{});
    return true;
}

// Starts a publish in two stages: the shares are requested here, and OnPublishFileShared makes the
// publish call after the last answer. True therefore does not mean published.
bool PublishWorkshopFile(const char* file, const char* preview, const char* title, const char* description)
{
    // The texts, the count and shareFailed exist once in the state, so a second start would
    // overwrite them under the answers still due.
    if (g_Services.steam.publishInProgress) {
        Console_Output("Workshop publish already in progress...\n");
        return false;
    }
    bool hasPreview = preview && *preview;
    // These checks come before any state is changed, so a refused call leaves shareFailed from the
    // previous publish readable.
    for (const char* name : {file, preview}) {
        if (name == preview && !hasPreview) continue;
        if (!FileExists(name)) {
            Console_Output("Write file \"%s\" to remote storage first\n", name ? name : "");
            return false;
        }
    }
    if (!Steam_LoggedOn()) {
        Console_Output("Workshop publish error - user must be logged on\n");
        return false;
    }
    Console_Output("workshop publish - uploading to cloud...\n");
    // From here the state belongs to this publish; the handlers get an empty NoData and read
    // everything they need from these fields.
    g_Services.steam.publishInProgress = true;
    g_Services.steam.shareFailed = false;
    g_Services.steam.publishFile = file;
    g_Services.steam.publishPreview = hasPreview ? preview : "";
    g_Services.steam.publishTitle = title ? title : "";
    g_Services.steam.publishDescription = description ? description : "";
    int32_t wanted = hasPreview ? 2 : 1;
    int32_t bound = 0;
    // A bound share adds 1. The count can be stored after the binding because call results are
    // delivered from Steam_RunCallbacks, not from inside FileShare.
    bound += Steam_Bind<RemoteStorageFileShareResult_t, NoData>(Storage()->FileShare(file), OnPublishFileShared, NoData{});
    if (hasPreview)
        bound += Steam_Bind<RemoteStorageFileShareResult_t, NoData>(Storage()->FileShare(preview), OnPublishFileShared,
                                                                    NoData{});
    // A share that made no call never answers: it counts as failed, and only the shares that will answer are
    // waited for, so the publish ends (unpublished) once they have, and none of them counts for a later publish.
    g_Services.steam.sharesPending = bound;
    // For example, with 2 wanted and 1 bound, sharesPending is 1 and the failure is set already,
    // so the single answer brings the count to 0 and ends the publish without a publish call.
    if (bound < wanted) g_Services.steam.shareFailed = true;
    if (bound == 0) g_Services.steam.publishInProgress = false;
    return true;
}
} // namespace

void Steam_RemoteStorage_Init()
{
    g_Services.steam.publishInProgress = false;
    g_Services.steam.publishResult.reset(new RemoteStorageCallbacks());
}

// Defined here because the class is complete only in this file; SteamState.h merely declares its
// name, and deleting through that would not run the destructor.
void SteamRelease::operator()(RemoteStorageCallbacks* object) const { delete object; } // unregisters a handle it holds

// Returns from the builtin that uses it and needs its result parameter, so it stands first in the
// body. The fallback of -1 lets a script tell missing Steam from a plain 0.
#define STEAM_CLOUD_GUARD(fallback)                                                                                    \
    if (!Steam_IsInitialised() || !Storage()) return Value_SetReal(&result, fallback)

STEAM_BUILTIN(F_SteamIsCloudEnabledForApp)
{
    STEAM_CLOUD_GUARD(-1);
    Value_SetReal(&result, Storage()->IsCloudEnabledForApp() ? 1 : 0);
}
STEAM_BUILTIN(F_SteamIsCloudEnabledForAccount)
{
    STEAM_CLOUD_GUARD(-1);
    Value_SetReal(&result, Storage()->IsCloudEnabledForAccount() ? 1 : 0);
}
STEAM_BUILTIN(F_SteamGetQuotaTotal)
{
    STEAM_CLOUD_GUARD(-1);
    // Start at 0, so a query that fills nothing in reports 0 rather than stray memory.
    uint64_t total = 0, available = 0;
    (void)Storage()->GetQuota(&total, &available);
    Value_SetReal(&result, double(total));
}
STEAM_BUILTIN(F_SteamGetQuotaFree)
{
    STEAM_CLOUD_GUARD(-1);
    uint64_t total = 0, available = 0;
    (void)Storage()->GetQuota(&total, &available);
    Value_SetReal(&result, double(available));
}
// The size names how many bytes of the text are written; it never reaches past the text's end.
STEAM_BUILTIN(F_SteamFileWrite)
{
    STEAM_CLOUD_GUARD(-1);
    const char* text = Arg_GetString(args, 1);
    int32_t size = Arg_GetInt32(args, 2);
    int32_t length = text ? static_cast<int32_t>(std::strlen(text)) : 0;
    // Bytes are counted, not characters: for "hello" a size of 10 writes 5 bytes, 3 writes "hel"
    // and -1 writes none.
    if (size < 0) size = 0;
    if (size > length) size = length;
    Value_SetReal(&result, FileWrite(Steam_ArgText(args, 0), text ? text : "", size) ? 1 : 0);
}
STEAM_BUILTIN(F_SteamFileWriteFile)
{
    STEAM_CLOUD_GUARD(-1);
    Value_SetReal(&result, FileWriteFromFile(Steam_ArgText(args, 0), Steam_ArgText(args, 1)) ? 1 : 0);
}
STEAM_BUILTIN(F_SteamFileRead)
{
    // Set before the checks so that each early return leaves a string; the shared guard is not
    // used because it would return a number.
    Value_SetString(&result, "");
    if (!Steam_IsInitialised() || !Storage()) return;
    const char* name = Steam_ArgText(args, 0);
    if (!FileExists(name)) {
        Console_Output("File read failed: file does not exist\n");
        return;
    }
    int32_t size = Storage()->GetFileSize(name);
    if (size <= 0) return;
    // One zeroed byte beyond the file ends the text: a file of 5 bytes gets a buffer of 6.
    std::vector<char> bytes(static_cast<size_t>(size) + 1, '\0');
    // A short read gives the empty string, not a partial text.
    if (Storage()->FileRead(name, bytes.data(), size) != size) return;
    Value_SetString(&result, bytes.data());
}
STEAM_BUILTIN(F_SteamFileExists)
{
    STEAM_CLOUD_GUARD(-1);
    Value_SetReal(&result, FileExists(Steam_ArgText(args, 0)) ? 1 : 0);
}
STEAM_BUILTIN(F_SteamFileDelete)
{
    STEAM_CLOUD_GUARD(-1);
    const char* name = Arg_GetString(args, 0);
    // A null name gives 0; -1 is kept for missing Steam.
    Value_SetReal(&result, name && Storage()->FileDelete(name) ? 1 : 0);
}
STEAM_BUILTIN(F_SteamFilePersisted)
{
    STEAM_CLOUD_GUARD(-1);
    const char* name = Arg_GetString(args, 0);
    Value_SetReal(&result, name && Storage()->FilePersisted(name) ? 1 : 0);
}
STEAM_BUILTIN(F_SteamFileSize)
{
    STEAM_CLOUD_GUARD(-1);
    const char* name = Arg_GetString(args, 0);
    Value_SetReal(&result, name ? Storage()->GetFileSize(name) : 0);
}
STEAM_BUILTIN(F_SteamFileShare)
{
    STEAM_CLOUD_GUARD(-1);
    Value_SetReal(&result, FileShare(Steam_ArgText(args, 0)) ? 1 : 0);
}
STEAM_BUILTIN(F_SteamPublishWorkshopFile)
{
    STEAM_CLOUD_GUARD(-1);
    // 0 means refused by a check or by a publish still running, 1 means the shares were requested.
    Value_SetReal(&result, PublishWorkshopFile(Steam_ArgText(args, 0), Steam_ArgText(args, 1), Steam_ArgText(args, 2),
                                               Steam_ArgText(args, 3))
                               ? 1
                               : 0);
}
