// The extension layer's one state: the package table and the two id tables.
#pragma once
#include <memory>
#include <vector>

#include "runner/services/extensions/ExtensionPackages.h"

constexpr int32_t kExtensionRouteDll = 0, kExtensionRouteIdPath = 2;

struct ExtensionState {
    std::vector<std::unique_ptr<CExtensionPackage>> packages;
    int32_t highestId = 0;
    std::vector<int32_t> dllIndex; // per id: the DLL table's index, -1 for none
    std::vector<int32_t> route;    // per id: kExtensionRouteDll or kExtensionRouteIdPath
};
