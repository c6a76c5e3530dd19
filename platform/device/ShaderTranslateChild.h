// A program's two stages translated in a child process. The HLSL front-end crashes or loops on some damaged
// sources; run in a child, such a source fails its shader instead of taking the runner down.
#pragma once
#include "platform/device/ShaderTranslate.h"

#include <cstddef>

// The start of the log of a stage whose child died, ran out of time or sent back a damaged reply.
constexpr const char* kDevCompilerStopped = "The shader compiler stopped on this source";

// Translates the vertex stage (0), then, if it translated, the fragment stage (1), as Device_TranslateHlsl
// would; `ok[i]` tells whether stage i translated. A stage the child never answered fails with
// kDevCompilerStopped and the reason in its log; a fragment stage after a failed vertex stage is left empty.
void Device_TranslateStages(const char* const sources[2], const size_t lengths[2], DevShaderTranslation out[2],
                            bool ok[2]);

// Test seams: how long the parent waits for a child (0 puts back the default), and a hook the child calls
// before it translates each stage.
void Device_SetTranslateTimeoutTestSeam(int milliseconds);
void Device_SetTranslateChildHookTestSeam(void (*hook)(bool vertex, const char* source, size_t length));
