// The services library's one pass reset: each area's state assigned fresh, the HTTP workers joined first.
#include "runner/services/ServicesState.h"

#include "runner/services/extensions/ExtensionPackages.h"
#include "runner/services/http/HttpRequests.h"
#include "runner/services/net/NetworkTable.h"
#include "runner/services/platform/PlatformBuiltins.h"
#include "runner/services/steam/SteamState.h"

ServicesState g_Services; // state: Services_Reset, each area's fields by the area's reset

void Services_Reset()
{
    Http_Reset();             // the workers aborted and joined before the request list goes
    Extensions_ResetPass();   // the packages, then every library definition (unloaded)
    Steam_Reset();            // a library still running shut down
    Network_Reset();          // before the buffers and maps its sockets and events use
    PlatformServices_Reset();
}
