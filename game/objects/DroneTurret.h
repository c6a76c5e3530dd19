// The drone turrets' shared events; the standing and the hanging turret differ only in their firing arc.
#pragma once

namespace drone_turret {

void Create(double arcMin, double arcMax);
void Step();
void EndStep();
void Draw();
void Destroy();

} // namespace drone_turret
