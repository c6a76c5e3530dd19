// The asynchronous request list: ids, where records link, and what a delivery performs and destroys.
#include "tests/instance/events/EventTestSupport.h"

#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/AsyncRequests.h"

namespace {

using AsyncRequests = EventWorld;

double Entry(int32_t map, const char* key)
{
    CDS_Map* m = DS_GetMap(map);
    if (!m) return -1;
    ScriptValue k;
    Value_InitString(&k, key);
    MapEntry* e = m->Find(&k);
    Value_Release(&k);
    return e ? e->value.real : -1;
}

int32_t MapWith(double n)
{
    int32_t map = DS_CreateMap();
    DS_MapAddReal(map, "n", n);
    return map;
}

// A producer's record (linked at the head) whose completion answers a fixed subtype with a fresh map.
struct Producer : HTTP_REQ_CONTEXT {
    explicit Producer(int32_t answer, const char* url = nullptr)
        : HTTP_REQ_CONTEXT(url, 4, Complete, nullptr, nullptr, false), answer_(answer)
    {
    }
    static int32_t Complete(HTTP_REQ_CONTEXT* r, void*, int32_t* load)
    {
        auto* self = static_cast<Producer*>(r);
        *load = lastMap = MapWith(r->requestId);
        return self->answer_;
    }
    ~Producer() override { ++deleted; }
    int32_t answer_;
    static inline int32_t lastMap = -1; // the map of the latest completion (the record is gone after it)
    static inline int deleted = 0;
};

std::vector<HTTP_REQ_CONTEXT*> List()
{
    std::vector<HTTP_REQ_CONTEXT*> out;
    for (HTTP_REQ_CONTEXT* r = Async_FirstRequest(); r; r = r->next) out.push_back(r);
    return out;
}

TEST_F(AsyncRequests, IdsAreOneCounterAndRecordsLinkByKind)
{
    int32_t before = Async_PeekRequestId();
    HTTP_REQ_CONTEXT* posted = Async_PostEvent(MapWith(1), 75); // what a game-pad notice posts
    auto* producer = new Producer(62, "http://127.0.0.1/a");
    EXPECT_EQ(posted->requestId, before);
    EXPECT_EQ(producer->requestId, before + 1);
    EXPECT_EQ(Async_TakeRequestId(), before + 2); // an id taken without a record is not given again
    HTTP_REQ_CONTEXT* later = Async_PostEvent(MapWith(2), 75);
    EXPECT_EQ(later->requestId, before + 3);
    EXPECT_EQ(List(), (std::vector<HTTP_REQ_CONTEXT*>{producer, posted, later})); // producers at the head

    // A fresh record: state 1, status 200, its own empty header map, data filled with 0xFF, a URL copy.
    EXPECT_EQ(producer->state, ASYNC_CREATED);
    EXPECT_TRUE(producer->active);
    EXPECT_EQ(producer->httpStatus, 200);
    EXPECT_EQ(producer->bodyLength, -1);
    ASSERT_NE(DS_GetMap(producer->headerMap), nullptr);
    EXPECT_EQ(producer->dataSize, 4);
    EXPECT_EQ(producer->data[3], 0xFF);
    EXPECT_STREQ(producer->urlText, "http://127.0.0.1/a");
    EXPECT_EQ(posted->urlText, nullptr);
    EXPECT_EQ(posted->data, nullptr);

    // Removing a record that is not listed changes nothing; removing a listed one deletes it and its map.
    Producer::deleted = 0;
    int32_t header = producer->headerMap;
    auto* stray = new Producer(62);
    Async_SetFirstRequest(stray->next); // taken off the list by hand
    stray->next = nullptr;
    Async_RemoveRequest(stray);
    EXPECT_EQ(Producer::deleted, 0);
    EXPECT_EQ(List(), (std::vector<HTTP_REQ_CONTEXT*>{producer, posted, later}));
    delete stray;
    Async_RemoveRequest(producer);
    EXPECT_EQ(Producer::deleted, 2);
    EXPECT_EQ(DS_GetMap(header), nullptr);
    EXPECT_EQ(List(), (std::vector<HTTP_REQ_CONTEXT*>{posted, later}));
    EXPECT_EQ(Async_FindRequest(before + 3), later);
    EXPECT_EQ(Async_FindRequest(before + 1), nullptr);
}

TEST_F(AsyncRequests, PostedResultsArriveInOrderAndOneFromAnEventInTheSamePass)
{
    CObject* a = AddObject(0);
    std::vector<double> seen;
    On(a, EVENT_OTHER, 75, [&](CInstance*, CInstance*) {
        seen.push_back(Entry(g_AsyncLoad, "n"));
        if (seen.size() == 1) Async_PostEvent(MapWith(3), 75);
    });
    Create(0);
    Object_BuildEventLists();
    int32_t first = MapWith(1), second = MapWith(2);
    Async_PostEvent(first, 75);
    Async_PostEvent(second, 75);
    Event_HandleAsync();
    EXPECT_EQ(seen, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(DS_GetMap(first), nullptr);
    EXPECT_EQ(DS_GetMap(second), nullptr);
    EXPECT_EQ(Async_FirstRequest(), nullptr);
    EXPECT_EQ(g_AsyncLoad, -1);
}

TEST_F(AsyncRequests, WhatADeliveryPerformsAndDestroys)
{
    CObject* a = AddObject(0);
    std::vector<std::pair<int32_t, double>> seen; // (subtype, "n" or "id")
    for (int32_t subtype : {62, 73, 75})
        On(a, EVENT_OTHER, subtype, [&, subtype](CInstance*, CInstance*) {
            double n = Entry(g_AsyncLoad, "n");
            seen.push_back({subtype, n >= 0 ? n : Entry(g_AsyncLoad, "id")});
        });
    Create(0);
    Object_BuildEventLists();

    // A completion below 60 performs nothing yet its map is destroyed.
    auto* quiet = new Producer(59);
    quiet->state = ASYNC_FINISHED;
    Event_HandleAsync();
    EXPECT_TRUE(seen.empty());
    ASSERT_GE(Producer::lastMap, 0);
    EXPECT_EQ(DS_GetMap(Producer::lastMap), nullptr);

    // A posted buffer is deleted after its delivery; -1 deletes none.
    int32_t buffer = Buffer_Create(4, 1, 1), kept = Buffer_Create(4, 1, 1);
    Async_PostEventWithBuffer(MapWith(7), buffer, 73);
    Async_PostEventWithBuffer(MapWith(8), -1, 73);
    Event_HandleAsync();
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, double>>{{73, 7}, {73, 8}}));
    EXPECT_EQ(Buffer_Get(buffer), nullptr);
    EXPECT_NE(Buffer_Get(kept), nullptr);
    Buffer_Delete(kept);

    // In state 3 only a record with a completion gets a progress event, every frame; it stays listed.
    seen.clear();
    auto* silent = new Producer(62);
    silent->state = ASYNC_IN_PROGRESS;
    auto* loud = new Producer(62);
    loud->state = ASYNC_IN_PROGRESS;
    silent->onComplete = nullptr;
    Event_HandleAsync();
    Event_HandleAsync();
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, double>>{{62, double(loud->requestId)}, {62, double(loud->requestId)}}));
    EXPECT_EQ(List(), (std::vector<HTTP_REQ_CONTEXT*>{loud, silent}));
}

} // namespace
