// State the built-in variables read and write while its owners (rooms, views, frame clock, physics, layers,
// the script runner) are not built: plain fields with their defaults. What another subsystem does goes
// through the instance up-calls (InstanceHooks.h); input is the input state's (input/IOState.h).
#pragma once
#include <cstdint>
#include <string>

#include "runner/core/BuiltinVariables.h"
#include "runner/core/HeldValue.h"
#include "runner/core/ScriptValue.h"

class CInstance;
class CPhysicsWorld;

constexpr int32_t ROOM_SLOT_COUNT = 8; // background slots and views of a room

struct RoomBackgroundSlot {
    bool visible = false, foreground = false, htiled = false, vtiled = false;
    int32_t index = -1;
    int32_t blend = 0xFFFFFF;
    float x = 0, y = 0, hspeed = 0, vspeed = 0, xscale = 1, yscale = 1, alpha = 1;
};

struct RoomView {
    bool visible = false;
    float xview = 0, yview = 0, wview = 640, hview = 480, angle = 0;
    int32_t xport = 0, yport = 0, wport = 640, hport = 480;
    int32_t hborder = 32, vborder = 32, hspeed = -1, vspeed = -1;
    int32_t object = -1, surfaceId = -1, camera = -1;
};

// The fields of the running room that the variables address, with its physics world: the running room's
// header, which the libraries below rooms read through `g_Instance.builtins.room`.
struct RoomVariableFields {
    std::string caption;
    bool hasCaption = false;
    int32_t speed = 30;
    int32_t width = 640, height = 480;
    bool persistent = false;
    uint32_t colour = 0;
    bool showColour = true;
    RoomBackgroundSlot backgrounds[ROOM_SLOT_COUNT];
    bool viewsEnabled = false;
    RoomView views[ROOM_SLOT_COUNT];
    // The room's physics world (owned by the room, CRoom), and whether the room has one: set by its record,
    // or by physics_world_create in the running room.
    CPhysicsWorld* physicsWorld = nullptr;
    bool physicsWorldOn = false;
};

// The physics variables, in table order; the physics layer answers them by this number.
enum PhysicsVariable : int32_t {
    PHY_ROTATION, PHY_POSITION_X, PHY_POSITION_Y, PHY_ANGULAR_VELOCITY, PHY_LINEAR_VELOCITY_X,
    PHY_LINEAR_VELOCITY_Y, PHY_SPEED_X, PHY_SPEED_Y, PHY_ANGULAR_DAMPING, PHY_LINEAR_DAMPING, PHY_BULLET,
    PHY_FIXED_ROTATION, PHY_ACTIVE, PHY_MASS, PHY_INERTIA, PHY_COM_X, PHY_COM_Y, PHY_SPEED, PHY_DYNAMIC,
    PHY_KINEMATIC, PHY_SLEEPING, PHY_POSITION_XPREVIOUS, PHY_POSITION_YPREVIOUS, PHY_COLLISION_POINTS,
    PHY_COLLISION_X, PHY_COLLISION_Y, PHY_COL_NORMAL_X, PHY_COL_NORMAL_Y, PHY_VARIABLE_COUNT
};

// The keyboard and mouse variables, by their place in the input library's rows.
enum InputVariableRow : int32_t {
    INPUT_ROW_MOUSE_X,
    INPUT_ROW_MOUSE_Y,
    INPUT_ROW_MOUSE_BUTTON,
    INPUT_ROW_MOUSE_LASTBUTTON,
    INPUT_ROW_KEYBOARD_KEY,
    INPUT_ROW_KEYBOARD_LASTKEY,
    INPUT_ROW_KEYBOARD_LASTCHAR,
    INPUT_ROW_KEYBOARD_STRING,
    INPUT_ROW_COUNT
};

struct BuiltinVariableState {
    bool debugModeOff = false; // bit 0 of the general information's first byte
    // Rooms: the running room is null when there is none.
    RoomVariableFields* room = nullptr;
    int32_t roomCurrent = 0, roomFirst = 0, roomLast = 0;
    int32_t transitionKind = 0;
    // Score, lives, health and their display.
    int32_t score = 0, lives = -1;
    double health = 100;
    bool showScore = true, showLives = false, showHealth = false, captionInUse = false;
    // Strings, set by Variable_InitCaptions; held, so a fresh record assigned over this one releases them.
    HeldValue captionScore, captionLives, captionHealth;
    // Game identity and folders.
    int32_t gameId = 0;
    std::string displayName, projectName, saveDirectory, workingDirectory, tempDirectory, exePath;
    bool workingDirectorySet = false;
    int32_t cursorSprite = -1;
    // Frame statistics.
    int32_t fps = 0;
    float fpsReal = 0;
    int64_t deltaTime = 0;
    int32_t viewCurrent = 0;
    int32_t applicationSurface = -1;
    // Errors of game code.
    bool errorOccurred = false;
    HeldValue errorLast; // string
    // Platform.
    int32_t osVersion = -1;
    int32_t browserWidth = 0, browserHeight = 0;
    int32_t displayAA = 0; // the device's multisample levels (sum of 2, 4, 8, 16), written by the graphics start-up
    // The keyboard and mouse variables (mouse_x .. keyboard_string): the input library's constant rows, in
    // InputVariableRow's order, which its start-up hands down; null, they read nothing and take every write.
    const BuiltinVariableRow* inputRows = nullptr;
};

// The record's field: `g_Instance.builtins` (InstanceState.h).

// The folder of the game file, up to and including its last separator; made once per pass.
void Variable_InitWorkingDirectory(const char* gameFilePath);
// Caption texts and the last error text: defaults at start-up, freed at shut-down.
void Variable_InitCaptions();
void Variable_FreeCaptions();
// Start of a pass: every field back to its default (the running room is left to its owner).
void Variable_ResetBuiltinState();
