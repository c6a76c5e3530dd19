// The runner on a data file that selects name-keyed script objects (general-information flag bit 15) and
// whose bytecode calls the compiled-code hooks: the hook bodies are in place when the events run.
#include "tools/datafile/BytecodeChunkWriter.h"
#include "tools/datafile/GeneralChunkWriter.h"
#include "tools/datafile/ObjectChunkWriter.h"
#include "tools/datafile/RoomChunkWriter.h"
#include "tools/datafile/ScriptChunkWriter.h"
#include "tests/shell/ChildProcess.h"

#include <sstream>

using namespace datafile;

namespace {

using ScriptObjectGame = ChildFolder;

constexpr uint32_t kScriptObjectsFlag = 0x8000;

// The text goes through a local because pushS leaves an S on the stack, while a later pushL of the
// slot gives the V that the calls take. Nothing stays on the stack, so the caller pushes the slot
// itself.
Assembler& ToLocal(Assembler& a, const std::string& text, int32_t slot)
{
    return a.pushS(text).pop(-7, S, "t", -7, slot);
}

// show_debug_message("vm:" + value on top), with the script-object +.
Assembler& PrintMarked(Assembler& a)
{
    // The value is parked in slot 2 so the marker can be pushed first and become the left operand:
    // "boom" on top prints as "vm:boom". Slots 2 and 3 are overwritten on each use, so callers
    // must keep nothing there.
    a.pop(-7, V, "v", -7, 2);
    ToLocal(a, "vm:", 3).pushL("t", 3).pushL("v", 2).binary(OpAdd, V, V, 0x100);
    return a.call("show_debug_message", 1).popz(V);
}

std::vector<uint8_t> ThrowerGame(uint32_t extraFlags, const Assembler& create, const Assembler& thrower)
{
    DataFileWriter file;
    GeneralDef general;
    general.roomOrder = {0};
    general.flags |= extraFlags;
    writeGeneralChunk(file, general);
    // The 2 is the script's position in def.codes below, just as the Create event uses 0 and the
    // room uses 1. Reordering that list means changing these numbers too.
    writeScriptChunk(file, {{true, "scr_throw", 2}});
    ObjectDef object;
    object.name = "obj_a";
    object.events.push_back({0, 0, 0});
    writeObjectChunk(file, {object});
    RoomDef room;
    room.name = "rm_a";
    room.code = 1;
    RoomInstanceDef instance;
    instance.id = 100001;
    room.instances.push_back(instance);
    writeRoomChunk(file, {room});
    Assembler roomCode;
    roomCode.call("game_end", 0).popz(V);
    BytecodeDef def;
    def.codes = {{"gml_Object_obj_a_Create_0", create}, {"gml_RoomCC_rm_a", roomCode}, {"gml_Script_scr_throw", thrower}};
    def.globals = 4;
    def.instances = 4;
    def.locals = 4;
    writeBytecodeChunks(file, def);
    return file.build();
}

// Keeps a line only if the marker is at its very start, so other runner output cannot disturb the
// exact comparison.
std::vector<std::string> MarkedLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("vm:", 0) == 0) lines.push_back(line);
    return lines;
}

TEST_F(ScriptObjectGame, AThrowInACalledScriptIsCaughtByTheEventAndThisIsAnObject)
{
    Assembler thrower;
    ToLocal(thrower, "boom", 1).pushL("t", 1).call("@@throw@@", 1).popz(V);
    // If the throw fell through, this would add a marked line and fail the comparison.
    ToLocal(thrower, "vm:not reached", 1).pushL("t", 1).call("show_debug_message", 1).popz(V);
    // try { scr_throw() } catch (e) { print(e) }; print(typeof this)
    Assembler create;
    int16_t at = 0;
    // The first pass assembles with a placeholder of 0 just to learn the catch offset, and the
    // second builds it in. This relies on pushI taking the same space for either number.
    for (int pass = 0; pass < 2; ++pass) {
        create = Assembler();
        // The first argument is the finally position, with -1 for none, and the second is the
        // catch position.
        create.pushI(-1).conv(I, V).pushI(at).conv(I, V).call("@@try_hook@@", 2).popz(V);
        create.call("scr_throw", 0).popz(V);
        create.call("@@try_unhook@@", 0).popz(V).b("after");
        // The exception is already on the stack here. Dropping only the unhook's result leaves it
        // on top for PrintMarked.
        create.label("catch").call("@@try_unhook@@", 0).popz(V);
        PrintMarked(create).call("@@finish_catch@@", 0).popz(V);
        create.label("after").call("@@This@@", 0).call("@@typeof@@", 1);
        PrintMarked(create);
        at = static_cast<int16_t>(create.offsetOf("catch"));
    }
    std::vector<uint8_t> bytes = ThrowerGame(kScriptObjectsFlag, create, thrower);
    WriteFile(dir_ / "game.win", std::string(bytes.begin(), bytes.end()));
    ChildResult r = Run({"-headless", "-game", "game.win"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(MarkedLines(r.out + r.err), (std::vector<std::string>{"vm:boom", "vm:object"})) << r.out << r.err;

    // Without the flag the same code cannot run: the script-object + is refused.
    bytes = ThrowerGame(0, create, thrower);
    WriteFile(dir_ / "game.win", std::string(bytes.begin(), bytes.end()));
    r = Run({"-headless", "-game", "game.win"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE((r.out + r.err).find("needs name-keyed script objects"), std::string::npos) << r.out << r.err;
}

} // namespace
