// Installs the draw pass's hooks into the graphics layer (start-up of every pass).
#pragma once

void DrawPass_Install();
