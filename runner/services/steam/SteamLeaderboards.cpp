// Leaderboard look-ups, queued operations, score uploads with optional buffer data, and score downloads.
#include "runner/services/steam/SteamLeaderboards.h"

#include <algorithm>
#include <cstring>

#include "runner/core/ArgFetch.h"
#include "runner/core/Console.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/ds/buffer/IBuffer.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamBuiltins.h"
#include "runner/services/steam/SteamCallbacks.h"
#include "runner/services/steam/SteamEvents.h"
#include "runner/services/steam/SteamState.h"

namespace {

// Carries leaderboard requests from the built-ins to the Steam library and their results back.
// Look-ups, uploads and downloads are asynchronous: the call handle of each is bound to a one-shot
// handler that runs when the result comes. Work for a board whose handle is not known yet waits in
// a queue under the board's name, and the look-up's result then sends it or drops it. The board
// table, the queue and the counter of upload ids are shared through g_Services.steam. A sent
// upload ends in a posted event, a download in a finished request whose completion builds the map.
constexpr int32_t kMaxEntries = 100;
// Counted in 32-bit words; 64 * 4 bytes gives the 256 of kMaxDataBytes, so a full upload buffer
// fits one entry's details.
constexpr int32_t kMaxDetails = 64;
constexpr int32_t kMaxDataBytes = 256;

// The data buffer of a download's request record.
struct LeaderboardDownloadData {
    uint64_t board;
    char name[kLeaderboardNameSize];
    int32_t count;
    LeaderboardEntry_t entries[kMaxEntries];
    // The extra slot makes each row 65 words long, the row type Leaderboards_EntriesJson takes.
    int32_t details[kMaxEntries][kMaxDetails + 1]; // the kept count, then the words
};

// A long name is cut to the field size less one. The zero fill supplies the terminator, which
// strncpy does not write when it runs out of room. A null name gives an empty field.
void CopyName(char (&field)[kLeaderboardNameSize], const char* name)
{
    std::memset(field, 0, sizeof field);
    if (name) std::strncpy(field, name, sizeof field - 1);
}

CLeaderboardRecord* FindRecord(const char* name)
{
    // The key is cut the same way as the stored names, so a name too long for the field still
    // matches its own record.
    char key[kLeaderboardNameSize];
    CopyName(key, name);
    for (CLeaderboardRecord& r : g_Services.steam.boards)
        if (std::strcmp(r.name, key) == 0) return &r;
    return nullptr;
}

ISteamUserStats* Stats() { return Steam_Interfaces().userStats; }

const char* BoardName(SteamLeaderboard_t board)
{
    // Covers both a missing interface and a null name, so callers can build a std::string from the
    // result.
    const char* name = Stats() ? Stats()->GetLeaderboardName(board) : nullptr;
    return name ? name : "";
}

void OnUploaded(LeaderboardScoreUploaded_t* r, bool ioFailure, int32_t& postId);
void OnScoresDownloaded(LeaderboardScoresDownloaded_t* r, bool ioFailure, int32_t& requestId);
void SendQueued();
void DropQueued(const char* name);

// The look-up of one board name; kept alive across its retries.
class CLeaderboardFindHandler final : public SteamCallResult {
public:
    // Keeps its own copy of the name, because the caller's text need not last until the result
    // arrives. The sort and display values matter only when create is set.
    CLeaderboardFindHandler(const char* name, bool create, int32_t sort, int32_t display)
        : SteamCallResult(LeaderboardFindResult_t::kCallbackId), create_(create), sort_(sort), display_(display)
    {
        CopyName(name_, name);
    }
    int GetCallbackSizeBytes() override { return sizeof(LeaderboardFindResult_t); }
    // Used for the first request and for each retry. Stats() must be set: the built-in paths check
    // it before they start a look-up. Binding may delete this object when the call handle is zero,
    // so nothing may touch a member after it.
    void Send()
    {
        SteamAPICall_t call = create_ ? Stats()->FindOrCreateLeaderboard(name_, sort_, display_) : Stats()->FindLeaderboard(name_);
        Steam_BindCallResult(this, call);
    }

private:
    // Runs inside Deliver, which deletes the handler afterwards unless it was kept for a retry.
    // The board is looked up again by name, since its record may have moved in the table since the
    // request was sent.
    void OnResult(void* record, bool ioFailure) override
    {
        auto* r = static_cast<LeaderboardFindResult_t*>(record);
        CLeaderboardRecord* board = FindRecord(name_);
        if (!board) {
            Console_Output("ERROR: failed to find entry for leaderboard: %s\n", name_);
            return;
        }
        if (ioFailure) {
            Console_Output("IO Error finding leaderboard \"%s\" - retrying\n", name_);
            // Must come before Send: if the new call gives a zero handle, the bind clears the keep
            // flag again and Deliver deletes the handler. In the other order the flag would be set
            // after that and the handler would stay with nothing to wait for.
            KeepForRetry();
            Send();
            return;
        }
        if (r->found) {
            Console_Output("found leaderboard: %s\n", name_);
            board->handle = r->board;
            // The handle and this flag are stored before the queue is walked, because SendQueued
            // passes over boards that are not marked as found.
            board->found = true;
            SendQueued();
            return;
        }
        Console_Output("Failed to find leaderboard \"%s\"\n", name_);
        // The queued work goes first, then the record. The last record is copied over this one and
        // the end removed, so the table's order is not kept. With the record gone, a later request
        // for the name starts a new look-up.
        DropQueued(name_);
        *board = g_Services.steam.boards.back();
        g_Services.steam.boards.pop_back();
    }

