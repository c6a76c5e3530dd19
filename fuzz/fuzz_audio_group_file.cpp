// Fuzzes the audio-group file check and the attaching of its entries: every sound left with data must lie
// wholly inside the file, whatever its offsets and lengths say.
#include "runner/audio/AudioGroup.h"
#include "runner/audio/AudioSound.h"
#include "runner/audio/AudioState.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> file(data, data + size);
    g_Audio.haveGroups = true;
    // Six sounds of group 1 on entries 0..4 and one far outside any list, one sound of group 0.
    const int32_t indices[] = {0, 1, 2, 3, 4, 1 << 20, 0};
    for (int32_t i = 0; i < 7; ++i) {
        auto sound = std::make_unique<AudioSoundAsset>();
        sound->audioGroup = i < 6 ? 1 : 0;
        sound->audioIndex = indices[i];
        g_Audio.sounds.push_back(std::move(sound));
    }
    AudioGroup_AttachFile(1, file.data(), file.size());
    const uint8_t* begin = file.data();
    const uint8_t* end = begin + file.size();
    for (auto& sound : g_Audio.sounds) {
        if (!sound->data) continue;
        if (sound->audioGroup != 1 || sound->data < begin || sound->data > end || sound->dataSize > size_t(end - sound->data))
            abort();
    }
    Audio_ResetTables();
    return 0;
}
