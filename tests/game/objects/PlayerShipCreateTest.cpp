// The ship variants as the level's ship creation makes them from the profile (armour, engine, strafe,
// turrets, pod), the player globals and the hook; and the profile itself (its file and ship table).
#include "tests/game/objects/PlayerShipFixture.h"

using namespace kit;

namespace {

// One row holds the three profile choices given to MakeShip (ship, turret, pod) and what the
// creation must leave behind: the object indices of ship, turrets and pod, the armour and the
// engine and strafe strengths.
struct VariantCase {
    int ship;
    int object;
    double maxHealth, thrust, strafe;
    int turret, turretObject;
    int pod, podObject;
    // Goes with the pod, not the ship: pod 1 gives "missiles", pod 4 "rockets", and pods 0, 2 and
    // 3 "bombs".
    const char* word;
};

// The ship number is the profile's choice, not the row's index: the rows run from 0 to 8 and then
// jump to 12, which makes the Wasp object again with 300 armour instead of 100. Turret choices 0
// and 7 both make the single gun.
const VariantCase kVariants[] = {
    {0, obj_Player_Wasp, 100, 340, 130, 0, obj_Player_Turret_Gun_Single, 0, obj_Player_Small_Bomb_Pod, "bombs"},
    {1, obj_Player_Griffin, 350, 100, 60, 1, obj_Player_Turret_Shotgun, 1, obj_Player_Missile_Pod, "missiles"},
    {2, obj_Player_Hawk, 300, 290, 130, 2, obj_Player_Turret_Laser, 2, obj_Player_Large_Bomb_Pod, "bombs"},
    {3, obj_Player_Falcon, 250, 155, 130, 3, obj_Player_Turret_Beam_Laser, 3, obj_Player_Mini_Rocket_Pod, "bombs"},
    {4, obj_Player_Hornet, 350, 190, 130, 4, obj_Player_Turret_Plasma_Arc, 4, obj_Player_Cluster_Pod, "rockets"},
    {5, obj_Player_Mosquito, 250, 285, 140, 5, obj_Player_Turret_Lightning, 0, obj_Player_Small_Bomb_Pod, "bombs"},
    {6, obj_Player_Vulture, 400, 100, 60, 6, obj_Player_Turret_Gun_Cannon, 1, obj_Player_Missile_Pod, "missiles"},
    {7, obj_Player_Raptor, 500, 100, 110, 7, obj_Player_Turret_Gun_Single, 2, obj_Player_Large_Bomb_Pod, "bombs"},
    {8, obj_Player_Kite, 100, 100, 130, 0, obj_Player_Turret_Gun_Single, 3, obj_Player_Mini_Rocket_Pod, "bombs"},
    {12, obj_Player_Wasp, 300, 340, 130, 1, obj_Player_Turret_Shotgun, 4, obj_Player_Cluster_Pod, "rockets"},
};

} // namespace

// All ten ships are made in one Create and checked there. Mismatches are gathered as text with the
// ship's number and reported after the run, so a wrong row still lets the later rows be checked.
TEST_F(PlayerShipTest, EveryVariantIsMadeWithItsArmourEngineStrafeTurretsAndPod)
{
    std::vector<std::string> failures;
    OnCreate([&] {
        global.MOUSE_CONTROLS = 0;
        for (size_t i = 0; i < std::size(kVariants); ++i) {
            const VariantCase& c = kVariants[i];
            // The ships stand 110 pixels apart, from x = 100 for the first row to 1090 for the
            // tenth. Each call rewrites the choices on the one profile instance, which only the
            // first call creates.
            Value ship = MakeShip(c.ship, c.turret, c.pod, 100 + 110 * double(i), 360);
            std::string at = "ship " + std::to_string(c.ship) + ": ";
            if (Value(of(ship)[object_index]) != c.object) failures.push_back(at + "object");
            // Max_Health and health are shared by all ships, so they must be read before the next
            // row's creation overwrites them.
            if (Value(global.Max_Health) != c.maxHealth || Value(health) != c.maxHealth) failures.push_back(at + "armour");
            if (Value(of(ship)[thrust_strength]) != c.thrust) failures.push_back(at + "thrust");
            if (Value(of(ship)[strafe_impulse]) != c.strafe) failures.push_back(at + "strafe");
            if (Value(of(ship)[turn_speed]) != 6) failures.push_back(at + "turn speed");
            if (Value(of(ship)[velocity_Limit]) != 220) failures.push_back(at + "speed limit");
            Value turrets = of(ship)[turret_list];
            // The data builder's ship skeletons carry the four turret and three engine bones.
            if (array_length_1d(turrets) != 4) failures.push_back(at + "turret count");
            if (array_length_1d(of(ship)[engine_x]) != 3) failures.push_back(at + "engine count");
            for (int t = 0; t < 4; ++t)
                if (Value(of(turrets[t])[object_index]) != c.turretObject) failures.push_back(at + "turret kind");
            if (Value(of(of(ship)[missile_pod])[object_index]) != c.podObject) failures.push_back(at + "pod");
            if (Value(of(ship)[secondary_string]) != c.word) failures.push_back(at + "word");
            // The player id has to move on to the newest ship, although the loop destroys none of
            // the earlier ones.
            if (Value(global.g_player_id) != ship || Value(global.player_active) != 1) failures.push_back(at + "globals");
            if (!instance_exists(of(ship)[ship_hook])) failures.push_back(at + "hook");
        }
    });
    RunCatalogue(1);
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_TRUE(ConsoleClean()) << console.substr(0, 3000);
}

