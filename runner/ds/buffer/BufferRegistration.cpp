// The buffer family's registrar: one table of names, functions and argument counts.
#include "runner/ds/buffer/BufferBuiltins.h"

namespace {

// Ties the script names of the buffer functions to the C++ functions behind them. The third column
// is the argument count and equals the number that the function itself checks argc against, so a
// change to one needs the same change in the other. For example, buffer_fill has 5 here, and
// F_BUFFER_Fill returns early below 5 and reads up to args[4].
const BuiltinRegistration kBufferBuiltins[] = {
    {"buffer_create", F_BUFFER_Create, 3, 0},
    {"buffer_delete", F_BUFFER_Delete, 1, 0},
    {"buffer_write", F_BUFFER_Write, 3, 0},
    {"buffer_read", F_BUFFER_Read, 2, 0},
    {"buffer_peek", F_BUFFER_Peek, 3, 0},
    {"buffer_poke", F_BUFFER_Poke, 4, 0},
    {"buffer_seek", F_BUFFER_Seek, 3, 0},
    {"buffer_tell", F_BUFFER_Tell, 1, 0},
    {"buffer_get_size", F_BUFFER_Get_Size, 1, 0},
    {"buffer_resize", F_BUFFER_Resize, 2, 0},
    {"buffer_exists", F_BUFFER_Exists, 1, 0},
    {"buffer_sizeof", F_BUFFER_Sizeof, 1, 0},
    {"buffer_get_address", F_BUFFER_Get_Address, 1, 0},
    {"buffer_save", F_BUFFER_Save, 2, 0},
    {"buffer_save_ext", F_BUFFER_Save_Ext, 4, 0},
    {"buffer_load", F_BUFFER_Load, 1, 0},
    {"buffer_load_ext", F_BUFFER_Load_Ext, 3, 0},
    {"buffer_load_partial", F_BUFFER_Load_Partial, 5, 0},
    {"buffer_copy", F_BUFFER_Copy, 5, 0},
    {"buffer_fill", F_BUFFER_Fill, 5, 0},
    {"buffer_md5", F_BUFFER_MD5, 3, 0},
    {"buffer_sha1", F_BUFFER_SHA1, 3, 0},
    {"buffer_base64_encode", F_BUFFER_Base64_Encode, 3, 0},
    {"buffer_base64_decode", F_BUFFER_Base64_Decode, 1, 0},
    {"buffer_base64_decode_ext", F_BUFFER_Base64_Decode_Ext, 3, 0},
    // The surface, vertex-buffer and asynchronous built-ins are registered with their subsystems, right after.
};

} // namespace

// The table is a constant with static lifetime, so it stays valid after this call.
void Buffer_RegisterBuiltins() { Code_Function_AddTable(kBufferBuiltins); }
