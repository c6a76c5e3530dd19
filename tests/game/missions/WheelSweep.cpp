// The switch wheels' swept ground: the hull of a cradle's plate at every turn of the wheel.
#include "tests/game/missions/WheelSweep.h"

#include "game/assets/AssetIndex.h"
#include "runner/instance/Instance.h"

#include <algorithm>
#include <cmath>

namespace pilot {

namespace {

constexpr double kPin = 80;      // from the hub to each cradle's pin
constexpr double kTilt = 10;     // degrees a cradle swings either way about hanging level
constexpr double kMargin = 4;    // pixels more all round, for the plates' jostle on their pins
constexpr double kHang = 40;     // pixels more above: a cargo hangs that much lower than the routes allow for
// The plate's corners from its pin, hanging level.
constexpr double kPlate[4][2] = {{-27, 17}, {29, 17}, {29, 22}, {-27, 22}};

double Cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The convex hull, anticlockwise as the library keeps its polygons (monotone chain).
std::vector<Point> Hull(std::vector<Point> points)
{
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<Point> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (size_t i = points.size() - 1, low = k + 1; i > 0; --i) {
        while (k >= low && Cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 0 ? k - 1 : 0);
    return hull;
}

} // namespace

std::vector<BodyOutline> WheelSweeps()
{
    std::vector<BodyOutline> sweeps;
    for (CInstance* wheel : All(assets::obj_Switch_Wheel)) {
        std::vector<Point> corners;
        for (int turn = 0; turn < 360; turn += 5) {
            double a = turn * M_PI / 180;
            Point pin{wheel->x + kPin * std::sin(a), wheel->y - kPin * std::cos(a)};
            for (double tilt : {-kTilt, kTilt}) {
                double t = tilt * M_PI / 180, c = std::cos(t), s = std::sin(t);
                for (const auto& corner : kPlate) {
                    double x = corner[0] * c - corner[1] * s, y = corner[0] * s + corner[1] * c;
                    double d = std::hypot(x, y);
                    Point at{pin.x + x * (d + kMargin) / d, pin.y + y * (d + kMargin) / d};
                    corners.push_back(at);
                    corners.push_back({at.x, at.y - kHang});
                }
            }
        }
        BodyOutline sweep;
        sweep.points = Hull(std::move(corners));
        sweep.owner = IdOf(wheel);
        sweeps.push_back(std::move(sweep));
    }
    return sweeps;
}

} // namespace pilot