    char name_[kLeaderboardNameSize];
    bool create_;
    int32_t sort_, display_;
};

// The handle when the board is known; otherwise a look-up is (or already was) sent.
bool FindLeaderboard(const char* name, SteamLeaderboard_t* handle)
{
    // A record that exists but is not found yet means a look-up was sent earlier, so no second one
    // is sent. The handle written here counts only when the result is true.
    if (CLeaderboardRecord* r = FindRecord(name)) {
        *handle = r->handle;
        return r->found;
    }
    CLeaderboardRecord record;
    CopyName(record.name, name);
    // Recorded before the request goes out, since the handler's OnResult gives up when it finds no
    // record of the name.
    g_Services.steam.boards.push_back(record);
    (new CLeaderboardFindHandler(name, false, 0, 0))->Send();
    return false;
}

bool FindOrCreateLeaderboard(const char* name, int32_t sort, int32_t display, SteamLeaderboard_t* handle)
{
    CLeaderboardRecord* r = FindRecord(name);
    if (r && r->found) {
        *handle = r->handle;
        return true;
    }
    // One create request per record is enough; repeated calls while it is under way send nothing.
    if (r && r->createRequested) return false;
    if (!r) {
        CLeaderboardRecord record;
        CopyName(record.name, name);
        g_Services.steam.boards.push_back(record);
        // Taken after the push, so it points at the stored record and not at the local one.
        r = &g_Services.steam.boards.back();
    }
    r->createRequested = true;
    (new CLeaderboardFindHandler(name, true, sort, display))->Send();
    return false;
}

// Needs a known board handle and a set Stats(). Empty details go as a null pointer with a count of
// 0.
void SendUpload(SteamLeaderboard_t board, int32_t method, int32_t score, const std::vector<int32_t>& details, int32_t postId)
{
    SteamAPICall_t call = Stats()->UploadLeaderboardScore(board, method, score, details.empty() ? nullptr : details.data(),
                                                          static_cast<int32_t>(details.size()));
    // The id travels as the handler's data and comes back in OnUploaded, which ties the event to
    // the built-in call that returned it.
    Steam_Bind<LeaderboardScoreUploaded_t, int32_t>(call, OnUploaded, postId);
}

// Passes the request's id rather than its pointer, so OnScoresDownloaded can check that the
// request still exists.
void SendDownload(SteamLeaderboard_t board, int32_t type, int32_t start, int32_t end, int32_t requestId)
{
    SteamAPICall_t call = Stats()->DownloadLeaderboardEntries(board, type, start, end);
    Steam_Bind<LeaderboardScoresDownloaded_t, int32_t>(call, OnScoresDownloaded, requestId);
}

void FreeOp(CLeaderboardPendingOp* op) { delete op; }

void SendQueued()
{
    // Points at the link that leads to the current operation, so the head and later entries are
    // unlinked in the same way, with no previous pointer. New operations are put at the head, so
    // the newest is sent first.
    CLeaderboardPendingOp** link = &g_Services.steam.pending.head;
    while (CLeaderboardPendingOp* op = *link) {
        CLeaderboardRecord* r = FindRecord(op->name);
        if (!r || !r->found) {
            // The board is still unknown, so the operation stays queued and the walk steps over
            // it. After a removal the link does not move, since it already leads to the next
            // entry.
            link = &op->next;
            continue;
        }
        if (op->isUpload) {
            Console_Output("Sending queued LB post: %s, %d \n", BoardName(r->handle), op->score);
            SendUpload(r->handle, 1, op->score, op->details, op->postId); // queued uploads keep the best score
        } else {
            Console_Output("Sending queued LB get: %s, %d, %d, %d, %d \n", op->name, op->request->requestId, op->type,
                           op->start, op->end);
            SendDownload(r->handle, op->type, op->start, op->end, op->request->requestId);
        }
        *link = op->next;
        FreeOp(op);
    }
}

// Removes the operations queued under one name when its look-up fails. Both names were cut by
// CopyName, so an exact comparison is enough.
void DropQueued(const char* name)
{
    CLeaderboardPendingOp** link = &g_Services.steam.pending.head;
    while (CLeaderboardPendingOp* op = *link) {
        if (std::strcmp(op->name, name) != 0) {
            link = &op->next;
            continue;
        }
        if (!op->isUpload && op->request) {
            op->request->state = ASYNC_FINISHED;
            // A negative status makes OnLeaderboardDownloaded build its failure map, so a script
            // waiting on this download still gets an answer with its id.
            op->request->httpStatus = -1;
        }
        *link = op->next;
        FreeOp(op);
    }
}

void OnUploaded(LeaderboardScoreUploaded_t* r, bool ioFailure, int32_t& postId)
{
    std::string name = BoardName(r->board);
    int32_t success = 0, updated = 0;
    if (ioFailure) {
        Console_Output("IO Error uploading score %d to \"%s\"\n", r->score, name.c_str());
    } else if (r->success) {
        success = 1;
        updated = r->scoreChanged ? 1 : 0;
        Console_Output(updated ? "uploaded score %d to lb %s - score was updated\n"
                               : "uploaded score %d to lb %s - score was not updated\n",
                       r->score, name.c_str());
    } else {
        Console_Output("Failed to upload score %d to \"%s\"\n", r->score, name.c_str());
    }
    SteamEvent event("leaderboard_upload");
    event.Text("lb_name", name.c_str()).Number("success", success).Number("updated", updated);
    // The post_id is the number the upload built-in returned, so a script can match the event to
    // its call.
    event.Number("post_id", postId).Number("score", r->score).Post();
}

void OnScoresDownloaded(LeaderboardScoresDownloaded_t* r, bool ioFailure, int32_t& requestId)
{
    // Looked up by id because the request may have gone while the download was under way; the
    // result is then dropped before any of its data is written.
    HTTP_REQ_CONTEXT* request = Async_FindRequest(requestId);
    if (!request) {
        Console_Output("ERROR: failed to identify context for leaderboard download result\n");
        return;
    }
    if (ioFailure) {
        request->httpStatus = -1;
        Console_Output("Download leaderboard scores: IO Failure\n");
    } else {
        request->httpStatus = 1;
        auto* data = reinterpret_cast<LeaderboardDownloadData*>(request->data);
        data->board = r->board;
        CopyName(data->name, BoardName(r->board));
        // The entry array holds 100, so a result with 250 entries keeps the first 100, and a
        // negative count becomes 0.
        data->count = std::clamp(r->count, 0, kMaxEntries);
        Console_Output("got scores for lb:%s %d entries\n", data->name, data->count);
        for (int32_t i = 0; i < data->count; ++i) {
            LeaderboardEntry_t& entry = data->entries[i];
            // The words are written from index 1, leaving index 0 for their count. When the read
            // fails the entry is zeroed, so the count below becomes 0 and the JSON leaves out the
            // data field.
            if (!Stats()->GetDownloadedLeaderboardEntry(r->entries, i, &entry, &data->details[i][1], kMaxDetails))
                entry = LeaderboardEntry_t{};
            // Limited to the 64 words there is room for, since Leaderboards_EntriesJson trusts
            // this count when it encodes the row.
            data->details[i][0] = std::clamp(entry.details, 0, kMaxDetails);
        }
    }
    // Set last, after the status and the data that the completion reads.
    request->state = ASYNC_FINISHED;
}

// The completion: builds the "leaderboard_download" map.
int32_t OnLeaderboardDownloaded(HTTP_REQ_CONTEXT* request, void*, int32_t* asyncLoad)
{
    SteamEvent event("leaderboard_download");
    event.Number("id", request->requestId);
    // On failure the same keys are present, but lb_name and entries hold the number 0 instead of
    // text.
    if (request->httpStatus < 0) {
        event.Number("status", -1).Number("lb_name", 0).Number("num_entries", 0).Number("entries", 0);
    } else {
        const auto* data = reinterpret_cast<const LeaderboardDownloadData*>(request->data);
        // Sized before the loop, so the strings never move. Growing the vector could relocate
        // short strings and leave the collected c_str pointers dangling.
        std::vector<std::string> names(static_cast<size_t>(data->count));
        std::vector<const char*> pointers;
        ISteamFriends* friends = Steam_Interfaces().friends;
        for (int32_t i = 0; i < data->count; ++i) {
            const char* name = friends ? friends->GetFriendPersonaName(data->entries[i].user) : nullptr;
            // Copied, so the list does not depend on how long the library keeps its own text. A
            // missing name becomes empty.
            names[size_t(i)] = name ? name : "";
            pointers.push_back(names[size_t(i)].c_str());
        }
        std::string json = Leaderboards_EntriesJson(data->count, data->entries, data->details, pointers.data());
        event.Number("status", 0).Text("lb_name", data->name).Number("num_entries", data->count);
        event.Text("entries", json.c_str());
    }
    *asyncLoad = event.Release();
    return kSteamEventSubtype;
}

// The bytes of a buffer from its start to its position, as zero-padded words (at most 256 bytes).
std::vector<int32_t> BufferDetails(int32_t index)
{
    std::vector<int32_t> words;
    IBuffer* buffer = Buffer_Get(index);
    if (!buffer) {
        Console_Output("buffer index %d does not exist - no data will be uploaded\n", index);
        return words;
    }
    // The position marks how much was written, so bytes past it are not sent; a position of 0
    // yields no words.
    int32_t count = std::clamp(buffer->position, 0, buffer->size);
    if (count <= 0) return words;
    if (count > kMaxDataBytes) {
        Console_Output("steam_upload_score_buffer: requested upload of %d bytes was truncated to max of 256 bytes\n", count);
        count = kMaxDataBytes;
    }
    uint8_t area[kMaxDataBytes] = {};
    std::memcpy(area, buffer->GetData(), static_cast<size_t>(count));
    // Rounds up to whole words: 5 bytes give (5 + 3) / 4 = 2 words, the last 3 bytes being zeros
    // from the cleared area. The limit of 256 bytes gives 64 words.
    words.resize(static_cast<size_t>((count + 3) / 4));
    std::memcpy(words.data(), area, words.size() * 4);
    return words;
}

double UploadScoreBuffer(const char* name, int32_t score, int32_t bufferIndex, bool force)
{
    if (!Steam_LoggedOn() || !Stats()) {
        Console_Output("Upload score failed: must be logged on\n");
        return -1;
    }
    std::vector<int32_t> details;
    // A negative index means that no buffer was given, which is how the plain score built-ins call
    // this.
    if (bufferIndex >= 0) details = BufferDetails(bufferIndex);
    int32_t postId = g_Services.steam.postId;
    SteamLeaderboard_t board = 0;
    // The look-up is sent before the operation is queued. That order works because its result is
    // delivered by a later callback run, not inside this call.
    if (FindLeaderboard(name, &board)) {
        SendUpload(board, force ? 2 : 1, score, details, postId);
    } else {
        auto* op = new CLeaderboardPendingOp();
        CopyName(op->name, name);
        op->isUpload = true;
        op->score = score;
        op->postId = postId;
        op->details = std::move(details);
        op->next = g_Services.steam.pending.head;
        g_Services.steam.pending.head = op;
    }
    // Reached only when the upload was sent or queued, so a call refused for lack of a login uses
    // up no id.
    ++g_Services.steam.postId;
    return postId;
}

double DownloadScores(const char* name, int32_t type, int32_t start, int32_t end)
{
    if (!Steam_LoggedOn() || !Stats()) {
        Console_Output("Download scores failed: must be logged on\n");
        return -1;
    }
    // Created before the look-up, because its id is needed on both paths: as the handler's data
    // when sent at once, or through the queued operation.
    auto* request = new HTTP_REQ_CONTEXT(nullptr, sizeof(LeaderboardDownloadData), OnLeaderboardDownloaded, nullptr,
                                         nullptr, false);
    // Cleared so that whatever the result does not fill reads as zero.
    std::memset(request->data, 0, sizeof(LeaderboardDownloadData));
    int32_t requestId = request->requestId;
    SteamLeaderboard_t board = 0;
    if (FindLeaderboard(name, &board)) {
        SendDownload(board, type, start, end, requestId);
    } else {
        auto* op = new CLeaderboardPendingOp();
        CopyName(op->name, name);
        op->type = type;
        op->start = start;
        op->end = end;
        op->request = request;
        op->next = g_Services.steam.pending.head;
        g_Services.steam.pending.head = op;
    }
    return requestId;
}

} // namespace

