// Actions that reach outside the runner: sounds of the older layer while the audio engine is off, and web
// pages, which only reach the desktop's opener as one argument and only for web addresses.
#include "tests/shell/builtins/actions/ActionTestSupport.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "runner/audio/AudioState.h"
#include "runner/audio/legacy/LegacySound.h"

namespace {

class ActionServices : public ActionWorld {
protected:
    void SetUp() override
    {
        ActionWorld::SetUp();
        AddObject(0);
        self = Create(0);
        savedEngine_ = g_Audio.engineFlag;
        g_Audio.engineFlag = false; // the options' audio-engine bit clear: the older layer plays
        Sound_Clear();
    }
    void TearDown() override
    {
        g_Audio.engineFlag = savedEngine_;
        Sound_Clear();
        ActionWorld::TearDown();
    }
    CInstance* self = nullptr;
    bool savedEngine_ = false;
};

TEST_F(ActionServices, MissingLegacySoundsAreReportedByPlayAndStop)
{
    ErrorCapture errors;
    Call("action_sound", self, {Num(3), Num(0)});
    EXPECT_TRUE(Has(errors.text(), "Trying to play non-existing sound."));
    errors.reset();
    Call("action_end_sound", self, {Num(3)});
    EXPECT_TRUE(Has(errors.text(), "Trying to stop non-existing sound."));
    errors.reset();
    EXPECT_EQ(Real("action_if_sound", self, {Num(3)}), 0);
    EXPECT_EQ(errors.text(), "");
}

TEST_F(ActionServices, ReplacingChecksTheResourceThenTheFile)
{
    ErrorCapture errors;
    for (const char* name : {"action_replace_sound", "action_replace_sprite", "action_replace_background"}) {
        errors.reset();
        Call(name, self, {Num(12345), Str("nothing.png"), Num(1)});
        EXPECT_TRUE(Has(errors.text(), "Trying to replace non-existing resource.")) << name;
    }
}

// A stand-in opener on the PATH that writes its argument count and arguments, one a line.
class WebPage : public ActionServices {
protected:
    void SetUp() override
    {
        ActionServices::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vexa_open_XXXXXX").string();
        dir_ = mkdtemp(pattern.data());
        std::ofstream script(dir_ / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir_ / "args.part").string() << "\"\nmv \""
               << (dir_ / "args.part").string() << "\" \"" << (dir_ / "args").string() << "\"\n";
        script.close();
        std::filesystem::permissions(dir_ / "xdg-open", std::filesystem::perms::owner_all);
        const char* path = std::getenv("PATH");
        savedPath_ = path ? path : "";
        setenv("PATH", (dir_.string() + ":" + savedPath_).c_str(), 1);
    }
    void TearDown() override
    {
        setenv("PATH", savedPath_.c_str(), 1);
        std::filesystem::remove_all(dir_);
        ActionServices::TearDown();
    }
    // What the opener was given, waiting at most 5 seconds for it.
    std::string Opened()
    {
        for (int i = 0; i < 500 && !std::filesystem::exists(dir_ / "args"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir_ / "args");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::filesystem::path dir_;
    std::string savedPath_;
};

TEST_F(WebPage, OnlyWebAddressesAreOpenedAsOneArgument)
{
    ErrorCapture errors;
    const char* address = "https://example.com/a page;$(touch x)";
    Call("action_webpage", self, {Str(address)});
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(Opened(), std::string("1\n") + address + "\n");

    for (ScriptValue refused : {Str("file:///etc/passwd"), Str("/bin/sh"), Str("-x http://a"), Str("")}) {
        errors.reset();
        Call("action_webpage", self, {refused});
        EXPECT_TRUE(Has(errors.text(), "Failed to open the webpage."));
    }
}

} // namespace
