// Test support for HTTP requests: an instance with an Other 62 event that keeps every async_load map it
// sees (and the response header map it names), temporary program and save folders, frames pumped until
// a condition holds (bounded).
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/Console.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/files/FilesReset.h"
#include "runner/files/FilesState.h"
#include "runner/services/http/HttpBuiltins.h"
#include "runner/services/http/HttpRequests.h"
#include "tests/ds/DSTestSupport.h"
#include "tests/instance/events/EventTestSupport.h"
#include "tests/services/http/LoopbackServer.h"

// One delivered map: texts and reals by key.
struct Delivered {
    std::map<std::string, std::string> texts;
    std::map<std::string, double> reals;
    std::map<std::string, std::string> headers; // the map "response_headers" named, read during the event
    // A missing key reads as -999, and so does a key whose value is a text, since ReadMap puts
    // each value into one of the two maps only.
    double real(const std::string& key) const { return reals.count(key) ? reals.at(key) : -999; }
    std::string text(const std::string& key) const { return texts.count(key) ? texts.at(key) : "<none>"; }
};

// Copies a map's entries into standard maps, so a test can look at them after the event. An index
// with no map leaves the outputs as they were, and a null reals drops the values that are not
// texts.
inline void ReadMap(int32_t index, std::map<std::string, std::string>* texts, std::map<std::string, double>* reals)
{
    CDS_Map* map = DS_GetMap(index);
    if (!map) return;
    for (MapEntry* e = map->FindFirst(); e; e = map->FindNext(&e->key)) {
        std::string key = Value_GetStringText(&e->key) ? Value_GetStringText(&e->key) : "";
        if (e->value.Kind() == VALUE_STRING) (*texts)[key] = Value_GetStringText(&e->value) ? Value_GetStringText(&e->value) : "";
        else if (reals) (*reals)[key] = e->value.real;
    }
}

class HttpTest : public EventWorld {
protected:
    void SetUp() override
    {
        EventWorld::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_http_XXXXXX").string();
        // mkdtemp fills in the X characters in place, so it needs a writable buffer; each test
        // gets a folder of its own.
        root_ = mkdtemp(pattern.data());
        std::filesystem::create_directories(root_ + "/game");
        std::filesystem::create_directories(root_ + "/save");
        Files_Reset();
        Files_SetFolders((root_ + "/save/").c_str(), (root_ + "/game/").c_str());
        // A lambda that captures nothing converts to a plain function pointer, so the fixture
        // travels in the user pointer. TearDown must clear the listener before this object is
        // gone.
        Console_SetListenerTestSeam([](const char* text, void* user) { static_cast<HttpTest*>(user)->console_ += text; },
                                    this);
        Code_Function_Free();
        HttpBuiltins_Register();
        CObject* object = AddObject(0);
        On(object, EVENT_OTHER, OTHER_ASYNC_HTTP, [this](CInstance*, CInstance*) {
            Delivered d;
            ReadMap(g_AsyncLoad, &d.texts, &d.reals);
            // The value is a map index held as a real. The header map has to be read here, inside
            // the event.
            if (d.reals.count("response_headers")) ReadMap(int32_t(d.reals["response_headers"]), &d.headers, nullptr);
            // Status 1 goes to progress_, any other to results_; a map without a status reads as
            // -999 and counts as a result.
            if (d.real("status") == 1) progress_.push_back(d);
            else results_.push_back(d);
        });
        Create(0);
        Object_BuildEventLists();
    }
    void TearDown() override
    {
        Http_Reset();
        Async_ResetRequests();
        Buffer_ResetTable();
        Code_Function_Free();
        Console_SetListenerTestSeam(nullptr, nullptr);
        Files_Reset();
        std::filesystem::remove_all(root_);
        EventWorld::TearDown();
    }
    // One frame of the asynchronous pass.
    static void Frame()
    {
        Http_ReapThreads();
        Event_HandleAsync();
    }
    // Frames until the condition holds; false after about ten seconds.
    template <typename Condition>
    static bool PumpUntil(Condition condition)
    {
        // 2000 rounds of 5 ms give the ten seconds. The condition is tested before each frame, so
        // one that already holds runs no frame; the test after the loop covers the last frame.
        for (int i = 0; i < 2000; ++i) {
            if (condition()) return true;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return condition();
    }
    // Waits until every worker has ended, without delivering.
    static bool WorkersEnded()
    {
        for (int i = 0; i < 2000; ++i) {
            bool all = true;
            // A queued request passes like a finished one, and an empty list passes too, but the
            // count of running workers must also be 0. Event_HandleAsync is not called in this
            // wait.
            for (HTTP_REQ_CONTEXT* r = Async_FirstRequest(); r; r = r->next)
                all = all && (r->state == ASYNC_FINISHED || r->state == kHttpQueuedGet || r->state == kHttpQueuedPost ||
                              r->state == kHttpQueuedFull);
            if (all && Http_RunningWorkers() == 0) return true;
            Http_ReapThreads();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }
    static Val Run(const char* name, std::initializer_list<Val> args)
    {
        int32_t number = -1;
        BuiltinFunction function = nullptr;
        // The number is used only when the name was found. An unknown name marks the test as
        // failed but does not stop it: the caller goes on with a default Val.
        if (!Code_Function_Find(name, &number) || !Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr)) {
            ADD_FAILURE() << name << " is not registered";
            return Val();
        }
        return Call(function, args);
    }
    // Gives the first final result with this id, or null. The pointer goes into results_, so a
    // later delivery can leave it dangling; use it before pumping more frames.
    const Delivered* ResultFor(double id) const
    {
        for (const Delivered& d : results_)
            if (d.real("id") == id) return &d;
        return nullptr;
    }

    std::string root_, console_;
    std::vector<Delivered> results_, progress_;
};
