// The screens between missions as a player reads them in the window's pixels (the menus' green text, the map
// tutorial's box, a region's mission pop-up, the hangar's launch button), and the road from a mission's
// success screen to the next mission's first view played on them look by look: the success screen clicked
// until the map shows, the map's lessons read on with Space, the next region clicked until its pop-up opens,
// the pop-up's launch, then the hangar's launch (its lessons read on) until the mission shows the ship.
#pragma once
#include <string>

#include "tests/game/window/WindowPicture.h"

// The game's text colour: the menus' and tutorials' green.
bool Road_TextGreen(int r, int g, int b);
// The map tutorial's text inside its box at (64, 592), on the map (not under the cut-scene's black bars).
int Road_TutorialText(const WindowPicture& p);
// A mission pop-up stands, its painted launch button at (641, 517) to (889, 573).
bool Road_MissionPopUp(const WindowPicture& p);
// The hangar's launch button, its blue face at (1000, 625) to (1273, 720).
bool Road_HangarLaunch(const WindowPicture& p);

// A wide blue button found inside a part of the picture (rows whose blue run is at least 150 pixels, 20
// such rows at least), and its middle: where the panels stand depends on the window's size.
struct RoadButton {
    bool found = false;
    int x = 0, y = 0;
};
RoadButton Road_BlueButton(const WindowPicture& p, int x1, int y1, int x2, int y2);
// The mission pop-up's launch button (in the picture's middle band), the hangar's (in its lower right).
RoadButton Road_PopUpLaunch(const WindowPicture& p);
RoadButton Road_HangarButton(const WindowPicture& p);

// The pixels of a result screen's title card (its sprite's name: "spr_MissionAccomplished", "spr_MissionFailed"),
// a see-through fill over the screen's grey.
int Road_ResultCard(const WindowPicture& p, const char* card);

// What to do after a look: a quick click (press and release together) at a window pixel, a tap of Space.
struct RoadAct {
    bool click = false;
    int x = 0, y = 0;
    bool space = false;
};

class SightRoad {
public:
    // The second mission's region on the campaign map (the mine, west of the first region): a point well
    // inside its shape (from 547, 311), clear of the first region's, which overlaps it from 612, 324.
    static constexpr int kSecondRegionX = 578, kSecondRegionY = 362;

    // The region to launch next: a point on its painted shape, in window pixels.
    SightRoad(int regionX, int regionY) : regionX_(regionX), regionY_(regionY) {}
    // One look, `seconds` after the road began.
    RoadAct Look(const WindowPicture& p, double seconds);
    // The next mission shows its ship.
    bool Launched() const { return stage_ == Stage::Flying; }
    // Where the road is, for a failure's message.
    std::string Status() const;

private:
    enum class Stage { Result, Map, Hangar, Flying };
    Stage stage_ = Stage::Result;
    int regionX_, regionY_;
    int looks_ = 0, stageLooks_ = 0;
    bool resultSeen_ = false;
    double seconds_ = 0;
    std::string last_;
};
