// What the player ship's event files share: the runtime's script constants they name, the whole-part
// flag test and the arming of the ship with turrets and a pod.
#pragma once
#include "game/kit/Kit.h"

namespace player_ship {

constexpr int key_A = 65, key_D = 68, key_E = 69, key_Q = 81, key_S = 83, key_W = 87;

// The whole part of the value above 0 (a flag of 0.7 is off here).
inline bool whole(const kit::Value& value) { return static_cast<long long>(value.Real()) > 0; }

// Reads the turret bones, makes one turret per bone of the profile's turret kind and the profile's pod
// (the ship's Create and its user event 0).
void ArmShip();

// Flight, performed inline by the Begin Step.
void SpeedCap();
void HeadingSet(const kit::Value& angle);
void EngineThrust(const kit::Value& scale);
void TurnStep(const kit::Value& sign);
void StrafeKick(const kit::Value& side);
void TouchThrustEffect();
void StickThrustEffect(const kit::InstanceVar& puff);

// Weapon and cargo commands, performed inline by the Begin Step.
void MouseAim();
void StickAim(const kit::Value& h, const kit::Value& v);
void AimHandOff();
void GunFireMouse();
void GunFireStick();
void GunFireTouch();
void PodFireMouse();
void PodFirePad();
void FireRumble(const kit::Value& left, const kit::Value& right);
void Cursor();
void CargoReleaseKeyboard();
void CargoReleasePad();

} // namespace player_ship
