// Test support: a clean instance subsystem and room table per test, and ROOM chunks built with the writer.
#pragma once
#include "tests/instance/InstanceTestSupport.h"

#include "runner/core/CodeObject.h"
#include "runner/instance/InstanceHooks.h"
#include "runner/instance/builtinvars/BuiltinVariableState.h"
#include "runner/rooms/Room.h"
#include "runner/rooms/RoomTable.h"
#include "runner/core/CoreState.h"
#include "runner/gamefile/ChunkDispatch.h"
#include "runner/gamefile/GeneralInfo.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "runner/shell/ShellState.h"

#include <cstring>
#include <vector>

class RoomWorld : public InstanceWorld {
protected:
    void SetUp() override
    {
        InstanceWorld::SetUp();
        Room_FreeAll();
        // The tests set the running game's frame-clock switch and game speed.
        g_Core.game = RunningGame{};
        CodeGameInfo game;
        game.compiled = true; // creation code indices become code objects
        Code_SetGameInfo(game);
    }
    void TearDown() override
    {
        Room_FreeAll(); // rooms delete their instances before the instance subsystem goes
        g_InstanceHooks.variables = {};
        g_Core.game = RunningGame{};
        InstanceWorld::TearDown();
        Code_ResetCodeObjects();
    }

    // The ROOM chunk of a file holding only it.
    ChunkBody Build(const std::vector<datafile::RoomDef>& rooms)
    {
        datafile::DataFileWriter file;
        datafile::writeRoomChunk(file, rooms);
        bytes_ = file.build();
        return Body();
    }
    ChunkBody Body()
    {
        ChunkBody body;
        body.file = bytes_.data();
        body.fileSize = bytes_.size();
        EXPECT_TRUE(datafile::locateChunk(bytes_, "ROOM", &body.offset, &body.size));
        std::memcpy(body.tag, "ROOM", 4);
        return body;
    }
    bool Load(const std::vector<datafile::RoomDef>& rooms) { return Room_Load(Chunk_ToDataChunk(Build(rooms))); }

    // A running copy of a loaded room, made current.
    CRoom* Enter(int32_t index)
    {
        auto* room = new CRoom();
        room->CopyFrom(Room_Data(index), true);
        Room_SetRunning(index, room);
        Room_SetCurrent(index, room);
        return room;
    }

    static datafile::RoomDef Def(const char* name)
    {
        datafile::RoomDef d;
        d.name = name;
        return d;
    }

    std::vector<uint8_t> bytes_;
};
