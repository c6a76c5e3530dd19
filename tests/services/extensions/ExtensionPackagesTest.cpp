// Extension packages from fixture EXTN chunks: reading, binding, finding, calling, and the initialisation
// and finalisation functions.
#include <cstring>

#include "runner/core/CoreUpCalls.h"
#include "runner/instance/Script.h"
#include "tools/datafile/ExtensionChunkWriter.h"
#include "tests/services/extensions/ExtensionsTestSupport.h"

namespace {

using datafile::ExtensionFileDef;
using datafile::ExtensionFunctionDef;
using datafile::ExtensionPackageDef;

// Builds extension packages as data file bytes in memory and takes them through the runner's own
// reading, binding and calling. BuildFile writes the definitions, Load finds the EXTN chunk and
// hands it to Extension_Load, and the fixture's Prepare then binds the packages to the program
// folder. After that the tests look functions up by name, call them by id, or run the
// initialisation and finalisation functions.
std::vector<uint8_t> BuildFile(const std::vector<ExtensionPackageDef>& packages)
{
    datafile::DataFileWriter file;
    datafile::writeExtensionChunk(file, packages);
    return file.build();
}

// The EXTN body inside a built file.
bool Load(const std::vector<uint8_t>& bytes)
{
    // Skips the 8-byte FORM header, then walks from chunk to chunk. Each has a 4-byte tag and a
    // 4-byte size, low byte first, and the loop condition keeps that header inside the file.
    for (size_t at = 8; at + 8 <= bytes.size();) {
        uint32_t size = uint32_t(bytes[at + 4]) | uint32_t(bytes[at + 5]) << 8 | uint32_t(bytes[at + 6]) << 16 |
                        uint32_t(bytes[at + 7]) << 24;
        // The whole file is passed along with the body's position because offsets stored in the
        // chunk count from the start of the file.
        if (memcmp(&bytes[at], "EXTN", 4) == 0) return Extension_Load(bytes.data(), bytes.size(), at + 8, size);
        at += 8 + size;
    }
    return false;
}

// The name is what scripts look up and external is the library's export, so the two can differ:
// "plus" reaches add2. The id is the number that calls use.
ExtensionFunctionDef Function(const char* name, int32_t id, const char* external = "add2")
{
    return {name, id, 12, 2, external, {2, 2}};
}

ExtensionPackageDef Package(const char* name, std::vector<ExtensionFunctionDef> functions, const char* init = "")
{
    ExtensionFileDef file;
    file.fileName = "testlibrary.so";
    file.initFunction = init;
    file.functions = std::move(functions);
    return {true, name, "", "", {file}};
}

class ExtensionPackagesTest : public ExtensionsTest {
protected:
    void Prepare(const std::vector<ExtensionPackageDef>& packages)
    {
        // Reading comes before preparing, which works on the packages just read.
        ASSERT_TRUE(Load(BuildFile(packages)));
        ASSERT_TRUE(Extension_Prepare(game_ + "/"));
    }
    void TearDown() override
    {
        // Scripts live in a table outside the fixture, so one inserted by a test must be removed
        // before the next test runs.
        Script_Free();
        ExtensionsTest::TearDown();
    }
};

TEST_F(ExtensionPackagesTest, AnEmptyChunkGivesEmptyTablesAndRunsNothing)
{
    Prepare({});
    EXPECT_EQ(Extension_FindFunction("add2"), -1);
    EXPECT_EQ(Extension_HighestId(), 0);
    // With no packages there is nothing that can fail, so both runs answer true.
    EXPECT_TRUE(Extension_RunInitFunctions());
    EXPECT_TRUE(Extension_RunFinalFunctions());
    EXPECT_EQ(Printed(), "");
}

TEST_F(ExtensionPackagesTest, ALibraryFunctionIsFoundByNameAndCalledPastTheCallBase)
{
    Prepare({Package("maths", {Function("plus", 2)})});
    int32_t id = Extension_FindFunction("plus");
    ASSERT_EQ(id, 2);
    ScriptValue args[2] = {Value_MakeReal(2), Value_MakeReal(40)};
    Val result;
    // Extension_CallById takes the id with kExtensionCallBase added, while Extension_CallFunction
    // in the tests below takes the plain id.
    EXPECT_TRUE(Extension_CallById(kExtensionCallBase + id, 2, args, &result));
    EXPECT_EQ(result.real(), 42.0);

    // The load gave the core its name: callable names reach it.
    int32_t number = -1;
    EXPECT_TRUE(Code_Function_Find("plus", &number));
    EXPECT_EQ(number, CALLABLE_EXTENSION_BASE + 2);
}

TEST_F(ExtensionPackagesTest, ThePackageOfTheRunnerMakerAddsNothing)
{
    Prepare({Package("QuenzelLabs", {Function("inner", 9)}), Package("maths", {Function("plus", 3)})});
    EXPECT_EQ(Extension_FindFunction("inner"), -1);
    EXPECT_EQ(Extension_HighestId(), 3);
    // The skipped package leaves a null in its place, so code that walks the packages must check
    // for it. Its id 9 does not count towards the highest id either.
    EXPECT_EQ(Extension_Packages()[0], nullptr);
}

TEST_F(ExtensionPackagesTest, ANameInTwoPackagesFindsTheEarlierOne)
{
    Prepare({Package("first", {Function("twin", 4)}), Package("second", {Function("twin", 1)})});
    // Package order decides, not the id: the first package's 4 wins over the second's 1.
    EXPECT_EQ(Extension_FindFunction("twin"), 4);
}

TEST_F(ExtensionPackagesTest, IdsInAGapRouteToNothingAndIdsPastTheTableAreRefused)
{
    Prepare({Package("maths", {Function("low", 1), Function("high", 5)})});
    Val result;
    // Ids 1 and 5 make a table that reaches up to 5. Id 3 lies in the gap, so the call is accepted
    // and gives a real 0, while 6 and -1 fall outside and answer false.
    EXPECT_TRUE(Extension_CallFunction(3, 0, nullptr, &result));
    EXPECT_EQ(result.kind(), VALUE_REAL);
    EXPECT_EQ(result.real(), 0.0);
    EXPECT_FALSE(Extension_CallFunction(6, 0, nullptr, &result));
    EXPECT_FALSE(Extension_CallFunction(-1, 0, nullptr, &result));
    EXPECT_FALSE(Extension_CallById(12, 0, nullptr, &result));
}

TEST_F(ExtensionPackagesTest, AFunctionThatCannotBeDefinedCallsNothing)
{
    Prepare({Package("maths", {Function("gone", 1, "no_such_export")})});
    ScriptValue args[2] = {Value_MakeReal(2), Value_MakeReal(40)};
    Val result;
    // The id is in the table although its export was not found, so the call still answers true.
    // The result is 0 where add2 would have given 42.
    EXPECT_TRUE(Extension_CallFunction(1, 2, args, &result));
    EXPECT_EQ(result.real(), 0.0);
}

TEST_F(ExtensionPackagesTest, FilesOfTheIdPathRunNothingAndStillAnswerTrue)
{
    ExtensionPackageDef package = Package("routed", {Function("via", 1)});
    package.files[0].kind = kExtensionKindIdPath;
    Prepare({package});
    // Starts at 7 so that a result left alone can be told from one set to 0, as happens for an id
    // in a gap.
    Val result = Val(7.0);
    EXPECT_TRUE(Extension_CallFunction(1, 0, nullptr, &result));
    EXPECT_EQ(result.real(), 7.0);
}

// A compiled script entry is a plain function pointer and cannot capture a test's variables, so
// RecordRun leaves its mark in this shared list. A test must clear it before use.
std::vector<std::string>& Ran()
{
    static std::vector<std::string> ran;
    return ran;
}
void RecordRun(CInstance*, CInstance*, ScriptValue*, int32_t, ScriptValue**) { Ran().push_back("script"); }

TEST_F(ExtensionPackagesTest, AnInitialisationNameThatIsScriptAndFunctionRunsTheScript)
{
    // Static because the script keeps a pointer to this entry.
    static const CompiledScriptEntry entry = {"setup", RecordRun};
    auto* script = new CScript("setup");
    script->compiled = &entry;
    Script_Insert(0, script);
    Ran().clear();
    // Here "setup" names both the script and a library function. The list must hold exactly one
    // "script" afterwards, so the script was chosen and ran once.
    Prepare({Package("maths", {Function("setup", 1, "no_text")}, "setup")});
    EXPECT_TRUE(Extension_RunInitFunctions());
    EXPECT_EQ(Ran(), std::vector<std::string>{"script"});
}

TEST_F(ExtensionPackagesTest, AMissingInitialisationFunctionStopsTheStart)
{
    ExtensionPackageDef package = Package("maths", {Function("plus", 1)}, "start_up");
    ExtensionFileDef quiet;
    quiet.fileName = "testlibrary.so"; // no initialisation function: skipped without a message
    package.files.insert(package.files.begin(), quiet);
    Prepare({package});
    // The quiet file comes first, so the run has to pass over it and still reach the file whose
    // function is missing.
    EXPECT_FALSE(Extension_RunInitFunctions());
    EXPECT_NE(Printed().find("Could not locate initialization function start_up"), std::string::npos);
}

TEST_F(ExtensionPackagesTest, ALibraryFunctionServesAsFinalisation)
{
    ExtensionPackageDef package = Package("maths", {Function("finish", 1, "no_text")});
    package.files[0].finalFunction = "finish";
    Prepare({package});
    EXPECT_TRUE(Extension_RunFinalFunctions());
    EXPECT_EQ(Printed(), "");
}

TEST_F(ExtensionPackagesTest, DamagedChunksAreRefusedAndLeaveNoPackage)
{
    std::vector<uint8_t> good = BuildFile({Package("maths", {Function("plus", 1)})});
    // A good load first puts a package in the table, so the first damaged load must also clear
    // what was there before.
    ASSERT_TRUE(Load(good));
    ASSERT_EQ(Extension_Packages().size(), 1u);
    // 8 bytes of FORM header plus 8 of EXTN header make 16. The next check confirms that EXTN is
    // the first chunk.
    size_t body = 16; // FORM header, EXTN header
    ASSERT_EQ(memcmp(&good[8], "EXTN", 4), 0);
    auto put = [](std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
    };
    auto word = [](const std::vector<uint8_t>& bytes, size_t at) {
        return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16 |
               uint32_t(bytes[at + 3]) << 24;
    };
    // The second word of the body is the file position of the first package, whose record starts
    // with its name offset and has its file count 12 bytes in.
    size_t package = word(good, body + 4);
    struct Case {
        const char* what;
        size_t at;
        uint32_t value;
    };
    const Case cases[] = {
        {"package count past the chunk", body, 0x40000000u},
        {"package offset outside the file", body + 4, 0xFFFFFF00u},
        {"name offset outside the file", package, uint32_t(good.size() + 10)},
        {"file count past the chunk", package + 12, 1000},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so exactly one field is damaged at a time.
        std::vector<uint8_t> bad = good;
        put(bad, c.at, c.value);
        EXPECT_FALSE(Load(bad)) << c.what;
        EXPECT_TRUE(Extension_Packages().empty()) << c.what;
    }
}

} // namespace