void LeaderboardQueue::DeleteAll()
{
    while (CLeaderboardPendingOp* op = head) {
        // The next pointer is read before the operation is freed. Only the operations are deleted
        // here; the requests of queued downloads are left alone.
        head = op->next;
        FreeOp(op);
    }
}

LeaderboardQueue& LeaderboardQueue::operator=(LeaderboardQueue&& fresh) noexcept
{
    if (this == &fresh) return *this;
    DeleteAll();
    // Leaves the source empty, so no operation ends up in two queues and gets deleted twice.
    head = std::exchange(fresh.head, nullptr);
    return *this;
}

STEAM_BUILTIN(F_SteamCreateLeaderboard)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    if (!Steam_LoggedOn() || !Stats()) {
        Console_Output("Create leaderboard failed: must be logged on\n");
        return Value_SetReal(&result, 0);
    }
    SteamLeaderboard_t board = 0;
    (void)FindOrCreateLeaderboard(Steam_ArgText(args, 0), Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), &board);
    // Means the call got past the checks, not that the board exists: the outcome of the look-up
    // comes later and goes to the console.
    Value_SetReal(&result, 1);
}
STEAM_BUILTIN(F_SteamUploadScore)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, UploadScoreBuffer(Steam_ArgText(args, 0), Arg_GetInt32(args, 1), -1, false));
}
STEAM_BUILTIN(F_SteamUploadScoreExt)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, UploadScoreBuffer(Steam_ArgText(args, 0), Arg_GetInt32(args, 1), -1, Arg_GetBool(args, 2)));
}
STEAM_BUILTIN(F_SteamUploadScoreBuffer)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, UploadScoreBuffer(Steam_ArgText(args, 0), Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), false));
}
STEAM_BUILTIN(F_SteamUploadScoreBufferExt)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, UploadScoreBuffer(Steam_ArgText(args, 0), Arg_GetInt32(args, 1), Arg_GetInt32(args, 2),
                                             Arg_GetBool(args, 3)));
}
STEAM_BUILTIN(F_SteamDownloadScores)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, DownloadScores(Steam_ArgText(args, 0), 0, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2)));
}
STEAM_BUILTIN(F_SteamDownloadScoresAroundUser)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    Value_SetReal(&result, DownloadScores(Steam_ArgText(args, 0), 1, Arg_GetInt32(args, 1), Arg_GetInt32(args, 2)));
}
STEAM_BUILTIN(F_SteamDownloadFriendsScores)
{
    if (!Steam_IsInitialised()) return Value_SetReal(&result, -1);
    // This built-in takes only the board name, so the range is passed as 0 and 0.
    Value_SetReal(&result, DownloadScores(Steam_ArgText(args, 0), 2, 0, 0));
}
