// The older sound table: SOND records and their AUDO entries, look-ups, and loading a record's sample.
#include "runner/audio/legacy/LegacySound.h"

#include "runner/audio/AudioState.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runner/audio/AudioSound.h"
#include "runner/audio/ChunkRead.h"
#include "runner/audio/legacy/GameFolders.h"
#include "runner/core/Console.h"


namespace {
// Builds the older sound table from the game file and from files added at run time, and turns its
// records into hardware ids. The order of calls matters: Sound_Init makes the records, Wave_Init
// points them at their audio bytes, and Sound_Prepare then loads those marked for preloading.
// Other records load at their first GetSoundId. Sounds and names are parallel vectors that must
// keep the same length, and a null record marks an empty slot.
constexpr size_t kRecordSize = 36;

float WordFloat(const uint8_t* p)
{
    // Copies the bits instead of converting the number: the word 0x3F800000 becomes 1.0, not
    // 1065353216.
    uint32_t w = Chunk_Word(p);
    float f;
    memcpy(&f, &w, 4);
    return f;
}

// Reads the words from offset 4 to 32 of the 36-byte record; the word at 0 is the name, which
// Sound_Init stores apart. The caller must have checked that all 36 bytes lie inside the file.
void ReadRecord(LegacySoundAsset& s, const AudioChunk& c, const uint8_t* r)
{
    s.Reset();
    s.kind = int32_t(Chunk_Word(r + 4));
    if (const char* type = Chunk_FileText(c, Chunk_Word(r + 8))) s.fileType = type;
    if (const char* file = Chunk_FileText(c, Chunk_Word(r + 12))) s.fileName = file;
    s.effects = int32_t(Chunk_Word(r + 16));
    s.volume = WordFloat(r + 20);
    s.pan = WordFloat(r + 24);
    s.preload = Chunk_Word(r + 28) != 0;
    s.audioIndex = int32_t(Chunk_Word(r + 32));
}
}

void LegacySoundAsset::Reset()
{
    fileType.clear();
    fileName.clear();
    dataStream.clear();
    kind = -1;
    volume = 1.0;
    pan = 0.0;
    effects = 0;
    preload = true;
    hardwareId = -1; // hardware entries are never given back during a run
}

bool LegacySoundAsset::LoadFile(const std::string& file, int32_t newKind, bool newPreload)
{
    // Resetting first means that a refused or missing file leaves kind at -1 and no data, so a
    // later Load does nothing.
    Reset();
    std::string path = Audio_GamePath(file);
    if (!Audio_PathAllowed(path)) {
        Console_Output("sound file %s lies outside the game folder and the save area\n", path.c_str());
        return false;
    }
    std::error_code e;
    if (!std::filesystem::is_regular_file(path, e)) return false;
    std::ifstream in(path, std::ios::binary);
    dataStream.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::filesystem::path p(path);
    fileType = p.extension().string();
    fileName = p.filename().string();
    kind = newKind;
    preload = newPreload;
    if (preload) Load();
    return true;
}

// Picks the source of the sound and asks for a hardware entry, which is a new one at every call.
// With kind -1 no branch applies and the id stays as it was. A sample with neither chunk data nor
// file data returns before an entry is taken.
void LegacySoundAsset::Load()
{
    // This is a prefix test on the type, and kind 0 is excluded, so a kind 0 record is handled as
    // a sample whatever its type says.
    if (kind != 0 && fileType.rfind(".mp3", 0) == 0) {
        hardwareId = Sound_LoadWave(nullptr, 0, kind); // music: nothing goes to OpenAL
    } else if (kind == 3) {
        hardwareId = Sound_LoadWave(nullptr, 0, 3);
    } else if (kind >= 0) {
        if (waveData) hardwareId = Sound_LoadWave(waveData, waveSize, kind);
        else if (!dataStream.empty()) hardwareId = Sound_LoadWave(dataStream.data(), dataStream.size(), kind);
        else return;
    }
    // The volume arrives at the next frame; effects and pan have no back end.
    if (hardwareId >= 0) Sound_SetHardwareVolume(hardwareId, volume, 0);
}

int32_t LegacySoundAsset::GetSoundId()
{
    // Loading happens on demand here, both for records not preloaded and for those released. The
    // result can still be -1 when Load finds no data.
    if (hardwareId == -1) Load();
    return hardwareId;
}

bool Sound_Init(const AudioChunk& c)
{
    Console_Output("Sound_Init()\n");
    if (!Chunk_BodyFits(c)) return false;
    const uint8_t* body = c.file + c.offset;
    uint32_t count = Chunk_Word(body);
    // The body is a count word followed by one offset word per entry: a size of 20 leaves room for
    // (20 - 4) / 4 = 4 entries. Checking before Sound_Clear keeps the old table when the chunk is
    // refused.
    if (count > (c.size - 4) / 4) return false;
    Sound_Clear();
    g_Audio.legacy.sounds.resize(count);
    g_Audio.legacy.names.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t at = Chunk_Word(body + 4 + 4 * size_t(i));
        // The offset is compared with the file size first, so the unsigned subtraction after it
        // cannot wrap.
        if (at == 0 || at > c.fileSize || kRecordSize > c.fileSize - at) continue; // an empty or unreadable slot
        auto s = std::make_unique<LegacySoundAsset>();
        ReadRecord(*s, c, c.file + at);
        const char* name = Chunk_FileText(c, Chunk_Word(c.file + at));
        g_Audio.legacy.names[i] = std::make_unique<std::string>(name ? name : "");
        g_Audio.legacy.sounds[i] = std::move(s);
    }
    return true;
}

