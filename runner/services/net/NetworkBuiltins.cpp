// The network_* built-ins: creating sockets and servers, connecting, sending, resolving and settings.
#include "runner/services/net/NetworkBuiltins.h"

#include <string>

#include "runner/core/ArgFetch.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/ScriptValue.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/services/ServicesState.h"
#include "runner/services/net/NetServer.h"
#include "runner/services/net/NetSocket.h"
#include "runner/services/net/NetSupport.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/net/ReliableUdp.h"

// Lets game scripts drive sockets and servers through small integer ids. A built-in checks its
// argument count, turns an id into an object through g_Services.network and writes its answer into
// result, often a failure value first so that an early return leaves it there. MakeSocket and
// MakeServer reserve an id before building the object and then store the object under it. The send
// functions share SendSource, which refuses a size the buffer cannot cover. Nothing is received
// here; Network_Poll does that.
#define NET_BUILTIN(name) void name(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)

namespace {
void Fail(const char* text) { Error_ReportRuntime(text, false); }

// Reserves an id, then builds the socket and puts it in the table, which owns it from then on.
// Returns the id, or -1 when the table is full.
int32_t MakeSocket(int32_t kind)
{
    Winsock_Start();
    if (kind == NET_BLUETOOTH) Fail("Error: Bluetooth not yet implemented");
    int32_t id = Network_AllocSocketId();
    if (id < 0) {
        Fail("Cannot allocate any more sockets");
        return -1;
    }
    auto* socket = new qzSocket(kind);
    socket->socketId = id;
    // Network_Poll passes over a socket whose receive block is empty, so without this call it
    // would read nothing from it.
    socket->AllocReceiveBlock(64 * 1024);
    // UDP needs no connect step, so a send may be the very next call and the handle is made now.
    if (kind == NET_UDP) socket->CreateHandle();
    g_Services.network.entries[id].socket = socket;
    return id;
}

int32_t MakeServer(int32_t kind, int port, int32_t limit, bool raw)
{
    Winsock_Start();
    // Limits from 1 to 1014 pass. Both checks run before an id is reserved, so a refusal has
    // nothing to undo.
    if (limit >= 1015) {
        Fail("Maximum number of clients for server must be less than 1014 on this platform");
        return -1;
    }
    if (limit < 1) {
        Fail("Maximum number of clients for server cannot be less than 1");
        return -1;
    }
    if (kind == NET_BLUETOOTH) Fail("Error: Bluetooth not yet implemented");
    int32_t id = Network_AllocSocketId();
    if (id < 0) {
        Fail("Cannot allocate anymore sockets");
        return -1;
    }
    auto* server = new qzServer(raw);
    if (server->Open(kind, port, limit, false) != 0) {
        delete server;
        // The id was only reserved and the server is not in the table yet, so the entry is cleared
        // by hand; otherwise the id would stay in use with nothing behind it.
        g_Services.network.entries[id] = SocketEntry{};
        return -1;
    }
    // The server learns its id before the table, and with it the poll, can reach it.
    server->SetId(id);
    g_Services.network.entries[id].server = server;
    return id;
}

// The bytes a send may use: the buffer's, and no more than it holds.
bool SendSource(int32_t bufferIndex, int size, const uint8_t** data)
{
    IBuffer* buffer = Buffer_Get(bufferIndex);
    // A negative size must stop here because F_NETWORK_Send_Raw later converts it to size_t. With
    // a 64-byte buffer, 64 passes and 65 is refused; *data is set only on success.
    if (!buffer || size < 0 || size > buffer->size) return false;
    *data = buffer->GetData();
    return true;
}

double SendUdp(ScriptValue* args, bool framed)
{
    int32_t id = Arg_GetInt32(args, 0);
    const char* address = Arg_GetString(args, 1);
    int port = Arg_GetInt32(args, 2);
    int size = Arg_GetInt32(args, 4);
    qzSocket* socket = Network_SocketOf(id);
    const uint8_t* data;
    // SendSource comes last, so data is filled whenever this test lets the call through.
    if (!socket || !address || !SendSource(Arg_GetInt32(args, 3), size, &data)) return -1;
    const SocketEntry& entry = g_Services.network.entries[id];
    // MakeServer leaves entry.socket null, so a server id sends through its listener and does not
    // take the reliable path. The id needs no range check here since a socket was found for it.
    if (framed && entry.socket && entry.socket->reliable) return ReliableUdp_Send(id, address, port, data, size);
    return socket->SendTo(address, port, data, size, framed);
}
} // namespace

