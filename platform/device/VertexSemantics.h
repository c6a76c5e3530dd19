// Attribute locations by vertex semantic. Declared vertex layouts and translated shader programs both place
// their inputs here, so a buffer of any declared format can feed any program; the built-in layouts use the
// first three (position 0, colour 1, texture coordinate 2).
#pragma once

// Declaration usages, in the device's own numbering.
enum class DevUsage : int {
    Position = 0, BlendWeight = 1, BlendIndices = 2, Normal = 3, PSize = 4, TexCoord = 5, Tangent = 6,
    Binormal = 7, TessFactor = 8, PositionT = 9, Color = 10, Fog = 11, Depth = 12, Sample = 13
};

enum : int { DevAttrib_Position = 0, DevAttrib_Color0 = 1, DevAttrib_TexCoord0 = 2, DevAttrib_Normal = 3,
             DevAttrib_TexCoord1 = 4,   // texture coordinates 1..7 take 4..10
             DevAttrib_Color1 = 11, DevAttrib_BlendWeight = 12, DevAttrib_BlendIndices = 13,
             DevAttrib_Tangent = 14, DevAttrib_Binormal = 15, DevAttrib_Count = 16 };

// The location of (usage, usage index), or -1 when no location carries it.
constexpr int Device_AttributeLocation(DevUsage usage, int index)
{
    switch (usage) {
    case DevUsage::Position:     return index == 0 ? DevAttrib_Position : -1;
    case DevUsage::PositionT:    return index == 0 ? DevAttrib_Position : -1;
    case DevUsage::Color:        return index == 0 ? DevAttrib_Color0 : index == 1 ? DevAttrib_Color1 : -1;
    case DevUsage::TexCoord:     return index == 0 ? DevAttrib_TexCoord0
                                      : (index >= 1 && index <= 7) ? DevAttrib_TexCoord1 + index - 1 : -1;
    case DevUsage::Normal:       return index == 0 ? DevAttrib_Normal : -1;
    case DevUsage::BlendWeight:  return index == 0 ? DevAttrib_BlendWeight : -1;
    case DevUsage::BlendIndices: return index == 0 ? DevAttrib_BlendIndices : -1;
    case DevUsage::Tangent:      return index == 0 ? DevAttrib_Tangent : -1;
    case DevUsage::Binormal:     return index == 0 ? DevAttrib_Binormal : -1;
    default:                     return -1;
    }
}
