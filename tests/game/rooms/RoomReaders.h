// Readers of the queues and lists that room codes fill, shared by the room tests: each reads through a copy
// or by index, so that the structure keeps what it holds; a structure that does not exist reads as empty.
#pragma once
#include "tests/game/harness/GameHarness.h"

#include <string>
#include <vector>

// The values a ds_queue holds, front first.
inline std::vector<double> RoomQueue(const kit::Value& queue)
{
    using namespace kit;
    std::vector<double> out;
    if (!ds_exists(queue, ds_type_queue).Int()) return out;
    Value copy = ds_queue_create();
    ds_queue_copy(copy, queue);
    while (!ds_queue_empty(copy).Int()) out.push_back(Value(ds_queue_dequeue(copy)).Real());
    ds_queue_destroy(copy);
    return out;
}

// The same as texts.
inline std::vector<std::string> RoomQueueTexts(const kit::Value& queue)
{
    using namespace kit;
    std::vector<std::string> out;
    if (!ds_exists(queue, ds_type_queue).Int()) return out;
    Value copy = ds_queue_create();
    ds_queue_copy(copy, queue);
    while (!ds_queue_empty(copy).Int()) out.push_back(Value(ds_queue_dequeue(copy)).Text());
    ds_queue_destroy(copy);
    return out;
}

// The values a ds_list holds, in order.
inline std::vector<double> RoomList(const kit::Value& list)
{
    using namespace kit;
    std::vector<double> out;
    if (!ds_exists(list, ds_type_list).Int()) return out;
    for (int i = 0, n = ds_list_size(list).Int(); i < n; ++i) out.push_back(Value(ds_list_find_value(list, i)).Real());
    return out;
}