NET_BUILTIN(F_NETWORK_Create_Socket)
{
    Value_SetReal(&result, argc >= 1 ? MakeSocket(Arg_GetInt32(args, 0)) : -1);
}

NET_BUILTIN(F_NETWORK_Create_Socket_Ext)
{
    Value_SetReal(&result, -1);
    if (argc < 2) return;
    int32_t id = MakeSocket(Arg_GetInt32(args, 0));
    if (id < 0) return;
    qzSocket* socket = g_Services.network.entries[id].socket;
    if (socket->CreateHandle() < 0 || socket->Bind(Arg_GetInt32(args, 1)) != 0) {
        // Gives back the id and the socket together, since the script receives -1 and could not
        // destroy them itself.
        Network_Destroy(id);
        return;
    }
    Value_SetReal(&result, id);
}

NET_BUILTIN(F_NETWORK_Create_Server)
{
    Value_SetReal(&result, argc >= 3 ? MakeServer(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), false) : -1);
}

NET_BUILTIN(F_NETWORK_Create_Server_Raw)
{
    Value_SetReal(&result, argc >= 3 ? MakeServer(Arg_GetInt32(args, 0), Arg_GetInt32(args, 1), Arg_GetInt32(args, 2), true) : -1);
}

NET_BUILTIN(F_NETWORK_Connect)
{
    Value_SetReal(&result, 0);
    Winsock_Start();
    if (argc != 3) return Fail("Illegal argument count");
    if (args[0].kind == VALUE_STRING || args[1].kind != VALUE_STRING || args[2].kind == VALUE_STRING)
        return Fail("Illegal argument type");
    int32_t id = Arg_GetInt32(args, 0);
    // The entry's own socket is used rather than Network_SocketOf, so a server id is refused
    // instead of connecting its listener. Freed entries hold null, which covers unused ids.
    if (id < 0 || id >= kNetMaxSockets || !g_Services.network.entries[id].socket) return Fail("Illegal socket index");
    Value_SetReal(&result, g_Services.network.entries[id].socket->Connect(Arg_GetString(args, 1), Arg_GetInt32(args, 2)));
}

NET_BUILTIN(F_NETWORK_Connect_Raw)
{
    Value_SetReal(&result, 0);
    Winsock_Start();
    int32_t id = argc >= 1 ? Arg_GetInt32(args, 0) : -1;
    if (argc < 3 || id < 0 || id >= kNetMaxSockets || !g_Services.network.entries[id].socket) return Fail("Illegal socket index");
    Value_SetReal(&result, g_Services.network.entries[id].socket->ConnectWithTimeout(Arg_GetString(args, 1), Arg_GetInt32(args, 2)));
}

NET_BUILTIN(F_NETWORK_Send_Packet)
{
    Value_SetReal(&result, -1);
    if (argc < 3) return;
    qzSocket* socket = Network_SocketOf(Arg_GetInt32(args, 0));
    const uint8_t* data;
    int size = Arg_GetInt32(args, 2);
    if (socket && SendSource(Arg_GetInt32(args, 1), size, &data)) Value_SetReal(&result, socket->SendPacket(data, size));
}

NET_BUILTIN(F_NETWORK_Send_Raw)
{
    Value_SetReal(&result, -1);
    if (argc < 3) return;
    qzSocket* socket = Network_SocketOf(Arg_GetInt32(args, 0));
    const uint8_t* data;
    int size = Arg_GetInt32(args, 2);
    if (socket && SendSource(Arg_GetInt32(args, 1), size, &data)) Value_SetReal(&result, double(socket->Send(data, size_t(size))));
}

