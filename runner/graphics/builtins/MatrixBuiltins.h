// The transform, matrix and frustum built-ins: device matrices, matrix arithmetic on script arrays, the
// matrix stack of the newer data format, the older projection and world-transform built-ins.
#pragma once

// matrix_get .. frustum_test_sphere (registered with either data format).
void Matrix_RegisterBuiltins();
// d3d_set_projection .. d3d_transform_vertex (the older data format).
void Transform_RegisterOlderBuiltins();
// matrix_stack_push .. matrix_stack_is_empty (the newer data format); sets the stack's base to the identity.
void MatrixStack_RegisterBuiltins();
