// The audio library's state record, defined where every type it owns is complete.
#include "runner/audio/AudioState.h"

#include "runner/audio/OggSyncThread.h"
#include "runner/audio/OggThread.h"

AudioState g_Audio; // state: Sound_ResetPass assigns it fresh
