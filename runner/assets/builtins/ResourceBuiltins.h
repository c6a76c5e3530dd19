// Resource built-ins over the sprite and background tables: existence, names and properties, origin, box
// and masks, and adding, replacing, copying, merging and deleting at run time.
#pragma once

// Registers the sprite and background resource built-ins (once, in the resource step of start-up).
void InitResourceFunctions();
// The texture-residency part (prefetch and flush); InitResourceFunctions registers it after the others.
void InitResidencyFunctions();
