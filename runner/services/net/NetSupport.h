// Socket-layer support shared by the networking code: start-up, address resolution, error texts and the
// settings every socket reads.
#pragma once
#include <cstdint>
#include <string>

struct sockaddr_in;

// The socket layer's state: the settings changed by network_set_config, the "-networkdebug" dumps, and the
// kind of the last failure. Network_Reset assigns it fresh, so a restarted game's first socket error is
// never named as the last game's failed lookup.
struct NetSettings {
    int32_t connectTimeoutMs = 50000;
    bool nonBlocking = false;
    bool debugDump = false;
    bool lookupFailed = false; // the last failure was a name lookup; else errno names it
};

// Once per process: on this platform there is nothing to start; kept so every first user calls it.
void Winsock_Start();
// "localhost" is 127.0.0.1, a dotted address is used as given, else the first IPv4 address of the name.
bool Winsock_Resolve(const char* name, sockaddr_in* out);
// "%d.%d.%d.%d" of the name, or "" when it cannot be resolved.
std::string Winsock_ResolveToText(const char* name);
// Prints the line of the last socket error (errno, or the last failed lookup), nothing for other codes.
void Winsock_ErrorText();
// The last socket error as a number for "Error (0x%8x)" lines.
int Winsock_LastError();
// Marks the last failure as a failed name lookup.
void Winsock_SetLookupFailed();
const char* Net_BroadcastAddress();
// Dotted text of an IPv4 socket address into out (16 bytes).
void Net_AddressText(const sockaddr_in& address, char out[16]);
// Non-blocking mode on or off; false when the call failed.
bool Net_SetNonBlocking(int handle, bool on);
