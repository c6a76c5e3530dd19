// The runner's names that game code uses, as the kit's header declares them: every built-in function,
// every built-in variable and every script constant, read from the runner's own tables.
#pragma once
#include <string>
#include <vector>

namespace kittools {

struct RunnerConstant {
    std::string name;
    double value;
};

struct RunnerNames {
    std::vector<std::string> functions; // in registry order, without names C++ cannot take
    std::vector<std::string> variables; // in registry order
    std::vector<RunnerConstant> constants;
};

// Fills the runner's tables and reads them.
RunnerNames RunnerNames_Read();

// The kit's header (built-in function objects, built-in variable objects and members, constants) and the
// source holding the name tables the link hands to the loader.
std::string RunnerNames_Header(const RunnerNames& names);
std::string RunnerNames_Source(const RunnerNames& names);
// The kit's layout header: for each built-in variable in the kit's order, the instance's field that holds it
// (game/kit/FieldTable.h) and how it is written, and the other places of the instance the kit reads, all as
// constants, so that game code finds them without a table.
std::string RunnerNames_Layout(const RunnerNames& names);

} // namespace kittools
