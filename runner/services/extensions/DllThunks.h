// The call forms of library exports: one per combination of argument kinds (up to 4 arguments, each a
// real or a string) and result kind, and one per count of 5 to 16 real arguments. On x86-64 the cdecl and
// stdcall forms are one convention; the two names stay so that the decoration still picks the thunk.
#pragma once
#include <cstdint>

struct DllFunction;
struct ScriptValue;

// doubles: 16 prepared reals; pointers: 16 prepared texts (the mixed forms only).
void DLL_CallCdecl(const DllFunction& f, const double* doubles, void* const* pointers, ScriptValue* result);
void DLL_CallStdcall(const DllFunction& f, const double* doubles, void* const* pointers, ScriptValue* result);
void DLL_CallCdeclReals(const DllFunction& f, const double* doubles, ScriptValue* result);
void DLL_CallStdcallReals(const DllFunction& f, const double* doubles, ScriptValue* result);

// The combination code of the mixed forms: 1 for a real result or 2 for a string one, plus 1 x 10^(i+1)
// for a real argument i or 2 x 10^(i+1) for a string one.
int32_t DLL_CombinationCode(const DllFunction& f);
