// The services library's one pass reset: the pass's areas assigned fresh, the HTTP workers joined first.
#include "runner/services/ServicesState.h"

ServicesState g_Services; // state: Services_Reset, the pass's areas; each other field says what puts it back

void Services_Reset()
{
    // The HTTP workers joined before the request list goes, every library definition unloaded, a running
    // Steam shut down, the sockets destroyed before the buffers and maps their events use.
    static_cast<ServicesPass&>(g_Services) = ServicesPass{};
}
