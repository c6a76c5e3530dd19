// Resource built-ins over the object table: names, fields and flags, the parent chain, adding and deleting.
#pragma once

// Registers them; object_get_depth and object_set_depth exist only in the older data format.
void InitObjectResourceFunctions(bool frameClockOn);
