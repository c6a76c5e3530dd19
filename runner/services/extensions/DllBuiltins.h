// The external-function built-ins: external_define and external_define0..8, external_call and
// external_call0..8, external_free. Registered only while DLL calls are allowed.
#pragma once

void DllBuiltins_Register();
