// The HUD objects in the catalogue harness's room (speed 30), with helpers to run one of their events
// on an instance from the test's code and to read what a spied built-in was given.
#pragma once
#include "tests/game/harness/CatalogueHarness.h"

#include <string>
#include <vector>

class HudTest : public CatalogueHarness {
protected:
    // Inside a callback: the event (type, number) performed on the instance.
    static void Perform(const kit::Value& instance, int type, int number)
    {
        using namespace kit;
        WITH(instance) { event_perform(type, number); }
    }
    // Inside a callback: the name of the animation the instance plays on the track.
    static std::string Animation(const kit::Value& instance, int track = 0)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = Value(skeleton_animation_get(track)).Text(); }
        return name;
    }
    // Inside a callback: the attachment the instance's slot shows.
    static std::string Attachment(const kit::Value& instance, const char* slot)
    {
        using namespace kit;
        std::string name;
        WITH(instance) { name = Value(skeleton_attachment_get(slot)).Text(); }
        return name;
    }
    // The spied calls of one built-in, their arguments.
    std::vector<std::vector<std::string>> CallsOf(const std::string& name) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == name) calls.push_back(call.args);
        return calls;
    }
    bool ConsoleHasNoErrors() const { return console.find("ERROR") == std::string::npos; }
};
