// The remote-debugger protocol: each packet from the debugger is one command, most answered by one reply.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "runner/core/ByteWriter.h"

class qzSocket;
struct ScriptValue;

constexpr uint32_t kDebugPacketMagic = 0xBE11C0DE;

enum DebugCommand : int32_t {
    DEBUG_CMD_UPDATE = 1,
    DEBUG_CMD_STRUCTURE = 2,
    DEBUG_CMD_PAUSE = 3,
    DEBUG_CMD_RESUME = 4,
    DEBUG_CMD_STEP = 6,
    DEBUG_CMD_INSTANCES = 7,
    DEBUG_CMD_OBJECTS = 8,
    DEBUG_CMD_BREAKPOINTS = 9,
    DEBUG_CMD_WATCHES = 10,
    DEBUG_CMD_BREAK_STATE = 11,
    DEBUG_CMD_ARRAYS = 12,
    DEBUG_CMD_DATA_STRUCTURES = 13,
    DEBUG_CMD_RESTART = 14,
    DEBUG_CMD_STATUS = 15,
    DEBUG_CMD_BUFFERS = 16,
    DEBUG_CMD_SET_DS_VALUE = 17,
    DEBUG_CMD_IMAGES = 18,
    DEBUG_CMD_BATCH = 19,
};

// One packet of a debugger client (its header included). The reply, when there is one, goes to the client
// (null: it is only built, as the fuzz target does).
void ProcessDebugPacket(qzSocket* client, ByteWriter& reply, const uint8_t* packet, int size);
// The reply of the last command (tests read it after ProcessDebugPacket with no client).
void Debug_SendStatus(qzSocket* client, ByteWriter& reply);

// A watch after linking: its bytecode with the names patched in, and its string table.
struct DebugWatch {
    uint32_t id = 0;
    std::string name;
    std::vector<uint8_t> code;
    std::vector<std::string> strings;
    bool linked = false;
};
// Runs a linked watch; "Unable to evaluate" when it cannot be run or raised an error. True on success.
bool Debug_EvaluateWatch(const DebugWatch& watch, ScriptValue* out);

// Command 2 (DebugStructure.cpp).
void Debug_SendGameStructure(qzSocket* client, ByteWriter& reply);
