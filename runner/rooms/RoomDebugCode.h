// The debugger's room section: per room its name and creation code, and the placed instances' code.
#pragma once

class ByteWriter;

void Room_WriteDebugCreationCode(ByteWriter& out);
