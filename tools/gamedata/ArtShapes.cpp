// The painters of the sprites drawn as what they are, and their table.
#include "tools/gamedata/ArtShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "tools/gamedata/ArtPalette.h"

namespace gamedata {

namespace {

constexpr ArtColour kOutline{20, 20, 24, 255};

ArtColour Dim(ArtColour c, double f)
{
    return {uint8_t(c.r * f), uint8_t(c.g * f), uint8_t(c.b * f), c.a};
}

double Cx(const ArtPaint& p) { return p.canvas.width / 2.0; }
double Cy(const ArtPaint& p) { return p.canvas.height / 2.0; }

// The hover pod a practice target flies on, under the round plate about its origin: a dark housing with
// its jet blowing down, bright while the target is live and guttering once it is shot.
void HoverPod(const ArtPaint& p, double plateRadius, bool live)
{
    const ArtCanvas& c = p.canvas;
    const double cx = p.originX, top = p.originY + plateRadius - 3;
    c.Polygon({{cx - 8, top}, {cx + 8, top}, {cx + 6, top + 8}, {cx - 6, top + 8}}, kOutline);
    c.Polygon({{cx - 7, top + 1}, {cx + 7, top + 1}, {cx + 5, top + 7}, {cx - 5, top + 7}}, kMachineFrame);
    const double jet = live ? c.height - (top + 8) : (c.height - (top + 8)) / 2;
    c.Polygon({{cx - 5, top + 8}, {cx + 5, top + 8}, {cx, top + 8 + jet}}, live ? kHoverJet : kHoverJetGuttering);
    if (live) c.Polygon({{cx - 2, top + 8}, {cx + 2, top + 8}, {cx, top + 8 + jet * 0.6}}, kHoverJetCore);
}

// Rings of red and white about the origin, outlined dark: a live target, on its hover pod where the art
// leaves room under the plate (the large targets of open space float without). The armoured one has a
// grey rim.
void Bullseye(const ArtPaint& p, bool armoured)
{
    const double cx = p.originX, cy = p.originY;
    double r = std::min({p.canvas.width / 2.0, double(p.originY), double(p.canvas.height - p.originY)});
    if (p.canvas.height - p.originY >= r + 12) HoverPod(p, r, true);
    p.canvas.Disc(cx, cy, r, kOutline);
    p.canvas.Disc(cx, cy, r - 1, armoured ? kStandGrey : kTargetRed);
    double inner = armoured ? r * 0.8 : r - 1;
    const ArtColour rings[] = {kTargetRed, kTargetWhite, kTargetRed, kTargetWhite};
    for (int i = 0; i < 4; ++i) p.canvas.Disc(cx, cy, inner * (4 - i) / 4.0, rings[i]);
}
void Target(const ArtPaint& p) { Bullseye(p, false); }
void ArmouredTarget(const ArtPaint& p) { Bullseye(p, true); }

// A shot-down target: its hover pod still aloft, its jet guttering, the plate's bracket snapped off above
// it with a scorch in the shooter's colour.
void Wreck(const ArtPaint& p, ArtColour mark)
{
    const ArtCanvas& c = p.canvas;
    const double cx = p.originX, r = std::min(c.width / 2.0, double(p.originY));
    HoverPod(p, r, false);
    const double top = p.originY + r - 3;
    c.Fill(int32_t(cx) - 2, int32_t(top) - 9, int32_t(cx) + 2, int32_t(top), kStandGrey);
    c.Line(cx - 7, top - 8, cx + 5, top - 13, 3, mark);
}
void WreckBlue(const ArtPaint& p) { Wreck(p, {60, 140, 255, 255}); }
void WreckRed(const ArtPaint& p) { Wreck(p, kTargetRed); }

// A shield emitter: a low plate on the ground with a glowing lens on top, under the place its shield's
// dome rises from (its origin, the middle of its foot).
void ShieldEmitter(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height;
    c.Polygon({{2.0, 4.0}, {w - 2.0, 4.0}, {double(w), double(h)}, {0.0, double(h)}}, kOutline);
    c.Polygon({{3.0, 5.0}, {w - 3.0, 5.0}, {w - 1.0, h - 1.0}, {1.0, h - 1.0}}, kMachineFrame);
    c.Disc(w / 2.0, 4, 4, kOutline);
    c.Disc(w / 2.0, 4, 3, kShieldLens);
}

// The stand a crate waits on: a pedestal with a bright top.
void CrateStand(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height;
    c.Polygon({{w * 0.1, 6.0}, {w * 0.9, 6.0}, {w * 0.75, double(h)}, {w * 0.25, double(h)}}, kMachineFrame);
    c.Fill(int32_t(w * 0.08), 2, int32_t(w * 0.92), 7, kDoorStripe);
}

// A crate: a box with two bands, in its metal's colour.
void Crate(const ArtPaint& p, ArtColour metal)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height;
    c.Fill(1, 3, w - 1, h, kOutline);
    c.Fill(2, 4, w - 2, h - 1, metal);
    c.Fill(2, h / 3, w - 2, h / 3 + 2, Dim(metal, 0.6));
    c.Fill(2, 2 * h / 3, w - 2, 2 * h / 3 + 2, Dim(metal, 0.6));
    c.Fill(w / 2 - 3, 0, w / 2 + 3, 4, kOutline);
}
void CrateSilver(const ArtPaint& p) { Crate(p, {190, 195, 205, 255}); }
void CrateGold(const ArtPaint& p) { Crate(p, {230, 185, 50, 255}); }
void CrateRed(const ArtPaint& p) { Crate(p, {200, 60, 50, 255}); }

// A power cell: a dark body with a glowing band and a terminal on top.
void Cell(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height;
    c.Fill(w / 2 - w / 6, 0, w / 2 + w / 6 + 1, 4, kCellGlow);
    c.Fill(0, 4, w, h, kOutline);
    c.Fill(1, 5, w - 1, h - 1, kCellBody);
    c.Fill(2, h / 2 - 3, w - 2, h / 2 + 3, kCellGlow);
}

// A landing pad: a deck plate with a red stripe; its lights run along the deck, one lit per frame.
void Pad(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height;
    c.Fill(0, 0, w, h, kOutline);
    c.Fill(1, 1, w - 1, h - 1, kMachineFrame);
    c.Fill(1, 4, w - 1, 8, kTargetRed);
    int32_t lights = std::max(2, p.frames);
    for (int32_t i = 0; i < lights; ++i) {
        int32_t lx = 4 + (w - 8) * i / (lights - 1);
        c.Disc(lx, 2, 2, i == p.frame % lights ? kDoorStripe : Dim(kDoorStripe, 0.35));
    }
}

// A blinking lamp: bright, half, dark, half.
void Lamp(const ArtPaint& p, ArtColour colour)
{
    static const double kBrightness[] = {1, 0.6, 0.25, 0.6};
    double f = kBrightness[(p.frame % 4 + 4) % 4];
    p.canvas.Disc(Cx(p), Cy(p), std::min(p.canvas.width, p.canvas.height) / 2.0, Dim(colour, f));
}
void LampBlue(const ArtPaint& p) { Lamp(p, {70, 150, 255, 255}); }
void LampGreen(const ArtPaint& p) { Lamp(p, kLampOn); }
void LampRed(const ArtPaint& p) { Lamp(p, kLampWaiting); }
void LampYellow(const ArtPaint& p) { Lamp(p, kDoorStripe); }

// A barricade: the bar between its end posts, striped, cracking as it takes damage (frame 1 hit, 2 badly
// damaged) and gone in frame 3, where only the posts stand. `left` and `right` say where the posts are (the
// wedges the posts collide with: 28 pixels long, from 64 or 98 pixels off the centre inwards).
void Barricade(const ArtPaint& p, int32_t postReach, bool leftPost)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height, ox = p.originX, oy = p.originY;
    auto post = [&](int32_t outer, int32_t inner) {
        double a = std::min(outer, inner), b = std::max(outer, inner);
        bool outerIsLeft = outer < inner;
        double ya = outerIsLeft ? 16 : 10, yb = outerIsLeft ? 10 : 16; // 32 high at the outer end, 20 inside
        c.Polygon({{a, oy - ya}, {b, oy - yb}, {b, oy + yb}, {a, oy + ya}}, kMachineFrame);
    };
    int32_t rightOuter = ox + postReach, rightInner = ox + postReach - 28;
    int32_t leftOuter = ox - postReach, leftInner = ox - postReach + 28;
    int32_t barLeft = leftPost ? leftInner : 0, barRight = rightInner;
    if (p.frame < 3) {
        c.Fill(barLeft, oy - 9, barRight, oy + 9, kOutline);
        for (int32_t x = barLeft; x < barRight; ++x)
            for (int32_t y = oy - 8; y < oy + 8; ++y)
                c.Put(x, y, ((x + y) / 6) % 2 ? kDoorStripe : ArtColour{40, 40, 40, 255});
        int cracks = p.frame == 1 ? 1 : p.frame == 2 ? 3 : 0;
        for (int k = 0; k < cracks; ++k) {
            double cx = barLeft + (barRight - barLeft) * (k + 1) / (cracks + 1.0);
            c.Line(cx - 4, oy - 9, cx + 3, oy + 9, 2, kOutline);
        }
    } else {
        c.Fill(barLeft, oy - 6, barLeft + 6, oy + 6, kOutline);
        c.Fill(barRight - 6, oy - 6, barRight, oy + 6, kOutline);
    }
    if (leftPost) post(leftOuter, leftInner);
    post(rightOuter, rightInner);
    (void)w;
    (void)h;
}
void Barricade2(const ArtPaint& p) { Barricade(p, 64, true); }
void BarricadeDiag(const ArtPaint& p) { Barricade(p, 98, true); }
void BarricadePart(const ArtPaint& p) { Barricade(p, 64, false); }

