// Audio groups: the table made from AGRP, loading group files on a loader thread, unloading when idle.
#include "runner/audio/AudioGroup.h"

#include <cstring>

#include "runner/audio/AudioChunks.h"
#include "runner/audio/AudioState.h"
#include "runner/core/Console.h"
#include "runner/ds/DSServices.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/files/LoadSave.h"

namespace {
constexpr int32_t kSaveLoadSubtype = 72;
void (*g_PreparedHook)(int32_t, int32_t) = nullptr; // kept: test seam

// Assembles a little-endian word byte by byte, so the address needs no alignment: bytes 10 27 00
// 00 (hex) give 10000. It checks no bounds; callers make sure that four bytes are there.
uint32_t Word(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// Null for a negative index or one past the table, so callers test the pointer instead of the
// range.
AudioGroup* GroupAt(int32_t group)
{
    return group >= 0 && size_t(group) < g_Audio.groups.size() ? g_Audio.groups[size_t(group)].get() : nullptr;
}

const char* StateName(int32_t state)
{
    static const char* const kNames[] = {"Unloaded", "Loading...", "Loaded", "Unloading..."};
    return state >= 0 && state <= 3 ? kNames[state] : "";
}
}

AudioGroupLoader::~AudioGroupLoader()
{
    if (thread.joinable()) thread.join();
}

void AudioGroup::SetState(int32_t next)
{
    if (next == state) return;
    state = next;
    Console_Output("Audio group %d -> %s\n", index, StateName(state));
}

void AudioGroup::SetName(const char* text)
{
    // Kept apart from the text so that a group without a name (null from AudioGroup_GetName)
    // differs from one whose name is empty.
    hasName = text != nullptr;
    name = text ? text : "";
}

void AudioGroup::StartLoader()
{
    if (!loader) loader = std::make_unique<AudioGroupLoader>();
    // Assigning over a joinable std::thread ends the program, so the old one must be joined first.
    if (loader->thread.joinable()) loader->thread.join(); // the last load's thread has ended
    // Set before the thread exists. Set afterwards, it could overwrite the false of a thread that
    // had already finished, and the group would stay in GROUP_LOADING.
    loader->running = true;
    int32_t group = index;
    try {
        loader->thread = std::thread([this, group] {
            Audio_PrepareGroup(group);
            // Comes last in the thread, because AudioGroup_Update takes false to mean that every
            // sound has been prepared.
            loader->running = false;
        });
    } catch (const std::system_error& e) {
        Console_Output("Error %d creating audio group loader\n", e.code().value());
        loader->running = false;
    }
}

void AudioGroup::SoundPrepared()
{
    ++prepared;
    // Whole percent, rounded down: 1 of 3 sounds gives 33, 3 of 3 give 100. The test avoids a
    // division by zero.
    int32_t value = soundCount > 0 ? prepared * 100 / soundCount : 100;
    {
        std::lock_guard<std::mutex> guard(loader->lock);
        progress = value;
    }
    // Called after the guard's scope has closed, so a hook may ask for the progress without
    // locking the mutex twice.
    if (g_PreparedHook) g_PreparedHook(index, value);
}

// The state decides first: an unloading group reads 0 although its counter still holds the last
// load's value. A loading group can already read 100 before AudioGroup_Update turns it into a
// loaded one.
int32_t AudioGroup::Progress()
{
    if (state == GROUP_LOADED) return 100;
    if (state != GROUP_LOADING || !loader) return 0;
    std::lock_guard<std::mutex> guard(loader->lock);
    return progress;
}

void AudioGroup::Free()
{
    loader.reset();
    sounds.clear();
    fileData.clear();
    fileData.shrink_to_fit();
    name.clear();
    hasName = false;
}

bool AudioGroup_Load(const AudioChunk& c)
{
    Console_Output("AudioGroup_Load()\n");
    // Comparing with fileSize - offset avoids the overflow that offset + size could have. It also
    // proves that the file has at least 4 bytes, which the subtraction in the loop below relies
    // on.
    if (c.size < 4 || c.offset > c.fileSize || c.size > c.fileSize - c.offset) return true;
    const uint8_t* body = c.file + c.offset;
    uint32_t count = Word(body);
    // An empty list returns before AudioGroup_DestroyAll, so an existing table stays as it is.
    if (count == 0) return true;
    // Cuts the count to the offsets the chunk has room for: a size of 12 leaves 8 bytes after the
    // count word, so at most 2 groups.
    if (count > (c.size - 4) / 4) count = uint32_t((c.size - 4) / 4);
    AudioGroup_DestroyAll();
    g_Audio.groups.resize(count);
    for (uint32_t g = 0; g < count; ++g) {
        auto group = std::make_unique<AudioGroup>();
        group->index = int32_t(g);
        // Two steps lead to the name: the chunk holds the file offset of a record, and the
        // record's first word is the file offset of the text.
        uint32_t at = Word(body + 4 + 4 * size_t(g));
        if (at != 0 && at <= c.fileSize - 4) {
            uint32_t text = Word(c.file + at);
            // The text must have its terminator inside the file, since SetName reads up to it.
            // Otherwise the group is still made, but nameless.
            if (text != 0 && text < c.fileSize && memchr(c.file + text, 0, c.fileSize - text))
                group->SetName(reinterpret_cast<const char*>(c.file + text));
        }
        g_Audio.groups[g] = std::move(group);
    }
    g_Audio.haveGroups = true;
    return true;
}

bool AudioGroup_HasGroups() { return !g_Audio.groups.empty(); }

// Two passes: the first counts, so that each list can be reserved in one go before the second
// fills it. Empty sound slots and sounds whose group is not in the table are passed over in both.
void AudioGroup_CountSounds()
{
    for (auto& group : g_Audio.groups) {
        group->soundCount = 0;
        group->listed = 0;
        group->sounds.clear();
    }
    for (auto& sound : g_Audio.sounds)
        if (AudioGroup* group = sound ? GroupAt(sound->audioGroup) : nullptr) ++group->soundCount;
    for (auto& group : g_Audio.groups) group->sounds.reserve(size_t(group->soundCount));
    for (auto& sound : g_Audio.sounds) {
        AudioGroup* group = sound ? GroupAt(sound->audioGroup) : nullptr;
        if (!group) continue;
        // A borrowed pointer: g_Audio.sounds owns the record, so this list is usable only as long
        // as that table keeps it.
        group->sounds.push_back(sound.get());
        ++group->listed;
    }
}

bool AudioGroup_AttachFile(int32_t group, const uint8_t* file, size_t size)
{
    // The tag is at bytes 8 to 11, its length at 12 to 15 and the entries start at 16, hence the
    // minimum size.
    if (size < 16 || memcmp(file + 8, "AUDO", 4) != 0 || Word(file + 12) == 0) return false;
    AudioChunk list{file, size, 16, Word(file + 12)};
    // With a 100-byte image and a stated length of 200, the list becomes 84 bytes.
    if (list.size > size - 16) list.size = size - 16; // a length past the end reads what the file holds
    return Audio_WAVs(list, file, size, group);
}

bool AudioGroup_LoadFile(int32_t group)
{
    // Group 0 is refused here and reported as loaded by the queries below; it has no group file of
    // its own to load.
    AudioGroup* g = group > 0 ? GroupAt(group) : nullptr;
    if (!g || g->soundCount == 0 || g->state != GROUP_UNLOADED) return false;
    char fileName[32];
    snprintf(fileName, sizeof fileName, "audiogroup%d.dat", group);
    std::vector<uint8_t> bytes;
    if (!LoadSave_ReadBundleBytes(fileName, &bytes)) {
        Console_Output("Failed to load %s\n", fileName);
        return false;
    }
    // The group must own the bytes before they are attached, because the sounds keep pointers into
    // them until the unload.
    g->fileData = std::move(bytes);
    if (!AudioGroup_AttachFile(group, g->fileData.data(), g->fileData.size())) {
        Console_Output("Format error loading %s\n", fileName);
        g->fileData.clear();
        return false;
    }
    g->SetState(GROUP_LOADING);
    // Both counters are reset before the thread starts counting. The lock is not needed, as an
    // unloaded group has no loader running.
    g->prepared = 0;
    g->progress = 0;
    g->StartLoader();
    return true;
}

int32_t AudioGroup_GetProgress(int32_t group)
{
    if (group == 0) return 100;
    AudioGroup* g = GroupAt(group);
    return g ? g->Progress() : 0;
}

bool AudioGroup_IsLoaded(int32_t group)
{
    if (group == 0) return true;
    AudioGroup* g = GroupAt(group);
    return g && g->state == GROUP_LOADED;
}

// Only begins the unload: voices are told to stop here, and AudioGroup_Update releases the memory
// once none is active. A group that is still loading is refused.
bool AudioGroup_Unload(int32_t group)
{
    AudioGroup* g = group > 0 ? GroupAt(group) : nullptr;
    if (!g || g->state != GROUP_LOADED) return false;
    g->SetState(GROUP_UNLOADING);
    Audio_GroupStopAll(group);
    return true;
}

const char* AudioGroup_GetName(int32_t group)
{
    AudioGroup* g = GroupAt(group);
    if (!g) return "<undefined>";
    return g->hasName ? g->name.c_str() : nullptr;
}

bool Audio_GroupIsIdle(int32_t group)
{
    for (auto& v : g_Audio.voices) {
        // An inactive voice counts as having no sound, so it does not hold up an unload.
        const AudioSoundAsset* sound = v->active ? Audio_GetSound(v->soundId) : nullptr;
        if (sound && sound->audioGroup == group) return false;
    }
    return true;
}

void Audio_PrepareGroup(int32_t group)
{
    // May be null when the table lacks the group; its sounds are then prepared without progress
    // being counted.
    AudioGroup* g = GroupAt(group);
    for (auto& sound : g_Audio.sounds) {
        if (!sound || sound->audioGroup != group) continue;
        Audio_PrepareSound(sound.get(), group);
        if (g) g->SoundPrepared();
    }
}

void AudioGroup_Update()
{
    for (size_t i = 1; i < g_Audio.groups.size(); ++i) {
        AudioGroup* g = g_Audio.groups[i].get();
        if (g->state == GROUP_UNLOADING && Audio_GroupIsIdle(g->index)) {
            for (AudioSoundAsset* sound : g->sounds) {
                sound->ReleaseBuffer();
                // The pointers are cleared before fileData goes, since they point into it.
                sound->data = nullptr;
                sound->dataSize = 0;
                sound->compressedData = nullptr;
                sound->compressedSize = 0;
            }
            g->fileData.clear();
            // clear() alone keeps the capacity; this asks for the memory itself to be given back.
            g->fileData.shrink_to_fit();
            g->SetState(GROUP_UNLOADED);
        } else if (g->state == GROUP_LOADING && g->loader && !g->loader->running) {
            g->loader->thread.join();
            g->SetState(GROUP_LOADED);
            const char* none = nullptr;
            // Each entry is a key, a number and a text; a numeric entry passes the typed null
            // pointer as its text.
            Async_PostEvent(DS_CreateMapFromList(2, "type", 0.0, "audiogroup_load", "group_id", double(g->index), none),
                            kSaveLoadSubtype);
        }
    }
}

void AudioGroup_DestroyAll() { g_Audio.groups.clear(); }

void AudioGroup_SetPreparedTestSeam(void (*hook)(int32_t, int32_t)) { g_PreparedHook = hook; }
