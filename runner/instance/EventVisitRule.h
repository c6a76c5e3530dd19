// Whether an event pass visits an instance: live, active and not newer than the pass.
#pragma once
#include <cstdint>

#include "runner/instance/Instance.h"

inline bool Event_Visitable(const CInstance* instance, uint64_t pass)
{
    return InstanceVisitWord(instance) <= InstanceVisitLimit(pass);
}
