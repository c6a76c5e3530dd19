// Whether a door a puzzle opens stands open now, read from where its pieces are: the way through it is
// free once the pieces have moved their whole travel (a shield once its piece is out of the world, a
// barricade once it is broken), not merely once the door has been told to open.
#pragma once

namespace pilot {

// The door, piston door, trap door, shield barrier or barricade open; false for any other instance.
bool DoorOpen(double door);

} // namespace pilot
