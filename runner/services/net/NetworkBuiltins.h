// The networking built-ins (network_*), registered as the networking family.
#pragma once

void InitNetworkingFunctions();
