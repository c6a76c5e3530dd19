// The camera built-ins (camera_*) and the view port built-ins (view_get_* / view_set_*).
#pragma once

// Registers them in their fixed order.
void InitCameraFunctions();
