// Draws the fourteen 64 x 64 particle shapes (white, the shape in the alpha channel) and the plain white
// image, encodes each as PNG and writes them as byte arrays into one C++ source:
//     make_shape_images runner/graphics/builtinimages/ParticleShapeImages.cpp
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Describes each shape as a function from a point to an alpha value, samples it into a white RGBA
// image, encodes that with libpng and appends the bytes to one C++ text. The helpers supply
// distances, soft edges and repeatable noise, which the table in Shapes combines. The output is
// opened only after every shape has been encoded, so an encoding failure leaves an existing file
// alone.
constexpr int kSize = 64;
constexpr double kPi = 3.14159265358979323846;
constexpr double kCentre = 31.5;

using Coverage = std::function<double(double x, double y)>; // alpha 0..1 at a point of the image

double Clamp01(double v) { return std::min(1.0, std::max(0.0, v)); }
double Radius(double x, double y) { return std::hypot(x - kCentre, y - kCentre); }
// 1 inside radius r, falling to 0 over one pixel.
double Inside(double d, double r) { return Clamp01(r - d + 0.5); }

// Smooth value noise over the plane, from a small integer hash (repeatable on every machine).
double Hash(int x, int y, int seed)
{
    // Unsigned arithmetic wraps by definition, and negative coordinates convert to it without
    // trouble, so a grid point and seed give the same value everywhere. The low 16 bits are scaled
    // to 0..1, both ends included.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return double((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}
// Blends the hashed values of the four grid points around the position, so the result stays within
// 0..1 and equals the hash at a grid point itself.
double Noise(double x, double y, int seed)
{
    int xi = int(std::floor(x)), yi = int(std::floor(y));
    double fx = x - xi, fy = y - yi;
    // This easing has no slope at 0 and 1, which hides creases where cells meet; 0.25 becomes
    // 0.15625.
    fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
    double a = Hash(xi, yi, seed), b = Hash(xi + 1, yi, seed), c = Hash(xi, yi + 1, seed), d = Hash(xi + 1, yi + 1, seed);
    return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}
// The weights add up to 1, so the sum stays in 0..1. Each finer layer has its own seed, so a
// caller's seed also uses the next two.
double Fractal(double x, double y, int seed)
{
    return 0.55 * Noise(x / 12, y / 12, seed) + 0.3 * Noise(x / 6, y / 6, seed + 1) + 0.15 * Noise(x / 3, y / 3, seed + 2);
}

// Distance from a point to the segment from the centre along an angle, of the given length.
double RayDistance(double x, double y, double angle, double length)
{
    double dx = std::cos(angle), dy = std::sin(angle);
    double px = x - kCentre, py = y - kCentre;
    // The projection onto the ray, held to its ends. For angle 0 and length 29, a point 10 right
    // and 3 down of the centre is 3 away; one 40 right and 3 down is measured from the tip, about
    // 11.4 away.
    double t = std::min(length, std::max(0.0, px * dx + py * dy));
    return std::hypot(px - t * dx, py - t * dy);
}

bool InStar(double x, double y)
{
    // Five outer points (radius 30) and five inner ones (radius 12), the first pointing up.
    double px[10], py[10];
    // The vertices alternate every 36 degrees, and since y grows downwards, -90 degrees is up. The
    // star reaches 30 above its middle but only about 24 below, so moving it down by 1.5 evens the
    // margins: it spans y 3 to about 57.3.
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? 12.0 : 30.0, a = -kPi / 2 + i * kPi / 5;
        px[i] = kCentre + r * std::cos(a), py[i] = kCentre + 1.5 + r * std::sin(a);
    }
    bool inside = false;
    // Even-odd test: each edge crossed to the right of the point flips the answer. j trails i and
    // starts at 9, which closes the outline. Comparing the ends' sides first also skips level
    // edges, whose division would be by zero.
    for (int i = 0, j = 9; i < 10; j = i++)
        if ((py[i] > y) != (py[j] > y) && x < (px[j] - px[i]) * (y - py[i]) / (py[j] - py[i]) + px[i]) inside = !inside;
    return inside;
}

double Snowflake(double x, double y)
{
    // Holds the distance to the nearest stroke, so strokes that overlap merge without becoming
    // brighter.
    double best = 1e9;
    for (int arm = 0; arm < 6; ++arm) {
        double a = arm * kPi / 3 - kPi / 2;
        best = std::min(best, RayDistance(x, y, a, 29));
        // Two pairs of side branches on each arm.
        for (double along : {12.0, 20.0}) {
            double bx = kCentre + along * std::cos(a), by = kCentre + along * std::sin(a);
            for (double side : {-1.0, 1.0}) {
                double b = a + side * kPi / 4, len = along < 15 ? 7.0 : 5.0;
                double dx = std::cos(b), dy = std::sin(b), qx = x - bx, qy = y - by;
                // The same projection as in RayDistance, but from the branch's root on the arm, as
                // that function measures only from the centre.
                double t = std::min(len, std::max(0.0, qx * dx + qy * dy));
                best = std::min(best, std::hypot(qx - t * dx, qy - t * dy));
            }
        }
    }
    return Inside(best, 1.6);
}

