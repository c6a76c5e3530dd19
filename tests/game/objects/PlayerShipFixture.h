// A mission-like harness room for the player ship: a physics world, the profile and the particle
// systems made first, and input injected into the live keyboard, mouse and pad tables.
#pragma once
#include "game/kit/Kit.h"
#include "runner/input/InputState.h"
#include "runner/input/Gamepad.h"
#include "tests/game/harness/CatalogueHarness.h"

// The keys the ship is flown with.
constexpr int key_W = 87, key_A = 65, key_D = 68, key_Q = 81, key_E = 69, key_S = 83;

class PlayerShipTest : public CatalogueHarness {
protected:
    void SetUp() override
    {
        CatalogueHarness::SetUp();
        PhysicsWorld();
    }

    // In the harness Create: the profile with the ship, turret and pod choice, the particle systems, the
    // control scheme; then the ship through the level's ship creation at (x, y).
    static kit::Value MakeShip(int ship, int turret, int pod, double x = 640, double y = 360)
    {
        using namespace kit;
        MissionSettings();
        global.RESTRICT_MOUSE_POS = 0;
        if (!instance_exists(obj_Player_Info)) {
            instance_create(0, 0, obj_Player_Info);
            CallScript("setup_Particle_Systems");
        }
        of(obj_Player_Info)[player_Ship] = ship;
        of(obj_Player_Info)[turret_gun_num] = turret;
        of(obj_Player_Info)[secondary_num] = pod;
        return scripts::get_player_ship(x, y);
    }

    static void Key(int vk, bool down)
    {
        if (down) IO_OnKeyDown(vk, false);
        else IO_OnKeyUp(vk);
    }

    // The pad in slot 0 reads these buttons held (gp_ codes) and axes (gp_ code, value) from the next step.
    static void Pad(std::vector<int> held, std::vector<std::pair<int, float>> axes)
    {
        CGamepad* pad = Gamepad_Get(0);
        ASSERT_NE(pad, nullptr);
        std::vector<float> buttons(size_t(pad->ButtonCount()), 0.0f), values(size_t(pad->AxisCount()), 0.0f);
        for (int code : held) {
            int32_t index = Gamepad_MapButton(0, code);
            if (index >= 0 && index < pad->ButtonCount()) buttons[size_t(index)] = 1;
        }
        for (auto [code, value] : axes) {
            int32_t index = Gamepad_MapAxis(0, code);
            float sign = (index & GAMEPAD_NEGATED_AXIS) ? -1.0f : 1.0f;
            index &= ~GAMEPAD_NEGATED_AXIS;
            if (index >= 0 && index < pad->AxisCount()) values[size_t(index)] = sign * value;
        }
        pad->Update(buttons.data(), values.data());
        pad->deadZone = 0;
    }

    // The spied calls of one built-in, their arguments.
    std::vector<std::vector<std::string>> CallsOf(const std::string& name) const
    {
        std::vector<std::vector<std::string>> calls;
        for (const harness::SpiedCall& call : SpiedCalls())
            if (call.name == name) calls.push_back(call.args);
        return calls;
    }

    bool ConsoleClean() const
    {
        for (const char* error : {"ERROR", "Error:", "FATAL", "not found", "unknown function"})
            if (console.find(error) != std::string::npos) return false;
        return true;
    }
};
