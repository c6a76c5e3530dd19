// The model file reader on arbitrary text: the count, short and damaged lines, missing line ends.
#include "runner/graphics/model/Model3D.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A model of each input's own, destroyed after it, as a game's would be: one kept for the process's life
    // outlives the models' table at exit and is reported as a leak.
    int model = Model_Create();
    Model3D_FromText(model, reinterpret_cast<const char*>(data), size);
    // Writing it out again reads every command that was kept.
    (void)Model3D_ToText(model);
    Model_Destroy(model);
    return 0;
}
