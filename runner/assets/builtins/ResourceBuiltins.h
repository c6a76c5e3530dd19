// Resource built-ins over the sprite and background tables: existence, names and properties, origin, box
// and masks, and adding, replacing, copying, merging and deleting at run time.
#pragma once

#include <cstdint>

// Registers the sprite and background resource built-ins (once, in the resource step of start-up). A data
// file of the older format (level below 800; 0 when none is read yet) gets the older argument counts and the
// older-only names.
void InitResourceFunctions(int32_t formatLevel = 800);
// The sprites and backgrounds made from the screen or a surface.
void InitCapturedAssetFunctions(bool olderFormat);
// The savers and the older alpha forms.
void InitAssetSaveFunctions(bool olderFormat);
// The texture-residency part (prefetch and flush); InitResourceFunctions registers it after the others.
void InitResidencyFunctions();