// The ship's health gauge over the ship: twelve cells along its foot, as many lit as the frame, red when
// two or fewer are left.
void HealthGauge(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height;
    c.Fill(0, h - 9, w, h, kOutline);
    int32_t cells = std::max(1, p.frames - 1);
    for (int32_t i = 0; i < cells; ++i) {
        int32_t x1 = 1 + (w - 2) * i / cells, x2 = 1 + (w - 2) * (i + 1) / cells - 1;
        ArtColour lit = p.frame <= 2 ? kLampWaiting : kLampOn;
        c.Fill(x1, h - 8, x2, h - 1, i < p.frame ? lit : kLampOff);
    }
}

// A turret: a thin barrel from the origin to the image's top edge (its zero angle points up) on a small
// round mount, so that little of the hull under it is hidden.
void Barrel(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    c.Line(p.originX + 0.5, p.originY + 0.5, p.originX + 0.5, 1, 3, kTurret);
    c.Disc(p.originX + 0.5, p.originY + 0.5, 3, Dim(kTurret, 0.7));
}

// The HUD's objective pointer: an arrow along its zero angle (it is turned towards the objective), outlined.
void Pointer(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    double w = c.width, h = c.height;
    auto arrow = [&](double inset) {
        double x0 = inset, x1 = w - inset * 1.6, y0 = inset, y1 = h - inset;
        double head = x0 + (x1 - x0) * 0.55, shaft = h * 0.2 - inset * 0.7;
        return std::vector<std::pair<double, double>>{{x0, h / 2 - shaft}, {head, h / 2 - shaft}, {head, y0}, {x1, h / 2},
                                                      {head, y1},          {head, h / 2 + shaft}, {x0, h / 2 + shaft}};
    };
    c.Polygon(arrow(0), kOutline);
    c.Polygon(arrow(2), kObjectivePointer);
}

