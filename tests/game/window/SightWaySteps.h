// The pieces the rooms' walkthroughs are written with: one maker per kind of step, and each room's
// walkthrough (a file of its own).
#pragma once
#include "tests/game/window/SightWay.h"

WayStep Go(std::string name, std::vector<WayPoint> via, WayPoint at);
WayStep Shoot(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint target);
// A thing shot until its place is clear (a barricade, a shield's power node and what it holds up).
WayStep ShootClear(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint aim, WayBox clear);
// A target that moves up and down (or to and fro) inside `where`, shot from `from` wherever it is seen.
WayStep ShootMoving(std::string name, std::vector<WayPoint> via, WayPoint from, WayBox where);
// A power socket shot until its health bar (under `socket`) shows no green.
WayStep ShootBarGone(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint socket);
// A gun shot from where it fights the ship (in its reach and its arc) until its health bar goes.
WayStep ShootGun(std::string name, std::vector<WayPoint> via, WayPoint from, WayPoint gun);
WayStep Wait(std::string name, std::vector<WayPoint> via, WayPoint at, WayBox door);
// Landed on the dispenser's left end (`land`), a cell is handed out on its pad at `cell`.
WayStep Hook(std::string name, std::vector<WayPoint> via, WayPoint land, WayPoint cell);
// A cell lying on a floor near `cell`, hooked from above.
WayStep HookLoose(std::string name, std::vector<WayPoint> via, WayPoint cell);
WayStep Carry(std::string name, std::vector<WayPoint> via, WayPoint above, WayPoint socket, WayBox opens);
// From over a pad (`above`) down onto it, the ship at rest at `deck`.
WayStep Land(std::string name, std::vector<WayPoint> via, WayPoint above, WayPoint deck);

RoomWay Way_Mar2a();
RoomWay Way_Mar2b();
RoomWay Way_Cer9a();
