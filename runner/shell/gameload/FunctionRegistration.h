// The registration of the built-in function families, in their fixed order.
#pragma once

// Registers every family, each step logged on the debug console with its label, then "Fini".
void Function_RegisterAll();
