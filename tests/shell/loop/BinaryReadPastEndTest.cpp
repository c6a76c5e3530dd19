// file_bin_read_byte in a run: the bytes of a file, then 0 for each read past its end, each with the
// runtime error "Error reading byte." (not fatal: the game goes on).
#include "tests/shell/loop/LoopGame.h"

#include "tests/core/CallByName.h"

#include <cstdlib>

namespace {

TEST_F(LoopGame, AReadPastTheEndOfABinaryFileGivesZeroWithItsRuntimeError)
{
    const char* previous = getenv("XDG_DATA_HOME");
    std::string kept = previous ? previous : "";
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1); // the file goes to the save area
    std::vector<double> bytes;
    size_t reportsBefore = 0;
    int32_t create = Code([&](CInstance* self, CInstance*) {
        double file = RealResult(CallBuiltinByName("file_bin_open", {S("short.bin"), N(1)}, self));
        for (double byte : {7.0, 255.0}) RealResult(CallBuiltinByName("file_bin_write_byte", {N(file), N(byte)}, self));
        RealResult(CallBuiltinByName("file_bin_close", {N(file)}, self));
        file = RealResult(CallBuiltinByName("file_bin_open", {S("short.bin"), N(0)}, self));
        reportsBefore = console.size();
        for (int i = 0; i < 4; ++i) bytes.push_back(RealResult(CallBuiltinByName("file_bin_read_byte", {N(file)}, self)));
        RealResult(CallBuiltinByName("file_bin_close", {N(file)}, self));
        Builtin_GameEnd();
    });
    AddRoom("rm", {Placed(AddObject("obj_Reader", {{kCreate, 0, create}}), 100001)});
    EXPECT_EQ(Run(), 0);
    if (previous) setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(bytes, (std::vector<double>{7, 255, 0, 0}));
    // One report for each of the two reads past the end, none of them fatal.
    std::string reports = console.substr(reportsBefore);
    size_t first = reports.find("Error reading byte.");
    ASSERT_NE(first, std::string::npos) << reports;
    size_t second = reports.find("Error reading byte.", first + 1);
    ASSERT_NE(second, std::string::npos) << reports;
    EXPECT_EQ(reports.find("Error reading byte.", second + 1), std::string::npos) << reports;
    EXPECT_EQ(reports.find("FATAL"), std::string::npos) << reports;
}

} // namespace
