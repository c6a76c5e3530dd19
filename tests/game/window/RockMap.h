// What the pilot knows of a room before it flies: where its rock is, as a player who has studied the level
// knows it. Read from the authored layout the level pictures are drawn from (the room's size from the room
// table, and every blockout body placed in it, with its shape from the object table, scaled and turned as
// placed); nothing of a running game.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class RockMap {
public:
    static constexpr int kCell = 2; // room pixels a map cell is across

    // The room's rock read from the catalogue folder; an empty map (Width() 0) where the room is unknown.
    static RockMap Read(const std::string& assetsFolder, const std::string& room);

    int Width() const { return width_; }   // room pixels
    int Height() const { return height_; } // room pixels
    // Whether the room point is rock (outside the room counts as rock).
    bool Rock(double x, double y) const { return x < 0 || y < 0 || Rock(int(x), int(y)); }
    // The same at a whole room pixel (the place search's many tries).
    bool Rock(int x, int y) const
    {
        if (x < 0 || y < 0) return true;
        int cx = x / kCell, cy = y / kCell;
        if (cx >= cellsX_ || cy >= cellsY_) return true;
        return cells_[size_t(cy) * size_t(cellsX_) + size_t(cx)] != 0;
    }
    size_t Bodies() const { return bodies_; }

private:
    void Fill(const std::vector<std::pair<double, double>>& polygon);
    int width_ = 0, height_ = 0, cellsX_ = 0, cellsY_ = 0;
    size_t bodies_ = 0;
    std::vector<uint8_t> cells_;
};