// The marker over a near objective: four corner brackets about the centre.
void Brackets(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    int32_t w = c.width, h = c.height, l = std::max(4, w / 4);
    for (int32_t sx : {0, 1})
        for (int32_t sy : {0, 1}) {
            int32_t x = sx ? w - 3 : 0, y = sy ? h - 3 : 0;
            c.Fill(sx ? w - l : 0, y, sx ? w : l, y + 3, kObjectivePointer);
            c.Fill(x, sy ? h - l : 0, x + 3, sy ? h : l, kObjectivePointer);
        }
}

// An objective marker with a sign in its middle: a landing bar, an upward hook, a downward arrow, an eye.
void Sign(const ArtPaint& p, int kind)
{
    Brackets(p);
    const ArtCanvas& c = p.canvas;
    double w = c.width, h = c.height;
    if (kind == 0) c.Fill(int32_t(w * 0.25), int32_t(h * 0.6), int32_t(w * 0.75), int32_t(h * 0.68), kObjectivePointer);
    if (kind == 1) c.Polygon({{w * 0.5, h * 0.25}, {w * 0.7, h * 0.55}, {w * 0.3, h * 0.55}}, kObjectivePointer);
    if (kind == 2) c.Polygon({{w * 0.3, h * 0.45}, {w * 0.7, h * 0.45}, {w * 0.5, h * 0.75}}, kObjectivePointer);
    if (kind == 3) {
        c.Ring(w / 2, h / 2, w * 0.12, w * 0.2, kObjectivePointer);
        c.Disc(w / 2, h / 2, w * 0.06, kObjectivePointer);
    }
}
void SignLand(const ArtPaint& p) { Sign(p, 0); }
void SignPickup(const ArtPaint& p) { Sign(p, 1); }
void SignDropoff(const ArtPaint& p) { Sign(p, 2); }
void SignEye(const ArtPaint& p) { Sign(p, 3); }

