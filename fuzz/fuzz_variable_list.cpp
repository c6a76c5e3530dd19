// Fuzzes the save form of name-keyed variable lists: any bytes must load, skip unknown names or stop without
// a bad read or a leak, and what loaded must save and load again to the same count.
#include "runner/core/SaveStream.h"
#include "runner/instance/VariableNames.h"
#include "runner/scriptobj/VariableList.h"

#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Variable_ResetNames();
    Variable_AddUserName("hp");
    Variable_AddUserName("name");
    std::vector<uint8_t> bytes(data, data + size);
    SaveReader in(bytes.data(), bytes.size());
    CVariableList list;
    if (list.ReadFromBuffer(in)) {
        SaveWriter out;
        list.WriteToBuffer(out);
        SaveReader again(out.Bytes().data(), out.Bytes().size());
        CVariableList copy;
        if (!copy.ReadFromBuffer(again) || copy.count != list.count) __builtin_trap();
    }
    return 0;
}
