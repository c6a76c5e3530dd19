// Socket-layer support: resolution, the error lines of the last failure, non-blocking mode.
#include "runner/services/net/NetSupport.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>

#include "runner/services/ServicesState.h"
#include "runner/core/Console.h"


namespace {
// Turns host names into IPv4 addresses and reports why the last socket call failed. A failure has
// two sources: errno, or the lookupFailed flag in the shared g_Services.net, because getaddrinfo
// returns codes of its own. The flag outranks errno until Winsock_ErrorText prints its line and
// clears it, so a caller that wants the number too must ask Winsock_LastError first.
constexpr char kBroadcast[] = "255.255.255.255";

struct ErrorLine {
    int code;
    const char* text;
};
const ErrorLine kErrorLines[] = {
    {EINTR, "Error (WSAEINTR): interrupted system call\n"},
    {EBADF, "Error (WSAEBADF): bad file number\n"},
    {EACCES, "Error (WSAEACCES): permission denied\n"},
    {EFAULT, "Error (WSAEFAULT): bad address\n"},
    {EINVAL, "Error (WSAEINVAL): invalid argument\n"},
    {EMFILE, "Error (WSAEMFILE): too many open files\n"},
    {EWOULDBLOCK, "Error (WSAEWOULDBLOCK): operation would block\n"},
    {EINPROGRESS, "Error (WSAEINPROGRESS): operation now in progress\n"},
    {EALREADY, "Error (WSAEALREADY): operation already in progress\n"},
    {ENOTSOCK, "Error (WSAENOTSOCK): socket operation on non-socket\n"},
    {EDESTADDRREQ, "Error (WSAEDESTADDRREQ): destination address required\n"},
    {EMSGSIZE, "Error (WSAEDESTADDRREQ): message too long\n"},
    {EPROTOTYPE, "Error (WSAEPROTOTYPE): protocol wrong type for socket\n"},
    {ENOPROTOOPT, "Error (WSAEPROTOTYPE): bad protocol option / protocol not available\n"},
    {EPROTONOSUPPORT, "Error (WSAEPROTONOSUPPORT): protocol not suppported\n"},
    {EOPNOTSUPP, "Error (WSAEOPNOTSUPP): operation not supported on socket\n"},
    {ETIMEDOUT, "Error (WSAETIMEDOUT): Connection timed out.\n"},
    {ECONNREFUSED, "Error (WSAECONNREFUSED): Connection refused.\n"},
};
} // namespace

void Winsock_Start() {}

void Winsock_SetLookupFailed() { g_Services.net.lookupFailed = true; }

int Winsock_LastError() { return g_Services.net.lookupFailed ? -1 : errno; }

void Winsock_ErrorText()
{
    if (g_Services.net.lookupFailed) {
        g_Services.net.lookupFailed = false;
        Console_Output("Error (WSASERVICE_NOT_FOUND): (Winsock2)\n");
        return;
    }
    // errno is copied before any other call can overwrite it.
    int code = errno;
    for (const ErrorLine& line : kErrorLines)
        if (line.code == code) {
            Console_Output("%s", line.text);
            return;
        }
}

bool Winsock_Resolve(const char* name, sockaddr_in* out)
{
    if (!name) return false;
    // Zeroing leaves sin_port at 0; a caller that needs a port has to fill it in.
    std::memset(out, 0, sizeof *out);
    out->sin_family = AF_INET;
    if (std::strcmp(name, "localhost") == 0) name = "127.0.0.1";
    if (inet_pton(AF_INET, name, &out->sin_addr) == 1) return true;
    addrinfo hints{};
    // Restricting the lookup to IPv4 is what makes the sockaddr_in cast below valid.
    hints.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) {
        Winsock_SetLookupFailed();
        return false;
    }
    g_Services.net.lookupFailed = false;
    // The address is copied out before freeaddrinfo releases the list it sits in.
    out->sin_addr = reinterpret_cast<sockaddr_in*>(found->ai_addr)->sin_addr;
    freeaddrinfo(found);
    return true;
}

std::string Winsock_ResolveToText(const char* name)
{
    sockaddr_in address;
    if (!Winsock_Resolve(name, &address)) return "";
    char text[16];
    Net_AddressText(address, text);
    return text;
}

void Net_AddressText(const sockaddr_in& address, char out[16])
{
    const uint8_t* b = reinterpret_cast<const uint8_t*>(&address.sin_addr.s_addr);
    std::snprintf(out, 16, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
}

const char* Net_BroadcastAddress() { return kBroadcast; }

bool Net_SetNonBlocking(int handle, bool on)
{
    // F_SETFL replaces the status flags, so the current ones are read first and only O_NONBLOCK is
    // changed.
    int flags = fcntl(handle, F_GETFL, 0);
    if (flags < 0) return false;
    flags = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    return fcntl(handle, F_SETFL, flags) == 0;
}
