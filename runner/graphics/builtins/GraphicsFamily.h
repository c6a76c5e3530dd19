// The registrars of the graphics family and the 3D family. Each family is a fixed sequence of parts, one per
// group of built-ins. The parts kept outside the graphics library are registered by the shell, which runs
// the family in part order and calls their owners directly (this library's slot for them is empty).
#pragma once

enum GraphicsFamilyPart : int {
    GraphicsPart_DisplayWindow,   // display_*, window_*
    GraphicsPart_DrawState,       // colours, alpha, blending, clears, pixels
    GraphicsPart_Shapes,          // points .. user primitives
    GraphicsPart_SpritesText,     // sprites, backgrounds, text
    GraphicsPart_Surfaces,        // surfaces and the savers
    GraphicsPart_Textures,        // texture_*
    GraphicsPart_Tiles,           // legacy tiles
    GraphicsPart_Skeletons,       // skeleton_*
    GraphicsPart_Count
};

enum Graphics3DPart : int {
    Graphics3DPart_OlderModes,      // older format: d3d_start .. the d3d_ shapes and primitives
    Graphics3DPart_OlderTransforms, // older format: d3d_set_projection .. d3d_transform_vertex
    Graphics3DPart_OlderModelsLights,  // older format: d3d_model_, d3d_light_, the alpha-blend switches
    Graphics3DPart_Matrices,        // always: matrix_get .. frustum_test_sphere, draw_texture_flush, draw_flush
    Graphics3DPart_MatrixStack,     // newer format: matrix_stack_
    Graphics3DPart_NewerGpuLights,  // newer format: gpu_, draw_light_
    Graphics3DPart_Count
};

// One part of the graphics family as this library supplies it (nothing for the parts kept outside it).
void GraphicsFamily_RegisterPart(GraphicsFamilyPart part);
// The parts this library supplies, in part order.
void InitGraphicFunctions();
// The 3D family: the older half with the older data format (g_Core.game.frameClockOn clear), the matrices always,
// the newer half with the newer format.
void Init3DFunctions();
