// Test support for the client layer: a program folder in a temporary folder with the stand-in library
// copied in as "steam_api.dll", its control exports, built-ins called by name and the Steam events taken
// from the request list.
#pragma once
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "runner/core/BuiltinRegistry.h"
#include "runner/ds/DSHandles.h"
#include "runner/ds/DSList.h"
#include "runner/ds/DSMap.h"
#include "runner/ds/DSServices.h"
#include "runner/ds/buffer/BufferTable.h"
#include "runner/instance/AsyncRequests.h"
#include "runner/services/ServicesState.h"
#include "runner/services/steam/SteamBuiltins.h"
#include "runner/services/steam/SteamState.h"
#include "tests/ds/DSTestSupport.h"
#include "tests/files/FilesTestSupport.h"
#include "tests/services/steam_double/SteamDoubleControl.h"

// The control exports of the loaded stand-in.
struct SteamDouble {
    void* module = nullptr;
// The pointer type is taken from the declaration in SteamDoubleControl.h, so a changed signature
// shows up at compile time in the tests that call it.
#define STEAM_DOUBLE_FN(name) decltype(&SteamDouble_##name) name = nullptr
    STEAM_DOUBLE_FN(Reset);
    STEAM_DOUBLE_FN(SetInitSafe);
    STEAM_DOUBLE_FN(SetLoggedOn);
    STEAM_DOUBLE_FN(SetUser);
    STEAM_DOUBLE_FN(SetAppId);
    STEAM_DOUBLE_FN(SetStoreAnswer);
    STEAM_DOUBLE_FN(SetShareResult);
    STEAM_DOUBLE_FN(SetQueryResults);
    STEAM_DOUBLE_FN(SetZeroHandles);
    STEAM_DOUBLE_FN(SetZeroHandlesAfter);
    STEAM_DOUBLE_FN(FailNextResult);
    STEAM_DOUBLE_FN(SetStat);
    STEAM_DOUBLE_FN(AddBoard);
    STEAM_DOUBLE_FN(AddEntry);
    STEAM_DOUBLE_FN(SetPersona);
    STEAM_DOUBLE_FN(PutFile);
    STEAM_DOUBLE_FN(File);
    STEAM_DOUBLE_FN(SetItem);
    STEAM_DOUBLE_FN(Notice);
    STEAM_DOUBLE_FN(RunStray);
    STEAM_DOUBLE_FN(RegisteredCallResults);
    STEAM_DOUBLE_FN(RegisteredCallbacks);
    STEAM_DOUBLE_FN(Log);
    STEAM_DOUBLE_FN(ClearLog);
#undef STEAM_DOUBLE_FN

