// The 3D family's own built-ins beside the matrices: 3D mode and state, primitives and shapes, models,
// lights and the GPU state, as the 3D family registers them by data format.
#pragma once

// d3d_start .. d3d_draw_floor (the older data format).
void Mode3D_RegisterOlderBuiltins();
// d3d_model_ (the older data format).
void Model_RegisterBuiltins();
// d3d_light_define_ambient .. d3d_set_lighting (the older data format).
void Light_RegisterOlderBuiltins();
// draw_light_define_ambient .. draw_get_lighting (the newer data format): the same functions and the getters.
void Light_RegisterNewerBuiltins();
// gpu_ (the newer data format), with gpu_get_state and gpu_set_state.
void GpuState_RegisterBuiltins();
void GpuStateMap_RegisterBuiltins();