// Walks the records that already exist, so it has to follow Sound_Init. Nothing is copied:
// waveData points into the chunk's file image, which must stay in memory as long as the records
// may load.
bool Wave_Init(const AudioChunk& c)
{
    Console_Output("Wave_Init()\n");
    if (!Chunk_BodyFits(c)) return false;
    const uint8_t* body = c.file + c.offset;
    uint32_t count = Chunk_Word(body);
    if (count > (c.size - 4) / 4) return false;
    for (auto& s : g_Audio.legacy.sounds) {
        if (!s) continue;
        s->waveData = nullptr;
        s->waveSize = 0;
        if (s->audioIndex < 0 || uint32_t(s->audioIndex) >= count) continue;
        uint32_t at = Chunk_Word(body + 4 + 4 * size_t(s->audioIndex));
        if (at == 0 || at > c.fileSize || 4 > c.fileSize - at) continue;
        uint32_t length = Chunk_Word(c.file + at);
        // With an entry at 100 in a 120-byte file, 4 bytes go to the length word and at most 16
        // can follow.
        if (length > c.fileSize - at - 4) continue; // an entry that runs past the file is left out
        s->waveData = c.file + at + 4;
        s->waveSize = length;
    }
    return true;
}

void Sound_Prepare()
{
    for (auto& s : g_Audio.legacy.sounds)
        if (s) s->Prepare();
}

// Drops the records and names only; hardware entries and their OpenAL objects stay until
// Sound_FreeHardware.
void Sound_Clear()
{
    g_Audio.legacy.sounds.clear();
    g_Audio.legacy.names.clear();
}

void Sound_FreeAll()
{
    Sound_Clear();
    g_Audio.legacy.sounds.shrink_to_fit();
    g_Audio.legacy.names.shrink_to_fit();
}

LegacySoundAsset* Sound_Get(int32_t index)
{
    if (index < 0 || size_t(index) >= g_Audio.legacy.sounds.size()) return nullptr;
    return g_Audio.legacy.sounds[size_t(index)].get();
}

bool Sound_Exists(int32_t index) { return Sound_Get(index) != nullptr; }

const char* Sound_GetName(int32_t index)
{
    // Sound_Get has checked the range, and that check also holds for the names because both
    // vectors have the same length.
    if (!Sound_Get(index) || !g_Audio.legacy.names[size_t(index)]) return "<undefined>";
    return g_Audio.legacy.names[size_t(index)]->c_str();
}

int32_t Sound_GetCount() { return int32_t(g_Audio.legacy.sounds.size()); }

int32_t Sound_FindIndex(const char* name)
{
    // Empty slots are skipped, and with duplicate names the lowest index wins.
    for (size_t i = 0; i < g_Audio.legacy.sounds.size(); ++i)
        if (g_Audio.legacy.sounds[i] && g_Audio.legacy.names[i] && *g_Audio.legacy.names[i] == name) return int32_t(i);
    return -1;
}

int32_t Sound_FindInEitherTable(const char* name)
{
    int32_t index = Sound_FindIndex(name);
    return index >= 0 ? index : Audio_FindSoundIndex(name);
}

bool Sound_Delete(int32_t index)
{
    if (!Sound_Exists(index)) return false;
    // The slot is emptied but not erased, so the indices of later sounds do not shift.
    g_Audio.legacy.sounds[size_t(index)].reset();
    g_Audio.legacy.names[size_t(index)].reset();
    return true;
}

int32_t Sound_Add(const std::string& file, int32_t kind, bool preload)
{
    auto s = std::make_unique<LegacySoundAsset>();
    bool loaded = s->LoadFile(file, kind, preload);
    g_Audio.legacy.sounds.push_back(std::move(s)); // the slot stays, with its record reset, when the load fails
    // The name is the text as given, folders included, while the record's fileName holds only the
    // last part.
    g_Audio.legacy.names.push_back(std::make_unique<std::string>(file));
    return loaded ? int32_t(g_Audio.legacy.sounds.size() - 1) : -1;
}

bool Sound_Replace(int32_t index, const std::string& file, int32_t kind, bool preload)
{
    if (index < 0 || size_t(index) >= g_Audio.legacy.sounds.size()) return false;
    auto s = std::make_unique<LegacySoundAsset>();
    bool loaded = s->LoadFile(file, kind, preload);
    // The old record is gone even when the load fails; the slot then holds a reset one.
    g_Audio.legacy.sounds[size_t(index)] = std::move(s);
    return loaded;
}
