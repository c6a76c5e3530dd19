// The runner on data files whose code is bytecode, as a child process: events, scripts, the room's code and
// with-blocks run in order beside the game's compiled table; a bytecode error ends the run with -1.
#include "tools/datafile/BytecodeChunkWriter.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tools/datafile/ScriptChunkWriter.h"
#include "tests/shell/ChildProcess.h"

using namespace datafile;

namespace {

using BytecodeRun = ChildFolder;

// show_debug_message of a text: the text goes through a local, which makes it a value.
Assembler& Print(Assembler& a, const std::string& text)
{
    return a.pushS(text).pop(-7, S, "msg", -7, 0).pushL("msg", 0).call("show_debug_message", 1).popz(V);
}

// A game of one room holding the given instances of object 0, whose Create event is code 0 and the room's
// code code 1; scripts follow from code 2.
std::vector<uint8_t> Game(const std::vector<CodeDef>& codes, int instances, const std::vector<std::string>& scripts)
{
    DataFileWriter file;
    GeneralDef general;
    general.roomOrder = {0};
    writeGeneralChunk(file, general);
    std::vector<ScriptDef> scriptDefs;
    for (size_t i = 0; i < scripts.size(); ++i) scriptDefs.push_back({true, scripts[i], static_cast<int32_t>(i + 2)});
    writeScriptChunk(file, scriptDefs);
    ObjectDef object;
    object.name = "obj_a";
    object.events.push_back({0, 0, 0});
    writeObjectChunk(file, {object});
    RoomDef room;
    room.name = "rm_a";
    room.code = 1;
    for (int i = 0; i < instances; ++i) {
        RoomInstanceDef instance;
        instance.id = 100001 + i;
        room.instances.push_back(instance);
    }
    writeRoomChunk(file, {room});
    BytecodeDef def;
    def.codes = codes;
    def.globals = 4;
    def.instances = 4;
    def.locals = 2;
    writeBytecodeChunks(file, def);
    return file.build();
}

// The lines of the output that hold one of the markers, in order.
std::vector<std::string> Marked(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("vm:", 0) == 0) lines.push_back(line);
    return lines;
}

TEST_F(BytecodeRun, EventsScriptsAndRoomCodeRunAsBytecodeInOrder)
{
    Assembler create, room, script;
    Print(create, "vm:create");
    create.pushS("vm:direct").pop(-7, S, "msg", -7, 0).pushL("msg", 0).call("scr_say", 1).popz(V);
    create.pushS("vm:execute").pop(-7, S, "msg", -7, 0).pushL("msg", 0).pushI(0).conv(I, V);
    create.call("script_execute", 2).popz(V);
    Print(room, "vm:room");
    room.call("game_end", 0).popz(V);
    script.pushB("argument0").call("show_debug_message", 1).popz(V).exit();
    std::vector<uint8_t> bytes = Game({{"gml_Object_obj_a_Create_0", create}, {"gml_RoomCC_rm_a", room},
                                       {"gml_Script_scr_say", script}},
                                      1, {"scr_say"});
    WriteFile(dir_ / "game.win", std::string(bytes.begin(), bytes.end()));
    ChildResult r = Run({"-headless", "-game", "game.win"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Marked(r.out + r.err), (std::vector<std::string>{"vm:create", "vm:direct", "vm:execute", "vm:room"})) << r.err;
}

TEST_F(BytecodeRun, WithVisitsTwoInstancesInListOrderAndThreeFromTheLast)
{
    for (int count : {2, 3}) {
        SCOPED_TRACE(count);
        Assembler create, room;
        create.popz(E);
        // with (obj_a) show_debug_message(id)
        room.pushI(0).pushenv("end").label("body");
        room.pushV(-1, "id", -6, -6).call("show_debug_message", 1).popz(V);
        room.label("end").popenv("body");
        Print(room, "vm:done");
        room.call("game_end", 0).popz(V);
        std::vector<uint8_t> bytes = Game({{"create", create}, {"room", room}}, count, {});
        WriteFile(dir_ / "game.win", std::string(bytes.begin(), bytes.end()));
        ChildResult r = Run({"-headless", "-game", "game.win"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string out = r.out + r.err;
        std::vector<size_t> at;
        for (int i = 0; i < count; ++i) at.push_back(out.find("\n" + std::to_string(100001 + i) + "\n"));
        for (size_t p : at) ASSERT_NE(p, std::string::npos) << out;
        if (count == 2) EXPECT_LT(at[0], at[1]);
        else EXPECT_TRUE(at[2] < at[1] && at[1] < at[0]);
        EXPECT_NE(out.find("vm:done"), std::string::npos);
    }
}

TEST_F(BytecodeRun, ABytecodeErrorEndsTheProcessWithMinusOne)
{
    Assembler create, room;
    create.pushL("never_set", 1).popz(V);
    room.popz(E);
    std::vector<uint8_t> bytes = Game({{"create", create}, {"room", room}}, 1, {});
    WriteFile(dir_ / "game.win", std::string(bytes.begin(), bytes.end()));
    ChildResult r = Run({"-headless", "-game", "game.win"});
    EXPECT_EQ(r.exitCode, 255) << r.err;
    EXPECT_NE((r.out + r.err).find("not set before reading it."), std::string::npos) << r.err;
}

TEST_F(BytecodeRun, RefusedBytecodeFailsTheLoad)
{
    Assembler create, room;
    create.raw(0xB6000100u); // a branch far past the end
    room.popz(E);
    std::vector<uint8_t> bytes = Game({{"create", create}, {"room", room}}, 1, {});
    WriteFile(dir_ / "game.win", std::string(bytes.begin(), bytes.end()));
    ChildResult r = Run({"-headless", "-game", "game.win"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Bytecode of create refused at 00000000: branch target outside the code"), std::string::npos) << r.err;
}

} // namespace