TEST_F(PlayerShipTest, EasyDifficultyMultipliesTheGlobalArmourEachTime)
{
    std::vector<double> armour;
    OnCreate([&] {
        // Makes the profile and the particle systems that the ships created directly below rely
        // on. The difficulty and the armour are set only after it, so that its own armour does not
        // enter the sums.
        MakeShip(0, 0, 0);
        global.EASY_DIFF = 1;
        global.Max_Health = 100;
        // Made directly, without get_player_ship, so the armour it multiplies is exactly the 100
        // set above.
        instance_create(300, 300, obj_Player);
        armour.push_back(Value(global.Max_Health).Real());
        armour.push_back(Value(health).Real());
        instance_create(500, 300, obj_Player); // not through the level's creation: multiplied again
        armour.push_back(Value(global.Max_Health).Real());
    });
    RunCatalogue(1);
    // Each creation multiplies what it finds by 1.5: 100 becomes 150, health follows it, and the
    // second ship turns 150 into 225.
    EXPECT_EQ(armour, (std::vector<double>{150, 150, 225}));
}

TEST_F(PlayerShipTest, SecondaryChoiceOutsideTheTableMakesNoPodAndUnknownTurretsAreSingleGuns)
{
    Value pods = 0, turret = 0;
    OnCreate([&] {
        // Turret choice 9 and pod choice 5 both lie past the choices the variant table uses, which
        // end at 7 and 4.
        Value ship = MakeShip(0, 9, 5);
        pods = instance_number(obj_Player_Missile_Pod);
        turret = of(of(ship)[turret_list][0])[object_index];
    });
    RunCatalogue(1);
    EXPECT_EQ(pods.Real(), 0);
    EXPECT_EQ(turret.Real(), obj_Player_Turret_Gun_Single);
    EXPECT_NE(console.find("Player starting waypoint id: -4"), std::string::npos);
}

TEST_F(PlayerShipTest, ProfileOnFirstRunWritesLevelOneAndReadsTheShipTable)
{
    std::filesystem::create_directories(dir / "Localisation/EN/Data");
    // Each digit after the colon is one column: 2413 is speed 2, armour 4, equip 1, turret 3. In
    // 24135 the extra 5 replaces the turret's 3. Charlie has no colon and the empty line no name,
    // yet both keep a row of zeros. Delta's second colon starts the columns again, so 3 and 4
    // become its speed and armour.
    WriteFile("Localisation/EN/Data/shipstats.txt", "Alpha:2413\nBravo:24135\nCharlie\n\nDelta:2:34");
    Value level, cash, written, count, names, speeds, armours, equips, turrets;
    std::vector<double> lengths;
    OnCreate([&] {
        // Set before the profile is created, because the ship table is read from this language's
        // folder during that creation.
        global.LANG = "EN";
        instance_create(0, 0, obj_Player_Info);
        level = global.unlocked_level;
        cash = of(obj_Player_Info)[money];
        ini_open("save_data.ini");
        // Packs two values into one number: level 1 and money 0 give 10. A key that was not
        // written reads as -1, so missing money would give 9 and a missing level -10.
        written = ini_read_real("level", "num", -1) * 10 + ini_read_real("money", "money", -1);
        ini_close();
        names = of(obj_Player_Info)[ship_data_name];
        count = array_length_1d(names);
        speeds = of(obj_Player_Info)[ship_data_speed];
        armours = of(obj_Player_Info)[ship_data_armour];
        equips = of(obj_Player_Info)[ship_data_equip];
        turrets = of(obj_Player_Info)[ship_data_turret];
        for (const Value& column : {speeds, armours, equips, turrets}) lengths.push_back(Value(array_length_1d(column)).Real());
    });
    RunCatalogue(1);
    EXPECT_EQ(level.Real(), 1);
    EXPECT_EQ(cash.Real(), 0);
    EXPECT_EQ(written.Real(), 10);
    struct Entry {
        const char* name;
        double speed, armour, equip, turret;
    } expected[] = {{"Alpha", 2, 4, 1, 3}, {"Bravo", 2, 4, 1, 5}, {"Charlie", 0, 0, 0, 0}, {"", 0, 0, 0, 0}, {"Delta", 3, 4, 0, 0}};
    // Stops here on a wrong count, since the loop below indexes five rows.
    ASSERT_EQ(count.Real(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Value(names[i]).Text(), expected[i].name) << i;
        EXPECT_EQ(Value(speeds[i]).Real(), expected[i].speed) << i;
        EXPECT_EQ(Value(armours[i]).Real(), expected[i].armour) << i;
        EXPECT_EQ(Value(equips[i]).Real(), expected[i].equip) << i;
        EXPECT_EQ(Value(turrets[i]).Real(), expected[i].turret) << i;
    }
    // The hangar's eight ships: the three the table lacks keep their built-in names (no name row) and have
    // no stats, so the hangar's reads of their rows find one.
    EXPECT_EQ(lengths, std::vector<double>(4, 8));
    for (const Value& column : {speeds, armours, equips, turrets})
        for (int i = 5; i < 8; ++i) EXPECT_EQ(Value(column[i]).Real(), 0) << i;
    // Reported once for the whole table, not once for each missing ship or column.
    EXPECT_EQ(Said("shipstats.txt has 5 of the 8 lines it is read for: the ships it lacks keep their built-in names and have no stats"), 1u)
        << console;
}

