// json_encode and json_decode.
#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/formats/builtins/FileBuiltins.h"
#include "runner/formats/builtins/FileSlots.h"
#include "runner/formats/JsonConvert.h"

// Encoding takes the number of a ds map and returns its JSON text; decoding hands over the raw
// argument and returns a number.
FILE_BUILTIN(F_JsonEncode)
{
    std::string text;
    Json_EncodeDsMap(Arg_GetInt32(args, 0), &text);
    FileResult_String(result, text);
}

FILE_BUILTIN(F_JsonDecode) { Value_SetReal(&result, Json_DecodeValue(&args[0])); }
