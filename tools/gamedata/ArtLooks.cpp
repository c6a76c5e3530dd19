// The name rules for the placeholder looks and the table of painted click zones.
#include "tools/gamedata/ArtLooks.h"

#include "tools/gamedata/ArtShapes.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace gamedata {

namespace {

std::string Lower(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool HasAny(const std::string& name, std::initializer_list<const char*> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](const char* part) { return name.find(part) != std::string::npos; });
}

// A zone the code tests in room coordinates, over an image drawn with its top left corner at (left, top).
ArtZone InRoom(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t left, int32_t top, const char* label)
{
    return {x1 - left, y1 - top, x2 - left, y2 - top, label};
}

} // namespace

ArtLook ArtLooks_OfSprite(std::string_view name, int32_t width, int32_t height)
{
    if (ArtShapes_Find(name)) return ArtLook::Painted;
    std::string n = Lower(name);
    if (HasAny(n, {"bullet", "shot", "spark", "impact", "flash", "particle", "part_", "smoke", "debris", "shrapnel",
                   "bomblet", "puff", "casing", "explo", "trail", "bang"}) &&
        n.find("screenshot") == std::string::npos)
        return ArtLook::Plain;
    if (std::min(width, height) >= 20 &&
        HasAny(n, {"button", "_but_", "panel", "menu", "message", "msgbox", "msg_", "dialogue", "screen_control",
                   "ship_select", "talking_head", "splash_back", "_tut_", "highlight", "camp_exit", "_logs", "console", "launch", "fade"}))
        return ArtLook::Frame;
    return ArtLook::Marked;
}

std::vector<ArtZone> ArtLooks_ClickZones(std::string_view image, int32_t width, int32_t height)
{
    // The hangar's walls: the left one (placed at 0, 0) holds the way back to the map and the loadout, the
    // right one (placed at 1280, 0 with its origin at its top right corner, 337 wide) the launch.
    if (image == "spr_Main_Screen_Control_Left" || image == "spr_Main_Screen_Control_Left_GP")
        return {InRoom(107, 83, 261, 174, 0, 0, "MAP"), InRoom(72, 552, 221, 644, 0, 0, "LOADOUT")};
    if (image == "spr_Main_Screen_Control_Right" || image == "spr_Main_Screen_Control_Right_GP")
        return {InRoom(1000, 625, 1273, 720, 1280 - 337, 0, "LAUNCH")};
    // The campaign map's message boxes close from their top right 64 x 64 corner.
    if (image == "spr_Camp_Message_Base") return {{776 - 64, 0, 776, 64, "Close"}};
    // The message boxes' buttons are clicked anywhere on them; the code writes their cost from 264 pixels in,
    // so the label takes the part before it.
    const struct {
        const char* prefix;
        const char* label;
    } buttons[] = {{"spr_Camp_Launch_Mission", "Launch mission"}, {"spr_Camp_Assault_Button", "Assault"},
                   {"spr_Camp_Exploit_Button", "Exploit"},        {"spr_Camp_Repair_Button", "Repair"},
                   {"spr_Camp_Replay_Button", "Replay"},          {"spr_Camp_Cont_Button", "Continue"}};
    for (const auto& button : buttons)
        if (image.substr(0, std::string_view(button.prefix).size()) == button.prefix)
            return {{4, 4, std::min(width, 256) - 4, height - 4, button.label}};
    // The map's exit (placed at 0, 0).
    if (image == "spr_Camp_Exit") return {InRoom(0, 0, 132, 98, 0, 0, "EXIT")};
    return {};
}

std::string ArtLooks_Caption(std::string_view image)
{
    // The result screens go on with a click, and say so; the stage cards, shown while a mission's room fades
    // in or out, name the stage.
    const struct {
        const char* image;
        const char* caption;
    } cards[] = {{"spr_MissionAccomplished", "Mission accomplished\nClick to continue"},
                 {"spr_MissionFailed", "Mission failed\nClick to continue"},
                 {"spr_Stage_1", "Stage 1"},
                 {"spr_Stage_2", "Stage 2"},
                 {"spr_Stage_3", "Stage 3"},
                 {"spr_Stage_4", "Stage 4"},
                 {"spr_Stage_5", "Stage 5"},
                 {"spr_Stage_B", "Bonus stage"},
                 {"spr_Stage_S", "Secret stage"}};
    for (const auto& card : cards)
        if (image == card.image) return card.caption;
    return {};
}

} // namespace gamedata
