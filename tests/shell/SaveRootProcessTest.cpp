// Where a started game saves when HOME or XDG_DATA_HOME cannot be used (unset, empty, not a full path, not
// a folder): a variable that is not a full path is passed over for HOME's default, said once; with neither
// usable the game says once where it would save and that it cannot, and plays on, writing nowhere.
#include "tests/shell/ChildProcess.h"

namespace {

using SaveRootProcess = ChildFolder;

const std::string kRootGame = VEXA_BINARY_DIR "/game/data.win";

TEST_F(SaveRootProcess, AnUnusableRootIsPassedOverOrSaidOnce)
{
    if (!std::filesystem::exists(kRootGame)) GTEST_SKIP() << "no game data file";
    // The process id keeps this name from matching a folder that another run left behind: with id
    // 4321 it is "relative-4321", and the loop below looks for exactly that name on disk.
    const std::string relative = "relative-" + std::to_string(getpid());
    const std::filesystem::path home = dir_ / "home", file = dir_ / "a-file";
    std::filesystem::create_directories(home);
    // This path is full and exists, so only its being a file rather than a folder makes it
    // unusable as a root.
    WriteFile(file, "not a folder");
    const std::string cannot = "The game cannot save: it saves in $XDG_DATA_HOME/RezuzadVexa/ or, without that, in "
                               "$HOME/.local/share/RezuzadVexa/, and ";
    const std::string playsOn = ". It plays on without saving; start it with HOME (or XDG_DATA_HOME) naming a folder of "
                                "yours to save.\n";
    struct Case {
        const char* name;
        // "NAME=value" sets a variable, "NAME=" sets it empty and a bare "NAME" unsets it; the
        // expected messages tell "is empty" from "is not set".
        std::vector<std::string> env;
        std::string said;
        std::filesystem::path area; // where the game saves ("": nowhere)
    };
    // In the first four cases neither variable gives a usable root, so the area is empty; in the
    // last two HOME is good and only XDG_DATA_HOME is passed over.
    const Case cases[] = {
        {"neither set", {"HOME", "XDG_DATA_HOME"}, cannot + "XDG_DATA_HOME is not set and HOME is not set" + playsOn, ""},
        {"HOME empty", {"HOME=", "XDG_DATA_HOME"}, cannot + "XDG_DATA_HOME is not set and HOME is empty" + playsOn, ""},
        {"both relative",
         {"HOME=" + relative, "XDG_DATA_HOME=" + relative},
         cannot + "XDG_DATA_HOME is \"" + relative + "\", not a full path and HOME is \"" + relative + "\", not a full path" +
             playsOn,
         ""},
        {"HOME a file", {"HOME=" + file.string(), "XDG_DATA_HOME="},
         cannot + "XDG_DATA_HOME is empty and HOME (" + file.string() + ") is not a folder" + playsOn, ""},
        {"XDG_DATA_HOME relative", {"HOME=" + home.string(), "XDG_DATA_HOME=" + relative},
         "XDG_DATA_HOME is \"" + relative + "\", not a full path: the game passes it over and saves in " +
             (home / ".local/share/RezuzadVexa/").string() + ".\n",
         home / ".local/share/RezuzadVexa"},
        {"XDG_DATA_HOME a file", {"HOME=" + home.string(), "XDG_DATA_HOME=" + file.string()},
         "XDG_DATA_HOME (" + file.string() + ") is not a folder: the game passes it over and saves in " +
             (home / ".local/share/RezuzadVexa/").string() + ".\n",
         home / ".local/share/RezuzadVexa"},
    };
    // A relative root depends on the working directory, so stray folders are looked for both in
    // the test's folder and beside the data file.
    const std::filesystem::path program = std::filesystem::path(kRootGame).parent_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The last two cases save under the same home: without this, the lock file left by the
        // first of them would satisfy the second's check.
        std::filesystem::remove_all(home / ".local");
        std::vector<std::string> env = c.env;
        env.push_back("SDL_VIDEODRIVER=offscreen");
        ChildResult r = Run({"-game", kRootGame, "-headless"}, env);
        EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
        // Exactly one: a missing message and a repeated one both fail.
        EXPECT_EQ(CountOf(r.err, c.said), 1) << r.err;
        EXPECT_EQ(r.err.find("ERROR"), std::string::npos) << r.err;
        for (const std::filesystem::path& below : {dir_, program}) {
            EXPECT_FALSE(std::filesystem::exists(below / relative)) << "nothing below " << below;
            // This would appear if an empty root were taken as the current folder.
            EXPECT_FALSE(std::filesystem::exists(below / "RezuzadVexa")) << "nothing below " << below;
        }
        if (!c.area.empty()) {
            // The lock file shows that the fallback folder was really used, not just named in the
            // message.
            EXPECT_TRUE(std::filesystem::is_regular_file(c.area / ".~area.lock")) << "taken at the start";
        }
    }
}

} // namespace
