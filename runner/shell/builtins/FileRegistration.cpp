// InitFileFunctions: the file, directory, INI, JSON, CSV and zip built-ins in their registration order.
#include "runner/shell/builtins/FileRegistration.h"

#include "runner/services/http/HttpBuiltins.h"
#include "runner/formats/FormatsState.h"

namespace {
// Ties script names to the functions behind them and brings the whole file family up in one call:
// the formats state is reset, then this table, the HTTP built-ins and the zip table are registered
// in that order. The first number in a row is the argument count. After the open calls, the file_*
// text functions take one argument fewer than their file_text_* twins: file_write_string has 1,
// file_text_write_string has 2. The rows from execute_program to parameter_string are declared in
// this folder's own header, since they concern the process and not files.
const BuiltinRegistration kFileBuiltins[] = {
    {"file_bin_open", F_FileBinOpen, 2, 0},
    {"file_bin_rewrite", F_FileBinRewrite, 1, 0},
    {"file_bin_close", F_FileBinClose, 1, 0},
    {"file_bin_seek", F_FileBinSeek, 2, 0},
    {"file_bin_size", F_FileBinSize, 1, 0},
    {"file_bin_position", F_FileBinPosition, 1, 0},
    {"file_bin_read_byte", F_FileBinReadByte, 1, 0},
    {"file_bin_write_byte", F_FileBinWriteByte, 2, 0},

    {"file_text_open_read", F_FileTextOpenRead, 1, 0},
    {"file_text_open_write", F_FileTextOpenWrite, 1, 0},
    {"file_text_open_append", F_FileTextOpenAppend, 1, 0},
    {"file_text_open_from_string", F_FileTextOpenFromString, 1, 0},
    {"file_text_close", F_FileTextClose, 1, 0},
    {"file_text_eof", F_FileTextEof, 1, 0},
    {"file_text_eoln", F_FileTextEoln, 1, 0},
    {"file_text_read_string", F_FileTextReadString, 1, 0},
    {"file_text_readln", F_FileTextReadln, 1, 0},
    {"file_text_read_real", F_FileTextReadReal, 1, 0},
    {"file_text_write_string", F_FileTextWriteString, 2, 0},
    {"file_text_write_real", F_FileTextWriteReal, 2, 0},
    {"file_text_writeln", F_FileTextWriteln, 1, 0},

    {"file_open_read", F_FileOpenRead, 1, 0},
    {"file_open_write", F_FileOpenWrite, 1, 0},
    {"file_open_append", F_FileOpenAppend, 1, 0},
    {"file_close", F_FileClose, 0, 0},
    {"file_eof", F_FileEof, 0, 0},
    {"file_read_string", F_FileReadString, 0, 0},
    {"file_readln", F_FileReadln, 0, 0},
    {"file_read_real", F_FileReadReal, 0, 0},
    {"file_write_string", F_FileWriteString, 1, 0},
    {"file_write_real", F_FileWriteReal, 1, 0},
    {"file_writeln", F_FileWriteln, 0, 0},

    {"file_exists", F_FileExists, 1, 0},
    {"file_delete", F_FileDelete, 1, 0},
    {"file_rename", F_FileRename, 2, 0},
    {"file_copy", F_FileCopy, 2, 0},
    {"directory_exists", F_DirectoryExists, 1, 0},
    {"directory_create", F_DirectoryCreate, 1, 0},
    {"directory_destroy", F_DirectoryDestroy, 1, 0},
    {"file_attributes", F_FileAttributes, 2, 0},
    {"file_find_first", F_FileFindFirst, 2, 0},
    {"file_find_next", F_FileFindNext, 0, 0},
    {"file_find_close", F_FileFindClose, 0, 0},

    {"filename_name", F_FilenameName, 1, 0},
    {"filename_path", F_FilenamePath, 1, 0},
    {"filename_dir", F_FilenameDir, 1, 0},
    {"filename_drive", F_FilenameDrive, 1, 0},
    {"filename_ext", F_FilenameExt, 1, 0},
    {"filename_change_ext", F_FilenameChangeExt, 2, 0},

    {"execute_program", F_ExecuteProgram, 3, 0},
    {"execute_shell", F_ExecuteShell, 2, 0},
    {"environment_get_variable", F_EnvironmentGetVariable, 1, 0},
    {"parameter_count", F_ParameterCount, 0, 0},
    {"parameter_string", F_ParameterString, 1, 0},

    {"ini_open", F_IniOpen, 1, 0},
    {"ini_open_from_string", F_IniOpenFromString, 1, 0},
    {"ini_close", F_IniClose, 0, 0},
    {"ini_read_string", F_IniReadString, 3, 0},
    {"ini_read_real", F_IniReadReal, 3, 0},
    {"ini_write_string", F_IniWriteString, 3, 0},
    {"ini_write_real", F_IniWriteReal, 3, 0},
    {"ini_key_exists", F_IniKeyExists, 2, 0},
    {"ini_section_exists", F_IniSectionExists, 1, 0},
    {"ini_key_delete", F_IniKeyDelete, 2, 0},
    {"ini_section_delete", F_IniSectionDelete, 1, 0},

    {"json_encode", F_JsonEncode, 1, 0},
    {"json_decode", F_JsonDecode, 1, 0},
    {"load_csv", F_LoadCsv, 1, 0},
};
// http_get, http_post_string, http_get_file and http_request come between the two tables.
const BuiltinRegistration kZipBuiltins[] = {
    {"zip_unzip", F_ZipUnzip, 2, 0},
};
}

// More than a registrar: each call also empties the file tables, so it belongs in start-up and not
// in the middle of a running game.
void InitFileFunctions()
{
    // Comes before the registrations, so that the family's names are added over tables that are
    // already empty.
    Formats_Reset();
    // The table has no closing row and no count is passed, so the call needs the array itself and
    // not a pointer to it. A new row is picked up without any other change.
    Code_Function_AddTable(kFileBuiltins);
    // Has to stay between the two tables to keep the family's order.
    HttpBuiltins_Register();
    // A table of its own for one row: inside kFileBuiltins, zip_unzip would be registered ahead of
    // the HTTP names.
    Code_Function_AddTable(kZipBuiltins);
}