// The tutorial's darkening, stretched over the screen about what a message shows: dark all round a clear
// oval in the middle, which fades out towards its rim.
void Darkening(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    double rx = c.width * 0.09, ry = c.height * 0.1;
    for (int32_t y = 0; y < c.height; ++y)
        for (int32_t x = 0; x < c.width; ++x) {
            double d = std::hypot((x + 0.5 - Cx(p)) / rx, (y + 0.5 - Cy(p)) / ry);
            c.Put(x, y, {0, 0, 0, uint8_t(255 * std::clamp(d - 1, 0.0, 1.0))});
        }
}

// The ring about what a tutorial message shows.
void FocusRing(const ArtPaint& p)
{
    double r = std::min(p.canvas.width, p.canvas.height) / 2.0;
    p.canvas.Ring(Cx(p), Cy(p), r - 4, r - 1, {0, 215, 0, 255});
}

// The tutorial's message box: a see-through dark panel in a green frame, so that the ship and the level
// under it still show.
void MessagePanel(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    c.Fill(0, 0, c.width, c.height, {0, 16, 0, 120});
    c.Frame(0, 0, c.width, c.height, 2, {0, 215, 0, 255});
}

// The key that ends a tutorial message: a key cap saying "SPACE", or the pad's round "A" button.
void KeyCap(const ArtPaint& p, bool pad)
{
    const ArtCanvas& c = p.canvas;
    std::string word = pad ? "A" : "SPACE";
    if (pad) {
        double r = std::min(c.width, c.height) / 2.0 - 2;
        c.Disc(Cx(p), Cy(p), r, {40, 160, 60, 255});
        c.Ring(Cx(p), Cy(p), r - 2, r, {220, 240, 220, 255});
    } else {
        c.Fill(2, 4, c.width - 2, c.height - 4, {70, 74, 82, 255});
        c.Frame(2, 4, c.width - 2, c.height - 4, 2, {220, 220, 225, 255});
    }
    if (p.large)
        c.Text((c.width - ArtCanvas_TextWidth(word, *p.large)) / 2, (c.height - ArtCanvas_TextHeight(*p.large)) / 2, word, *p.large);
}
void KeyCapKeys(const ArtPaint& p) { KeyCap(p, false); }
void KeyCapPad(const ArtPaint& p) { KeyCap(p, true); }

// A secondary weapon's round in the HUD's ring about the ship: loaded and ready (bright), loaded and waiting
// to fire again (dim), spent (its outline only).
void Round(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    bool ready = p.sprite.find("_On") != std::string_view::npos, waiting = p.sprite.find("_Wait") != std::string_view::npos;
    ArtColour body = ready ? ArtColour{255, 170, 40, 255} : waiting ? ArtColour{140, 110, 60, 255} : ArtColour{0, 0, 0, 0};
    double w = c.width, h = c.height;
    std::vector<std::pair<double, double>> shell = {{w / 2, 0}, {w, h * 0.35}, {w, h}, {0, h}, {0, h * 0.35}};
    c.Polygon(shell, kOutline);
    std::vector<std::pair<double, double>> inner = {{w / 2, 2}, {w - 1.5, h * 0.38}, {w - 1.5, h - 1.5}, {1.5, h - 1.5}, {1.5, h * 0.38}};
    c.Polygon(inner, body.a ? body : ArtColour{70, 70, 78, 120});
}

