// The call records of a run: when the run ends they are kept for the next runs.
#include "runner/vm/VMFrame.h"

#include <utility>

namespace {

constexpr size_t kSpareCallStacks = 8;
std::vector<VMCallStack::Records> g_SpareCallStacks; // kept: a cache of ended runs' call records

} // namespace

VMCallStack::VMCallStack()
{
    if (g_SpareCallStacks.empty()) return;
    records_ = std::move(g_SpareCallStacks.back());
    g_SpareCallStacks.pop_back();
}

VMCallStack::~VMCallStack()
{
    // A run that an error ended with calls open has left them (VM_ExecCode pops them all).
    if (depth_ == 0 && !records_.empty() && g_SpareCallStacks.size() < kSpareCallStacks)
        g_SpareCallStacks.push_back(std::move(records_));
}
