// The skeleton animation built-ins (skeleton_*, draw_skeleton*): the graphics family's skeleton part.
#pragma once

void Skeleton_RegisterBuiltins();