// The menus' pointer at the chosen row (it points left, at the row), and the key that takes the row: Enter
// on the keyboard, A on the pad.
void MenuPointer(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    c.Polygon({{0, c.height / 2.0}, {double(c.width), 0}, {double(c.width), double(c.height)}}, {0, 215, 0, 255});
}
void MenuKey(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    bool pad = p.sprite.back() == 'A';
    if (pad) c.Disc(c.width / 2.0, c.height / 2.0, c.width / 2.0, {40, 160, 60, 255});
    else c.Fill(0, 0, c.width, c.height, {70, 74, 82, 255});
    if (p.small) {
        std::string word = pad ? "A" : "E";
        c.Text((c.width - ArtCanvas_TextWidth(word, *p.small)) / 2, (c.height - ArtCanvas_TextHeight(*p.small)) / 2, word, *p.small);
    }
}

// The mouse's pointer: in flight a sight ring with a cross (green, red while the guns fire) about its
// middle, where the guns aim; on the other screens an arrow from its top left corner, where it points.
void Sight(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    ArtColour colour = p.sprite.find("red") != std::string_view::npos ? kTargetRed : kLampOn;
    c.Ring(Cx(p), Cy(p), c.width / 2.0 - 3, c.width / 2.0 - 1, colour);
    c.Line(Cx(p), 0, Cx(p), c.height * 0.35, 2, colour);
    c.Line(Cx(p), c.height * 0.65, Cx(p), c.height, 2, colour);
    c.Line(0, Cy(p), c.width * 0.35, Cy(p), 2, colour);
    c.Line(c.width * 0.65, Cy(p), c.width, Cy(p), 2, colour);
}
void Arrow(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    double w = c.width, h = c.height;
    c.Polygon({{0, 0}, {w * 0.75, h * 0.6}, {w * 0.4, h * 0.62}, {w * 0.55, h}, {w * 0.4, h}, {w * 0.25, h * 0.68}, {0, h * 0.9}}, kOutline);
    c.Polygon({{1.5, 2.5}, {w * 0.65, h * 0.56}, {w * 0.33, h * 0.58}, {w * 0.48, h - 1.5}, {w * 0.42, h - 1.5}, {w * 0.27, h * 0.63}, {1.5, h * 0.8}},
              {240, 240, 240, 255});
}

// A region of a campaign map: red while it can be captured (frame 1), green once the fleet holds it (frame 0).
void Region(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    ArtColour fill = p.frame == 0 ? ArtColour{40, 200, 80, 200} : ArtColour{220, 45, 45, 200};
    c.Fill(0, 0, c.width, c.height, fill);
    c.Frame(0, 0, c.width, c.height, 2, {250, 250, 250, 255});
}

// The chain snapping (it is made at the ship, its origin the image's top middle): a flash where the chain
// hung, under the ship, a ring spreading from it and the link's pieces flying off, all fading over the frames.
void ChainSnap(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    double t = p.frames > 1 ? double(p.frame) / (p.frames - 1) : 0, fade = 1 - t * 0.85;
    double cx = c.width / 2.0, cy = c.height / 2.0;
    auto faded = [&](ArtColour colour) { return ArtColour{colour.r, colour.g, colour.b, uint8_t(255 * fade)}; };
    c.Ring(cx, cy, 5 + 9 * t, 7.5 + 9 * t, faded({255, 170, 30, 255}));
    if (t < 0.6) c.Disc(cx, cy, 6 - 6 * t, faded({255, 236, 120, 255}));
    for (double angle : {200.0, 245.0, 295.0, 340.0}) {
        double a = angle * M_PI / 180, d = 4 + 10 * t;
        double px = cx + std::cos(a) * d, py = cy - std::sin(a) * d;
        c.Fill(int32_t(px) - 1, int32_t(py) - 2, int32_t(px) + 2, int32_t(py) + 2, faded({205, 205, 215, 255}));
    }
}