NET_BUILTIN(F_NETWORK_Send_Broadcast)
{
    Value_SetReal(&result, -1);
    Winsock_Start();
    if (argc < 4) return;
    // Checked ahead of the socket so that a bad buffer id is reported; a bad socket or size just
    // leaves -1.
    if (!Buffer_Get(Arg_GetInt32(args, 2))) return Fail("Illegal Buffer ID");
    qzSocket* socket = Network_SocketOf(Arg_GetInt32(args, 0));
    const uint8_t* data;
    int size = Arg_GetInt32(args, 3);
    if (!socket || !SendSource(Arg_GetInt32(args, 2), size, &data)) return;
    int sent = socket->SendBroadcast(Arg_GetInt32(args, 1), data, size);
    // A count that is not negative is replaced by the size the script asked for; a negative result
    // passes through.
    Value_SetReal(&result, sent < 0 ? sent : size);
}

NET_BUILTIN(F_NETWORK_Send_Udp) { Value_SetReal(&result, argc >= 5 ? SendUdp(args, true) : -1); }

NET_BUILTIN(F_NETWORK_Send_Udp_Raw) { Value_SetReal(&result, argc >= 5 ? SendUdp(args, false) : -1); }

NET_BUILTIN(F_NETWORK_Resolve)
{
    Winsock_Start();
    std::string text = argc >= 1 ? Winsock_ResolveToText(Arg_GetString(args, 0)) : "";
    Value_SetString(&result, text.c_str());
}

NET_BUILTIN(F_NETWORK_Destroy)
{
    Value_SetReal(&result, 0);
    if (argc >= 1) Network_Destroy(Arg_GetInt32(args, 0));
}

NET_BUILTIN(F_NETWORK_Set_Timeout)
{
    Value_SetReal(&result, 0);
    if (argc < 3) return;
    int32_t id = Arg_GetInt32(args, 0);
    if (qzSocket* socket = Network_SocketOf(id))
        Value_SetReal(&result, socket->SetTimeouts(Arg_GetInt32(args, 1), Arg_GetInt32(args, 2)));
}

NET_BUILTIN(F_NETWORK_Set_Config)
{
    Value_SetReal(&result, 0);
    if (argc < 2) return;
    int32_t option = Arg_GetInt32(args, 0);
    switch (option) {
    case 0: g_Services.net.connectTimeoutMs = Arg_GetInt32(args, 1); break;
    case 1: g_Services.net.nonBlocking = Arg_GetBool(args, 1); break;
    // Option 2 turns reliable sending on for one socket and 3 turns it off. An id that is free,
    // out of range or a server's is ignored and the result stays 0.
    case 2:
    case 3: {
        int32_t id = Arg_GetInt32(args, 1);
        if (id >= 0 && id < kNetMaxSockets && g_Services.network.entries[id].inUse && g_Services.network.entries[id].socket)
            g_Services.network.entries[id].socket->reliable = option == 2;
        break;
    }
    default:
        Fail("network_set_config : unknown parameter");
        Value_SetReal(&result, -1);
    }
}

namespace {
// The number after each function equals the argument count its body tests for, so the two have to
// change together.
const BuiltinRegistration kNetworkBuiltins[] = {
    {"network_create_socket", F_NETWORK_Create_Socket, 1, 0},
    {"network_create_socket_ext", F_NETWORK_Create_Socket_Ext, 2, 0},
    {"network_create_server", F_NETWORK_Create_Server, 3, 0},
    {"network_create_server_raw", F_NETWORK_Create_Server_Raw, 3, 0},
    {"network_connect", F_NETWORK_Connect, 3, 0},
    {"network_connect_raw", F_NETWORK_Connect_Raw, 3, 0},
    {"network_send_packet", F_NETWORK_Send_Packet, 3, 0},
    {"network_send_raw", F_NETWORK_Send_Raw, 3, 0},
    {"network_send_broadcast", F_NETWORK_Send_Broadcast, 4, 0},
    {"network_send_udp", F_NETWORK_Send_Udp, 5, 0},
    {"network_send_udp_raw", F_NETWORK_Send_Udp_Raw, 5, 0},
    {"network_resolve", F_NETWORK_Resolve, 1, 0},
    {"network_destroy", F_NETWORK_Destroy, 1, 0},
    {"network_set_timeout", F_NETWORK_Set_Timeout, 3, 0},
    {"network_set_config", F_NETWORK_Set_Config, 2, 0},
};
} // namespace

void InitNetworkingFunctions()
{
    Network_DestroyAll(); // the table starts empty with every registration
    Code_Function_AddTable(kNetworkBuiltins);
}