// Lines of 200,000 characters (a name, and digits after the colon) are read in one walk each: the table
// comes out as for short lines, and the start is not held up (a walk per character took minutes).
TEST_F(PlayerShipTest, LongShipTableLinesAreReadInOneWalk)
{
    std::filesystem::create_directories(dir / "Localisation/EN/Data");
    const std::string longName(200000, 'N');
    // Echo's first three digits fill speed, armour and equip. The 4 lands in the turret column and
    // is then replaced by each of the 200,000 sevens.
    WriteFile("Localisation/EN/Data/shipstats.txt", longName + ":2413\nEcho:1234" + std::string(200000, '7') + "\n");
    Value names, count, speeds, turrets;
    OnCreate([&] {
        global.LANG = "EN";
        instance_create(0, 0, obj_Player_Info);
        names = of(obj_Player_Info)[ship_data_name];
        count = array_length_1d(names);
        speeds = of(obj_Player_Info)[ship_data_speed];
        turrets = of(obj_Player_Info)[ship_data_turret];
    });
    RunCatalogue(1);
    // The line break that ends the file adds no third row, unlike the empty line between two
    // entries in the test above.
    ASSERT_EQ(count.Real(), 2);
    EXPECT_EQ(Value(names[0]).Text(), longName);
    EXPECT_EQ(Value(speeds[0]).Real(), 2);
    EXPECT_EQ(Value(turrets[0]).Real(), 3);
    EXPECT_EQ(Value(names[1]).Text(), "Echo");
    EXPECT_EQ(Value(turrets[1]).Real(), 7); // the fourth value takes every later character
}

TEST_F(PlayerShipTest, ProfileFileWithoutMoneyReadsMinusOneAndWithoutLevelReportsTheFailure)
{
    Value first, second, cash;
    OnCreate([&] {
        global.LANG = "EN";
        ini_open("save_data.ini");
        // Writing the level alone makes a save file that exists but has no money, so the profile
        // takes the path of a later run, not of the first.
        ini_write_real("level", "num", 7);
        ini_close();
        instance_create(0, 0, obj_Player_Info);
        // Copied now, because the second profile below writes the same global again.
        first = global.unlocked_level;
        cash = of(obj_Player_Info)[money];
        ini_open("save_data.ini");
        // A stored -1 stands for a level that could not be read, as it equals the value a failed
        // read gives.
        ini_write_real("level", "num", -1);
        ini_close();
        instance_create(0, 0, obj_Player_Info);
        second = global.unlocked_level;
    });
    RunCatalogue(1);
    EXPECT_EQ(first.Real(), 7);
    EXPECT_EQ(cash.Real(), -1);
    // The failed read falls back to level 1 and does not keep the 7 of the first profile.
    EXPECT_EQ(second.Real(), 1);
    // This expected line contains "ERROR", so ConsoleClean would return false here and is not
    // asked.
    EXPECT_NE(console.find("#######---ERROR---######## Ini read failed."), std::string::npos);
    // No ship table file: the preset entry alone.
}