// A panel the code writes on (a map pop-up, the pause panel): dark and nearly opaque inside its frame, so
// that what lies under it does not show through the words; a neutral grey, since the buttons on such
// panels are their blue faces.
void TextPanel(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    c.Fill(0, 0, c.width, c.height, {18, 20, 24, 240});
    c.Frame(0, 0, c.width, c.height, 3, {120, 130, 150, 255});
    c.Frame(0, 0, c.width, c.height, 1, {230, 230, 235, 255});
}

// The hangar's ship panel: a text panel with the names of its four rows of pips over them (the code draws
// the rows at 515 and 735 across, 579 and 642 down, their first pips 15 pixels in, the panel's corner at
// 455, 451): armour and speed, turrets and equipment.
void ShipPanel(const ArtPaint& p)
{
    TextPanel(p);
    const datafile::FontImage* font = p.large ? p.large : p.small;
    if (!font) return;
    const struct {
        const char* name;
        int32_t x, y;
    } rows[] = {{"Armour", 530, 579}, {"Speed", 750, 579}, {"Turrets", 530, 642}, {"Equipment", 750, 642}};
    for (const auto& row : rows)
        p.canvas.Text(row.x - 455, row.y - 451 - ArtCanvas_TextHeight(*font) - 3, row.name, *font, {200, 205, 215, 255});
}

// The radar's frame about its map (the radar shades the map's box itself, then draws the map picture and
// the dots over it): an outline only, so that nothing more than the radar's own shade lies over the level.
void RadarFrame(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    c.Frame(0, 0, c.width, c.height, 3, {120, 130, 150, 255});
    c.Frame(0, 0, c.width, c.height, 1, {20, 20, 24, 255});
}

// A room's radar map picture: clear (the rooms' rock is not mapped), so that the level shows through the
// radar's shade.
void RadarMap(const ArtPaint&) {}

// The lock on a menu row that cannot be taken yet: a padlock, its shackle over its body.
void Padlock(const ArtPaint& p)
{
    const ArtCanvas& c = p.canvas;
    double w = c.width, h = c.height;
    c.Ring(w / 2, h * 0.4, w * 0.2, w * 0.32, {200, 205, 215, 255});
    c.Fill(int32_t(w * 0.12), int32_t(h * 0.42), int32_t(w * 0.88), int32_t(h * 0.96), kOutline);
    c.Fill(int32_t(w * 0.12) + 1, int32_t(h * 0.42) + 1, int32_t(w * 0.88) - 1, int32_t(h * 0.96) - 1, {230, 185, 50, 255});
    c.Fill(int32_t(w * 0.46), int32_t(h * 0.58), int32_t(w * 0.54) + 1, int32_t(h * 0.82), kOutline);
}

// A line of small print on the title screen.
void Words(const ArtPaint& p, const char* words)
{
    // The buttons' letters where the line fits in them, else the small print.
    const datafile::FontImage* font = p.large && ArtCanvas_TextWidth(words, *p.large) <= p.canvas.width ? p.large : p.small;
    if (font) p.canvas.Text(1, (p.canvas.height - ArtCanvas_TextHeight(*font)) / 2, words, *font, {60, 60, 70, 255});
}
void CreditLine(const ArtPaint& p) { Words(p, "The Rezuzad Vexa team"); }
void CopyrightLine(const ArtPaint& p) { Words(p, "(c) Rezuzad Vexa"); }

