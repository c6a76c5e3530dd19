// The particle family of built-ins: types, systems, particles, emitters and effects.
#pragma once

// Registers the family's 61 names on 51 functions.
void InitParticleFunctions();