double Blob(double x, double y, int seed, double radius, double density)
{
    double r = Radius(x, y), a = std::atan2(y - kCentre, x - kCentre);
    // The outline's noise is read along a circle in the noise plane, so it joins up where atan2
    // jumps from pi to -pi. The edge wanders between 0.75 and 1.1 times the radius.
    double edge = radius * (0.75 + 0.35 * Noise(std::cos(a) * 2 + 5, std::sin(a) * 2 + 5, seed));
    double body = Clamp01((edge - r) / 5.0);
    // The texture factor runs from 0.55 to 1.15 before density: at 1.6 that is 0.88 to 1.84,
    // mostly solid once clamped, while at 1.0 more of the mottling shows.
    return body * Clamp01(density * (0.55 + 0.6 * Fractal(x, y, seed + 7)));
}

// The name becomes part of two C++ identifiers in the output, so it may hold only characters valid
// there. The alpha may stray outside 0..1, as Render clamps each sample.
struct Shape {
    const char* name;
    Coverage alpha;
};

const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = {
        {"white", [](double, double) { return 1.0; }},
        {"pixel", [](double x, double y) { return std::fabs(x - kCentre) < 2 && std::fabs(y - kCentre) < 2 ? 1.0 : 0.0; }},
        {"disk", [](double x, double y) { return Inside(Radius(x, y), 30); }},
        {"square", [](double x, double y) { return x >= 2 && x < 62 && y >= 2 && y < 62 ? 1.0 : 0.0; }},
        {"line", [](double x, double y) { return x >= 1 && x < 63 && std::fabs(y - kCentre) < 2 ? 1.0 : 0.0; }},
        {"star", [](double x, double y) { return InStar(x, y) ? 1.0 : 0.0; }},
        {"circle", [](double x, double y) { return Clamp01(1.5 - std::fabs(Radius(x, y) - 29)); }},
        {"ring", [](double x, double y) { double r = Radius(x, y); return Inside(r, 30) * Clamp01(r / 30); }},
        {"sphere", [](double x, double y) { double r = Radius(x, y); return Inside(r, 30) * Clamp01(1 - r / 30); }},
        {"flare", [](double x, double y) {
             double r = Radius(x, y);
             // A solid core within a glow that falls to about 0.29 at radius 7. The last factor
             // takes it to zero between 27 and 31, so the glow is not cut off at the image's edge.
             return Clamp01(std::max(Inside(r, 3.5), 0.8 * std::exp(-r / 7.0)) * Clamp01((31 - r) / 4));
         }},
        {"spark", [](double x, double y) {
             double best = 0, r = Radius(x, y);
             for (int ray = 0; ray < 8; ++ray) {
                 // Even rays, along the axes, are long and the diagonals short. Each fades towards
                 // its tip: halfway along a long one, at 15, alpha is 1 - 15/31, about 0.52.
                 double len = ray % 2 ? 20.0 : 30.0;
                 best = std::max(best, Clamp01(1.2 - RayDistance(x, y, ray * kPi / 4, len)) * Clamp01(1 - r / (len + 1)));
             }
             return std::max(best, Inside(r, 2.5));
         }},
        {"explosion", [](double x, double y) { return Blob(x, y, 11, 30, 1.6); }},
        {"cloud", [](double x, double y) { return 0.45 * Blob(x, y, 23, 30, 1.0); }},
        {"smoke", [](double x, double y) { double r = Radius(x, y) / 15.0; return std::exp(-r * r) * Clamp01((31 - Radius(x, y)) / 3); }},
        {"snow", [](double x, double y) { return Snowflake(x, y); }},
    };
    return shapes;
}

// RGBA pixels, white, alpha averaged over 4 x 4 samples per pixel.
std::vector<uint8_t> Render(const Coverage& alpha)
{
    // Colour stays white even where alpha is 0, so filtering the image brings in no dark fringe.
    std::vector<uint8_t> rgba(size_t(kSize) * kSize * 4, 255);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            double sum = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx) sum += Clamp01(alpha(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4));
            // A pixel with 8 of its 16 samples covered gives 127.5, which rounds to 128.
            rgba[(size_t(y) * kSize + x) * 4 + 3] = uint8_t(std::lround(sum / 16 * 255));
        }
    return rgba;
}

std::vector<uint8_t> EncodePng(const std::vector<uint8_t>& rgba)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = kSize, image.height = kSize;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the size needed; the second call writes the bytes. An
    // empty result means failure, and main stops on it.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return {};
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_shape_images OUTPUT.cpp\n");
        return 2;
    }
    std::string text = "// The built-in particle shape images and the plain white image, as PNG bytes: written by\n"
                       "// tools/shapes (make_shape_images); draw them again there rather than editing the bytes.\n"
                       "#include \"runner/graphics/builtinimages/ParticleShapeImages.h\"\n\n";
    for (const Shape& shape : Shapes()) {
        std::vector<uint8_t> png = EncodePng(Render(shape.alpha));
        if (png.empty()) return 1;
        std::string name = shape.name;
        text += "static const uint8_t kPng_" + name + "[" + std::to_string(png.size()) + "] = {";
        for (size_t i = 0; i < png.size(); ++i) {
            if (i % 20 == 0) text += "\n   ";
            char byte[8];
            std::snprintf(byte, sizeof byte, " %u,", png[i]);
            text += byte;
        }
        text += "\n};\nconst BuiltinImageBytes kShapeImage_" + name + " = {kPng_" + name + ", sizeof kPng_" + name + "};\n\n";
    }
    FILE* out = std::fopen(argv[1], "wb");
    if (!out) return 1;
    std::fwrite(text.data(), 1, text.size(), out);
    return std::fclose(out) == 0 ? 0 : 1;
}
