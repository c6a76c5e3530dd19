// End of the run, before the shut-down: the input, the sound hardware and the profiler's report. The
// shut-down's own steps are rows of the library table (LibraryTable.cpp).
#include "runner/shell/Shutdown.h"

#include "runner/audio/SoundHardware.h"
#include "runner/core/profiler/Profiler.h"
#include "runner/input/Input.h"

namespace {
// End of the run. A step with an empty body waits for its subsystem, which fills it.
void Finish_Input() { IO_End(); } // game pads, the recording or playback file, the virtual buttons
void Finish_SoundHardware() { Sound_StopHardware(); } // the audio engine, its threads, the device
void Finish_ProfilerReport() // the "-profiledump" report
{
    if (g_Process.profiler.started && g_Process.profiler.reportMode) Profiler_WriteReport();
}

void (*const kFinishSteps[])() = {Finish_Input, Finish_SoundHardware, Finish_ProfilerReport};
}

void Runner_Finish()
{
    for (void (*step)() : kFinishSteps) step();
}
