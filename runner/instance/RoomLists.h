// The running room's instance lists: the depth-ordered list and the change lists of the current step.
#pragma once
#include <cstdint>
#include <vector>

class CInstance;

// The first instance id a game hands out; ids rise from there.
constexpr int32_t INSTANCE_ID_BASE = 100000;

// The room's depth-ordered instance list, linked through the instances' next and previous fields.
struct InstanceList {
    CInstance* head = nullptr;
    CInstance* tail = nullptr;
    int32_t count = 0;

    void InsertByDepth(CInstance* instance);
    void Remove(CInstance* instance);
};

// Lists kept during a step and emptied when the changes are applied after each pass.
struct StepChangeLists {
    std::vector<CInstance*> objectChanged;     // instance_change waits (each once)
    std::vector<CInstance*> activationChanged; // activation changed this step (each once)
    std::vector<CInstance*> depthChanged;      // depth changed this step (each once)
};
