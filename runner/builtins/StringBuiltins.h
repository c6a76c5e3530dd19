// String built-ins: lengths, searching, character and byte access, editing, case, filters and formatting.
#pragma once
#include "runner/builtins/BuiltinDefine.h"

VEXA_BUILTIN(F_StringLength);
VEXA_BUILTIN(F_StringByteLength);
VEXA_BUILTIN(F_StringPos);
VEXA_BUILTIN(F_StringCount);
VEXA_BUILTIN(F_StringCopy);
VEXA_BUILTIN(F_StringCharAt);
VEXA_BUILTIN(F_StringOrdAt);
// Positions here count bytes, not characters. Reading clamps to the text's ends, while
// F_StringSetByteAt reports an error and returns the text unchanged.
VEXA_BUILTIN(F_StringByteAt);
VEXA_BUILTIN(F_StringSetByteAt);
VEXA_BUILTIN(F_Ord);

VEXA_BUILTIN(F_StringDelete);
VEXA_BUILTIN(F_StringInsert);
VEXA_BUILTIN(F_StringLower);
VEXA_BUILTIN(F_StringUpper);
VEXA_BUILTIN(F_StringRepeat);
// The three filters test single bytes for ASCII letters and digits, so accented letters are
// dropped.
VEXA_BUILTIN(F_StringLetters);
VEXA_BUILTIN(F_StringDigits);
VEXA_BUILTIN(F_StringLettersDigits);
VEXA_BUILTIN(F_StringReplace);
VEXA_BUILTIN(F_StringReplaceAll);
VEXA_BUILTIN(F_StringFormat);
VEXA_BUILTIN(F_Chr);
VEXA_BUILTIN(F_AnsiChar);
