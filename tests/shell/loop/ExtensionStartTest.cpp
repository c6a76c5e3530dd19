// The extension packages of a data file at game start: an initialisation function that exists lets the
// first room start, a missing one ends the game before it.
#include "tests/shell/loop/LoopGame.h"

namespace {

datafile::ExtensionPackageDef PackageWithInit(const char* init)
{
    datafile::ExtensionFileDef file;
    file.fileName = "absent.so"; // cannot be loaded: its functions call nothing
    file.initFunction = init;
    file.functions = {{"ext_start", 1, 12, 2, "ext_start", {}}};
    return {true, "tools", "", "", {file}};
}

TEST_F(LoopGame, AnInitialisationFunctionOfAPackageRunsBeforeTheFirstRoom)
{
    extensions = {PackageWithInit("ext_start")};
    int32_t a = AddObject("obj_A", {});
    AddRoom("rm_first", {Placed(a, 100001)}, Logs("room code"));
    Run({}, true);
    EXPECT_EQ(log, std::vector<std::string>{"room code"});
    EXPECT_NE(console.find("LoadLibraryA failed with error code 2\n"), std::string::npos);
}

TEST_F(LoopGame, AMissingInitialisationFunctionStartsNoRoom)
{
    extensions = {PackageWithInit("not_there")};
    int32_t a = AddObject("obj_A", {});
    AddRoom("rm_first", {Placed(a, 100001)}, Logs("room code"));
    Run({}, true);
    EXPECT_TRUE(log.empty());
    EXPECT_NE(console.find("Could not locate initialization function not_there"), std::string::npos) << console;
}

} // namespace
