// The rock map from the catalogue's tables: tab-separated rows with a header row naming the columns.
#include "tests/game/window/RockMap.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace {

using Row = std::map<std::string, std::string>;

std::vector<std::string> Split(const std::string& line, char by)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    // An empty cell between two separators is kept, so later columns stay in step, but one after a
    // last separator is not: "a,,b" gives three cells, "a,b," only two.
    std::string cell;
    while (std::getline(in, cell, by)) cells.push_back(cell);
    return cells;
}

// Every row of a table, by its columns' names.
std::vector<Row> ReadTable(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::vector<Row> rows;
    if (!std::getline(in, line)) return rows;
    std::vector<std::string> names = Split(line, '\t');
    while (std::getline(in, line)) {
        std::vector<std::string> cells = Split(line, '\t');
        Row row;
        // Cells are matched to names by position. A short row simply lacks its last columns, so
        // readers must look a column up before using it; cells beyond the header are dropped.
        for (size_t k = 0; k < names.size() && k < cells.size(); ++k) row[names[k]] = cells[k];
        rows.push_back(std::move(row));
    }
    return rows;
}

double Number(const Row& row, const char* column, double otherwise)
{
    auto it = row.find(column);
    // A missing column, an empty cell and a lone "-" all count as no value and give the caller's
    // default.
    if (it == row.end() || it->second.empty() || it->second == "-") return otherwise;
    return std::strtod(it->second.c_str(), nullptr);
}

// "x,y;x,y;..." as points.
std::vector<std::pair<double, double>> Points(const std::string& text)
{
    std::vector<std::pair<double, double>> points;
    for (const std::string& pair : Split(text, ';')) {
        std::vector<std::string> xy = Split(pair, ',');
        // A piece that does not split into exactly two parts is dropped, so a shape can end up
        // with fewer points than its text lists.
        if (xy.size() == 2) points.push_back({std::strtod(xy[0].c_str(), nullptr), std::strtod(xy[1].c_str(), nullptr)});
    }
    return points;
}

} // namespace

RockMap RockMap::Read(const std::string& assetsFolder, const std::string& room)
{
    RockMap map;
    for (const Row& row : ReadTable(assetsFolder + "/rooms.tsv"))
        if (row.count("name") && row.at("name") == room) {
            map.width_ = int(Number(row, "width", 0));
            map.height_ = int(Number(row, "height", 0));
        }
    // Without a positive size there is no grid to lay out, so a default-made map is returned
    // before any cell is allocated.
    if (map.width_ <= 0 || map.height_ <= 0) return RockMap{};
    // Rounded up, so a strip narrower than a cell at the right or bottom edge still gets one: were
    // kCell 16, a width of 100 would give 7 cells.
    map.cellsX_ = (map.width_ + kCell - 1) / kCell;
    map.cellsY_ = (map.height_ + kCell - 1) / kCell;
    map.cells_.assign(size_t(map.cellsX_) * size_t(map.cellsY_), 0);
    // The blockout objects' shapes, in the sprite's pixels about the instance's origin.
    std::map<std::string, std::vector<std::pair<double, double>>> shapes;
    for (const Row& row : ReadTable(assetsFolder + "/objects.tsv")) {
        auto name = row.find("name"), points = row.find("shape_points");
        if (name != row.end() && points != row.end() && name->second.rfind("obj_Blockout", 0) == 0)
            shapes[name->second] = Points(points->second);
    }
    for (const Row& row : ReadTable(assetsFolder + "/room_instances.tsv")) {
        if (!row.count("room") || row.at("room") != room || !row.count("object")) continue;
        auto shape = shapes.find(row.at("object"));
        // Fewer than three points enclose no area; such a placement is neither filled nor counted
        // in bodies_.
        if (shape == shapes.end() || shape->second.size() < 3) continue;
        double x = Number(row, "x", 0), y = Number(row, "y", 0);
        double sx = Number(row, "scale_x", 1), sy = Number(row, "scale_y", 1);
        // Turned anticlockwise on the screen (y down) by the placed rotation.
        double turn = Number(row, "rotation", 0) * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
        std::vector<std::pair<double, double>> placed;
        for (auto [px, py] : shape->second) {
            double ux = px * sx, uy = py * sy;
            // Scaled first, then turned, then moved to the instance's place. At rotation 90 (c =
            // 0, s = 1) the point 10,0 lands at x, y - 10, straight up on the screen.
            placed.push_back({x + ux * c + uy * s, y - ux * s + uy * c});
        }
        map.Fill(placed);
        ++map.bodies_;
    }
    return map;
}

// Every cell whose middle lies inside the polygon, by the crossings of its row.
void RockMap::Fill(const std::vector<std::pair<double, double>>& polygon)
{
    double top = 1e18, bottom = -1e18;
    for (auto [x, y] : polygon) top = std::min(top, y), bottom = std::max(bottom, y);
    // Clamped to the grid, so a polygon wholly above or below it leaves an empty range and the
    // loop does not run.
    int cy1 = std::max(0, int(std::floor(top / kCell))), cy2 = std::min(cellsY_ - 1, int(std::ceil(bottom / kCell)));
    for (int cy = cy1; cy <= cy2; ++cy) {
        double y = (cy + 0.5) * kCell;
        std::vector<double> crossings;
        for (size_t k = 0; k < polygon.size(); ++k) {
            auto [x1, y1] = polygon[k];
            auto [x2, y2] = polygon[(k + 1) % polygon.size()];
            // One end is tested the same way as the other, so a corner lying exactly on the row's
            // line is not counted twice along a side, and a level edge is never taken, which keeps
            // y2 - y1 from being zero.
            if ((y1 <= y) != (y2 <= y)) crossings.push_back(x1 + (y - y1) / (y2 - y1) * (x2 - x1));
        }
        std::sort(crossings.begin(), crossings.end());
        // Sorted crossings pair up as entry and exit, so the gaps of a concave shape stay empty.
        for (size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // The half turns an edge into cell middles: crossings at 1.2 and 3.6 cells give
            // ceil(0.7) = 1 to floor(3.1) = 3, whose middles are 1.5, 2.5 and 3.5.
            int cx1 = std::max(0, int(std::ceil(crossings[k] / kCell - 0.5)));
            int cx2 = std::min(cellsX_ - 1, int(std::floor(crossings[k + 1] / kCell - 0.5)));
            for (int cx = cx1; cx <= cx2; ++cx) cells_[size_t(cy) * size_t(cellsX_) + size_t(cx)] = 1;
        }
    }
}