    // Opens the library and looks up each control by name. It returns void because the ASSERT
    // macros need that; on failure they leave this function alone, and the caller goes on.
    void Open(const std::string& path)
    {
        // Opening a file that is already loaded gives the same instance, so these controls act on
        // the very state the runner's calls use. RTLD_LOCAL keeps the exports out of the global
        // symbol lookup.
        module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(module, nullptr) << dlerror();
#define STEAM_DOUBLE_BIND(name)                                                                                        \
    name = reinterpret_cast<decltype(name)>(dlsym(module, "SteamDouble_" #name));                                      \
    ASSERT_NE(name, nullptr) << #name
        // Each name in the member list needs its line here, or the pointer stays null and calling
        // it crashes.
        STEAM_DOUBLE_BIND(Reset);
        STEAM_DOUBLE_BIND(SetInitSafe);
        STEAM_DOUBLE_BIND(SetLoggedOn);
        STEAM_DOUBLE_BIND(SetUser);
        STEAM_DOUBLE_BIND(SetAppId);
        STEAM_DOUBLE_BIND(SetStoreAnswer);
        STEAM_DOUBLE_BIND(SetShareResult);
        STEAM_DOUBLE_BIND(SetQueryResults);
        STEAM_DOUBLE_BIND(SetZeroHandles);
        STEAM_DOUBLE_BIND(SetZeroHandlesAfter);
        STEAM_DOUBLE_BIND(FailNextResult);
        STEAM_DOUBLE_BIND(SetStat);
        STEAM_DOUBLE_BIND(AddBoard);
        STEAM_DOUBLE_BIND(AddEntry);
        STEAM_DOUBLE_BIND(SetPersona);
        STEAM_DOUBLE_BIND(PutFile);
        STEAM_DOUBLE_BIND(File);
        STEAM_DOUBLE_BIND(SetItem);
        STEAM_DOUBLE_BIND(Notice);
        STEAM_DOUBLE_BIND(RunStray);
        STEAM_DOUBLE_BIND(RegisteredCallResults);
        STEAM_DOUBLE_BIND(RegisteredCallbacks);
        STEAM_DOUBLE_BIND(Log);
        STEAM_DOUBLE_BIND(ClearLog);
#undef STEAM_DOUBLE_BIND
        Reset();
    }
    // The function pointers keep their old values, so no control may be called between Close and
    // the next Open. A second Close does nothing.
    void Close()
    {
        if (module) dlclose(module);
        module = nullptr;
    }
    // The calls logged since the last look, and forgets them.
    std::string Calls()
    {
        // The text is copied first, since Log returns a pointer into the very string that ClearLog
        // empties.
        std::string text = Log();
        ClearLog();
        return text;
    }
    // Queues a notice under the id its record type carries. The bytes are copied, so a temporary
    // will do, but nobody receives it before the next Steam_RunCallbacks.
    template <class Record>
    void Send(const Record& record)
    {
        Notice(Record::kCallbackId, &record, sizeof record);
    }
};

// One delivered event: its keys with their values.
using SteamEventMap = std::map<std::string, Val>;

// Fixture for the Steam tests. SetUp prepares the settings but starts nothing; a test then chooses
// InstallDouble and InitSteamFunctions, or StartReady for both with the statistics received.
class SteamTest : public FilesTest {
protected:
    void SetUp() override
    {
        FilesTest::SetUp();
        errors_ = std::make_unique<ErrorCapture>();
        Clean();
        bin_ = root_ + "/bin";
        std::filesystem::create_directories(bin_);
        g_Services.steamSettings.appId = 480;
        g_Services.steamSettings.programPath = bin_ + "/vexa";
    }
    void TearDown() override
    {
        Clean();
        steam_.Close();
        errors_.reset();
        g_Services.steamSettings = SteamSettings();
        FilesTest::TearDown();
    }
    // Empties the global tables a test can fill. It runs before and after each test, and freeing
    // the registry lets InitSteamFunctions register its names afresh.
    static void Clean()
    {
        Steam_Reset();
        Async_ResetRequests();
        DS_ResetAll();
        Buffer_ResetTable();
        Code_Function_Free();
    }
    // Puts the stand-in (whole, or without two exports) beside the program and opens its controls.
    void InstallDouble(bool partial = false)
    {
        // Overwriting is allowed because a test may install more than once, as the two rounds of
        // the pass reset do.
        std::filesystem::copy_file(partial ? VEXA_STEAM_DOUBLE_PARTIAL : VEXA_STEAM_DOUBLE, bin_ + "/steam_api.dll",
                                   std::filesystem::copy_options::overwrite_existing);
        steam_.Open(bin_ + "/steam_api.dll");
    }
    // The library installed, started with its statistics received, and the console and call log cleared.
    void StartReady()
    {
        InstallDouble();
        InitSteamFunctions();
        // Printed as the failure text shows the start's own error messages.
        ASSERT_TRUE(Steam_IsInitialised()) << Printed();
        // Sending just queues the notice; the pass after it makes the statistics ready.
        steam_.Send(UserStatsReceived_t{480, 1});
        Steam_RunCallbacks();
        Printed();
        steam_.Calls();
    }
    std::string Printed()
    {
        std::string text = errors_->text();
        errors_->reset();
        return text;
    }
    // Looks a built-in up by name, then by number. An unknown name marks the test as failed
    // without stopping it and gives null, which Run turns into an empty Val.
    static BuiltinFunction Find(const char* name)
    {
        int32_t number = -1;
        BuiltinFunction function = nullptr;
        if (!Code_Function_Find(name, &number) || !Code_Function_GetInfo(number, nullptr, &function, nullptr, nullptr))
            ADD_FAILURE() << name << " is not registered";
        return function;
    }
    static Val Run(const char* name, std::initializer_list<Val> args = {})
    {
        BuiltinFunction f = Find(name);
        return f ? Call(f, args) : Val();
    }
    // Every finished record of the request list delivered as the asynchronous pass would, its map kept;
    // `look` sees each map before it is destroyed.
    static std::vector<SteamEventMap> Events(const std::function<void(int32_t map)>& look = {})
    {
        std::vector<SteamEventMap> events;
        // There is no step in the loop header: skipped records move on to the next, while a
        // delivered one restarts from the head, because its callback may have changed the list and
        // the record itself is gone.
        for (HTTP_REQ_CONTEXT* request = Async_FirstRequest(); request;) {
            if (request->state != ASYNC_FINISHED || !request->onComplete) {
                request = request->next;
                continue;
            }
            // Stays -1 if the callback makes no map; then there is nothing to destroy.
            int32_t map = -1;
            int32_t subtype = request->onComplete(request, request->userData, &map);
            EXPECT_EQ(subtype, 69);
            // The map is read before `look` sees it, so changes made there do not reach the
            // returned event.
            events.push_back(ReadMap(map));
            if (look) look(map);
            if (map >= 0) DS_DestroyMap(map);
            // The clean-up gets the request itself, so it has to come before the removal.
            if (request->onCleanup) request->onCleanup(request);
            Async_RemoveRequest(request);
            request = Async_FirstRequest();
        }
        return events;
    }
    static SteamEventMap ReadMap(int32_t index)
    {
        SteamEventMap out;
        CDS_Map* map = DS_GetMap(index);
        // An index without a map gives an empty event, not a crash.
        if (!map) return out;
        for (MapEntry* e = map->FindFirst(); e; e = map->FindNext(&e->key)) {
            Val value;
            // Each value goes into a Val of its own, because Events destroys the map right after
            // `look`.
            Value_Assign(&value.v, &e->value);
            out[Value_GetStringText(&e->key)] = value;
        }
        return out;
    }
    // Counts matches that do not overlap, "aa" twice in "aaaa". The part must not be empty, or the
    // search would not move on.
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
        return n;
    }

    std::unique_ptr<ErrorCapture> errors_;
    SteamDouble steam_;
    // The program folder: both steam_api.dll and steam_appid.txt belong here.
    std::string bin_;
};
