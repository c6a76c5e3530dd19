// The authored art's colours that say what a thing is: one colour per meaning, so that a player (and a
// test that reads the screen as a player does) tells the ship's nose, the walls, a live target and the
// objective pointer apart from everything else at a glance.
#pragma once
#include "tools/gamedata/ArtCanvas.h"

namespace gamedata {

// The ship: its hull, the nose at the front (the way its thrust pushes) and the exhausts at the back.
constexpr ArtColour kShipHull{64, 128, 196, 255};
constexpr ArtColour kShipHullEdge{170, 210, 245, 255};
constexpr ArtColour kShipNose{255, 232, 0, 255};
constexpr ArtColour kShipEngine{255, 110, 30, 255};
// A player's turret: a thin grey barrel.
constexpr ArtColour kTurret{200, 205, 215, 255};

// A live practice target: red and white rings, flown on a hover pod whose jet is a pale blue.
constexpr ArtColour kTargetRed{235, 30, 45, 255};
constexpr ArtColour kTargetWhite{250, 250, 250, 255};
constexpr ArtColour kHoverJet{120, 150, 255, 255};
constexpr ArtColour kHoverJetCore{200, 215, 255, 255};
constexpr ArtColour kHoverJetGuttering{190, 100, 60, 255}; // a shot-down target's, short and sputtering
// A shot-down target's wreck: its pod with the grey stub of the plate's bracket and the mark of whoever
// shot it.
constexpr ArtColour kStandGrey{120, 120, 128, 255};

// Machines: a door's panel (the part that blocks) and its track, a machine's frame.
constexpr ArtColour kDoorPanel{150, 160, 175, 255};
constexpr ArtColour kDoorStripe{250, 200, 30, 255};
constexpr ArtColour kMachineFrame{90, 96, 110, 255};
// A power vault's see-through housing (drawn over the ship): the frame's colour, faint.
constexpr ArtColour kVaultGlass{kMachineFrame.r, kMachineFrame.g, kMachineFrame.b, 70};
// A shield emitter's lens.
constexpr ArtColour kShieldLens{190, 120, 255, 255};
// The states a machine shows: powered or open (green), waiting or unpowered (red), off (dark grey).
constexpr ArtColour kLampOn{40, 235, 80, 255};
constexpr ArtColour kLampWaiting{235, 40, 40, 255};
constexpr ArtColour kLampOff{55, 55, 60, 255};
// A power cell: a dark body with a glowing band.
constexpr ArtColour kCellBody{40, 44, 56, 255};
constexpr ArtColour kCellGlow{60, 230, 255, 255};

// The HUD's pointer at the nearest objective and its marker there.
constexpr ArtColour kObjectivePointer{60, 255, 120, 255};
// The box of a zone the ship or its cargo is brought to (a touch objective, a drop-off, a stop zone): a
// magenta like nothing else in a room.
constexpr ArtColour kZoneMarker{240, 80, 240, 255};

// The mission rooms' backdrop: a dark blue sky with a fixed scatter of grey-blue stars.
constexpr ArtColour kSky{10, 12, 26, 255};
constexpr int32_t kStarBrightest = 150;

} // namespace gamedata