constexpr ArtShape kShapes[] = {
    {"spr_Barricade_2", Barricade2, true},
    {"spr_Barricade_Diag", BarricadeDiag, true},
    {"spr_Barricade_Part", BarricadePart, true},
    {"spr_Base_Red", Pad, true},
    {"spr_Chain_Explo", ChainSnap, true},
    {"spr_Copyright", CopyrightLine, false},
    {"spr_Cursor", Arrow, false},
    {"spr_Camp_Message_Base", TextPanel, false},
    {"spr_CrateStand", CrateStand, false},
    {"spr_Credit", CreditLine, false},
    {"spr_Hud_Obj_Arrow", Pointer, false},
    {"spr_IM_But_G", KeyCapPad, false},
    {"spr_IM_But_K", KeyCapKeys, false},
    {"spr_IM_Circle", FocusRing, false},
    {"spr_Icon_*", Round, false},
    {"spr_IM_Fade", Darkening, false},
    {"spr_IM_Tut_Message", MessagePanel, false},
    {"spr_Light_Blink_Blue", LampBlue, true},
    {"spr_Light_Blink_Green", LampGreen, true},
    {"spr_Light_Blink_Red", LampRed, true},
    {"spr_Light_Blink_Yellow", LampYellow, true},
    {"spr_Menu_A", MenuKey, false},
    {"spr_Menu_E", MenuKey, false},
    {"spr_Menu_Lock", Padlock, false},
    {"spr_Menu_Pointer", MenuPointer, false},
    {"spr_Objective_Dropoff", SignDropoff, false},
    {"spr_Objective_Eye", SignEye, false},
    {"spr_Objective_Highlight", Brackets, false},
    {"spr_Objective_Land", SignLand, false},
    {"spr_Objective_Pickup", SignPickup, false},
    {"spr_Overlay_Health", HealthGauge, true},
    {"spr_Player_Turret_Cannon", Barrel, false},
    {"spr_Player_Turret_Gun_Double", Barrel, false},
    {"spr_Player_Turret_Gun_Single", Barrel, false},
    {"spr_Player_Turret_Shotgun", Barrel, false},
    {"spr_Main_Screen_Ship_Select", ShipPanel, false},
    {"spr_Pause_Menu", TextPanel, false},
    {"spr_Power_Unit", Cell, false},
    {"spr_Resource_Crate_Gold", CrateGold, false},
    {"spr_Resource_Crate_Red", CrateRed, false},
    {"spr_Resource_Crate_Silver", CrateSilver, false},
    {"spr_Radar", RadarFrame, false},
    {"spr_Radar_E*", RadarMap, false},
    {"spr_Radar_Test_Ai", RadarMap, false},
    {"spr_Reg_*", Region, true},
    {"spr_RoundTarget_Armour", ArmouredTarget, false},
    {"spr_RoundTarget_Large", Target, false},
    {"spr_RoundTarget_Small", Target, false},
    {"spr_Ship_Turret", Barrel, false},
    {"spr_Target_DeadBlue_Small", WreckBlue, false},
    {"spr_Turret_Shield_Emitter_2", ShieldEmitter, false},
    {"spr_Target_DeadRed_Small", WreckRed, false},
    {"spr_green_cursor", Sight, false},
    {"spr_red_cursor", Sight, false},
};

} // namespace

const ArtShape* ArtShapes_Find(std::string_view sprite)
{
    for (const ArtShape& shape : kShapes) {
        bool prefix = !shape.sprite.empty() && shape.sprite.back() == '*';
        std::string_view name = prefix ? shape.sprite.substr(0, shape.sprite.size() - 1) : shape.sprite;
        if (prefix ? sprite.substr(0, name.size()) == name : sprite == name) return &shape;
    }
    return nullptr;
}

void ArtShapes_Stars(const ArtCanvas& canvas)
{
    canvas.Fill(0, 0, canvas.width, canvas.height, kSky);
    // A fixed scatter: one star in each 32-pixel square, at a place and brightness of its own.
    for (int32_t gy = 0; gy < canvas.height; gy += 32)
        for (int32_t gx = 0; gx < canvas.width; gx += 32) {
            uint32_t hash = uint32_t(gx) * 2654435761u ^ uint32_t(gy) * 40503u;
            hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
            int32_t x = gx + int32_t(hash % 28) + 2, y = gy + int32_t((hash >> 8) % 28) + 2;
            int32_t bright = 60 + int32_t((hash >> 16) % uint32_t(kStarBrightest - 60));
            ArtColour star{uint8_t(bright * 0.8), uint8_t(bright * 0.85), uint8_t(bright), 255};
            canvas.Put(x, y, star);
            if ((hash >> 24) % 4 == 0) { // a brighter one spreads to its neighbours
                canvas.Put(x + 1, y, star);
                canvas.Put(x, y + 1, star);
                canvas.Put(x + 1, y + 1, star);
            }
        }
}

} // namespace gamedata
