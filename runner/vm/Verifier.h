// The load-time check of a code buffer: bytecode is outside input, so nothing runs that could step outside
// its code or name what does not exist.
#pragma once
#include <cstdint>
#include <string>

struct VMBuffer;

struct VMVerifyResult {
    bool ok = true;
    int32_t offset = 0; // where the first fault lies
    std::string reason;
};

// Instructions must fit the code; branch and with targets must be instruction starts inside the code (its
// end included); the entry offset must be an instruction start; variable, string and function operands
// must name what is loaded. Pushes of the debugger's strings (type 7) are allowed only in watch code,
// with an index below the watch's string count. Prepares the buffer.
VMVerifyResult VM_VerifyBuffer(VMBuffer& buffer, int32_t entryOffset, int32_t watchStrings = -1);
