// The process's built-ins of the file family: programs get their parameters as arguments, never a shell.
#include "tests/formats/FileBuiltinsTestSupport.h"

#include "runner/shell/builtins/FileRegistration.h"

#include <cstdlib>

namespace {

using ProgramBuiltins = FileBuiltinsTest;

TEST_F(ProgramBuiltins, ProgramsGetTheirParametersAsArgumentsWithoutAShell)
{
    // A shell would run the second command and create the file.
    std::string marker = root_ + "/ran";
    EXPECT_EQ(Call(F_ExecuteProgram, {"/bin/echo", ("x; touch " + marker).c_str(), 1}).real(), 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(Call(F_ExecuteProgram, {"/nonexistent/program", "", 1}).real(), -1);
    EXPECT_NE(Printed().find("Cannot execute /nonexistent/program\n"), std::string::npos);
    EXPECT_EQ(Call(F_ParameterString, {-1}).text(), "");
    setenv("VEXA_FILE_TEST", "value", 1);
    EXPECT_EQ(Call(F_EnvironmentGetVariable, {"VEXA_FILE_TEST"}).text(), "value");
    EXPECT_EQ(Call(F_EnvironmentGetVariable, {"VEXA_FILE_TEST_UNSET"}).text(), "");
}

} // namespace
