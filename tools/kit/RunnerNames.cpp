// Reading the runner's registries and writing them out as the kit's declarations.
#include "tools/kit/RunnerNames.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string_view>

#include "game/kit/FieldTable.h"
#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/ConstantTable.h"
#include "runner/instance/builtinvars/BuiltinVariableTables.h"
#include "runner/shell/gameload/FunctionRegistration.h"

namespace kittools {

namespace {

// Names the kit cannot declare under their own spelling: C++ keywords, and the names the kit itself
// gives (self, other, all, noone, global and the truth values are the kit's own).
bool Reserved(const std::string& name)
{
    static const std::set<std::string> kReserved = {
        "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
        "char", "class", "compl", "concept", "const", "consteval", "constexpr", "constinit", "const_cast",
        "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum", "explicit",
        "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
        "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq", "private",
        "protected", "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof",
        "static", "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw",
        "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void",
        "volatile", "wchar_t", "while", "xor", "xor_eq",
        "self", "other", "all", "noone", "global", "local", "show_debug_message",
        // macros of the C library that a game file sees
        "assert", "errno", "NULL", "EOF", "stdin", "stdout", "stderr",
    };
    return kReserved.count(name) != 0;
}

bool Identifier(const std::string& name)
{
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) return false;
    for (char c : name)
        if (!(c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

bool Usable(const std::string& name) { return Identifier(name) && !Reserved(name) && name.rfind("__", 0) != 0; }

void AddConstants(const ConstantFamily& family, std::set<std::string>& seen, std::vector<RunnerConstant>& out)
{
    for (size_t i = 0; i < family.count; ++i) {
        std::string name = family.rows[i].name;
        if (!Usable(name) || !seen.insert(name).second) continue;
        out.push_back({name, family.rows[i].value});
    }
}

std::string ConstantLine(const RunnerConstant& c)
{
    char text[160];
    double v = c.value;
    if (std::floor(v) == v && std::fabs(v) < 2147483648.0)
        std::snprintf(text, sizeof text, "inline constexpr int32_t %s = %lld;\n", c.name.c_str(), static_cast<long long>(v));
    else if (std::floor(v) == v && std::fabs(v) < 9.2e18)
        std::snprintf(text, sizeof text, "inline constexpr int64_t %s = %lldLL;\n", c.name.c_str(), static_cast<long long>(v));
    else
        std::snprintf(text, sizeof text, "inline constexpr double %s = %.17g;\n", c.name.c_str(), v);
    return text;
}

} // namespace

RunnerNames RunnerNames_Read()
{
    RunnerNames names;
    Function_RegisterAll();
    InitBuiltinVariables();
    std::set<std::string> seen;
    for (int32_t i = 0; i < Code_Function_Count(); ++i) {
        const BuiltinFunctionEntry* entry = Code_Function_Entry(i);
        if (!entry) continue;
        std::string name = entry->name;
        if (Usable(name) && seen.insert(name).second) names.functions.push_back(name);
    }
    std::set<std::string> variables;
    for (int32_t id = 0; id < Variable_BuiltinCount(); ++id) {
        std::string name = Variable_BuiltinName(id);
        // A built-in variable's name wins over a function of the same name (game code reads it bare).
        if (Usable(name) && variables.insert(name).second) names.variables.push_back(name);
    }
    std::vector<std::string> functions;
    for (const std::string& f : names.functions)
        if (!variables.count(f)) functions.push_back(f);
    names.functions = functions;
    std::set<std::string> constants(variables.begin(), variables.end());
    constants.insert(functions.begin(), functions.end());
    for (size_t i = 0; i < kBuiltinConstantFamilyCount; ++i) AddConstants(kBuiltinConstantFamilies[i], constants, names.constants);
    AddConstants(kPlatformConstants, constants, names.constants);
    return names;
}

std::string RunnerNames_Header(const RunnerNames& names)
{
    std::string h;
    h += "// Written by kit_names from the runner's tables: every built-in function, built-in variable and\n"
         "// script constant under its own name. Do not edit.\n"
         "#pragma once\n#include <cstdint>\n\n#include \"game/kit/Builtins.h\"\n#include \"game/kit/NamedVariables.h\"\n\n";
    h += "namespace kit {\n\nnamespace detail {\nenum class BuiltinName : int32_t {\n";
    for (const std::string& f : names.functions) h += "    " + f + ",\n";
    h += "    Count\n};\nconstexpr int32_t kBuiltinVariableCount = " + std::to_string(names.variables.size()) + ";\n} // namespace detail\n\n";
    h += "namespace fn {\n";
    for (const std::string& f : names.functions) h += "inline constexpr Builtin " + f + "{detail::BuiltinName::" + f + "};\n";
    h += "} // namespace fn\n\nnamespace vars {\n";
    for (size_t i = 0; i < names.variables.size(); ++i)
        h += "inline constexpr BuiltinVar " + names.variables[i] + "{" + std::to_string(i) + "};\n";
    h += "\n// self.x, other.x: the built-in variables as members (static, so that a file's self and other hold\n"
         "// nothing and cost nothing to make).\ntemplate <Who W> struct BuiltinMembers {\n";
    for (size_t i = 0; i < names.variables.size(); ++i)
        h += "    static constexpr BuiltinVar " + names.variables[i] + "{" + std::to_string(i) + ", W};\n";
    h += "};\n} // namespace vars\n\nnamespace constants {\n";
    for (const RunnerConstant& c : names.constants) h += ConstantLine(c);
    h += "} // namespace constants\n\n";
    // Every one of those names (and the kit's value type) as a member that nothing can be done with: a dense
    // body's class derives from it, so the body sees none of them (game/kit/DenseEvent.h).
    h += "namespace detail {\nstruct Hidden {};\nstruct RunnerNamesHidden {\n    static constexpr Hidden Value{};\n";
    for (const std::string& f : names.functions) h += "    static constexpr Hidden " + f + "{};\n";
    for (const std::string& v : names.variables) h += "    static constexpr Hidden " + v + "{};\n";
    for (const RunnerConstant& c : names.constants) h += "    static constexpr Hidden " + c.name + "{};\n";
    h += "};\n} // namespace detail\n\n} // namespace kit\n";
    return h;
}

std::string RunnerNames_Source(const RunnerNames& names)
{
    std::string s;
    s += "// Written by kit_names: the names of the runner's built-in functions and variables, in the kit's order.\n"
         "#include \"game/kit/RunnerNameTables.h\"\n\nnamespace kit::detail {\n\nconst char* const kBuiltinFunctionNames[] = {\n";
    for (const std::string& f : names.functions) s += "    \"" + f + "\",\n";
    s += "    nullptr,\n};\n\nconst char* const kBuiltinVariableNames[] = {\n";
    for (const std::string& v : names.variables) s += "    \"" + v + "\",\n";
    s += "    nullptr,\n};\n\n} // namespace kit::detail\n";
    return s;
}

std::string RunnerNames_Layout(const RunnerNames& names)
{
    using kit::detail::FieldWrite;
    static const char* const kWrites[] = {"Assign", "Move", "Setter"};
    std::string h;
    h += "// Written by kit_names from the runner's instance: where each built-in variable that the kit keeps as a\n"
         "// float field lies in the instance and how it is written, in the kit's order, and the other places of\n"
         "// the instance the kit reaches. Do not edit.\n"
         "#pragma once\n#include <cstdint>\n\n#include \"game/kit/FieldRow.h\"\n\nnamespace kit::detail {\n\n";
    h += "inline constexpr FieldRow kFieldRows[] = {\n";
    for (const std::string& v : names.variables) {
        std::string row = "{}";
        for (size_t i = 0; i < kit::detail::kNamedFieldCount; ++i) {
            const kit::detail::NamedField& f = kit::detail::kNamedFields[i];
            if (std::string_view(f.name) != v) continue;
            row = "{" + std::to_string(f.offset) + ", FieldWrite::" + kWrites[static_cast<int>(f.write)] + ", " +
                  std::to_string(i) + ", " + std::to_string(f.partner) + ", " + std::to_string(f.column) + "}";
        }
        h += "    " + row + ", // " + v + "\n";
    }
    if (names.variables.empty()) h += "    {},\n";
    const kit::detail::InstancePlaces& at = kit::detail::kInstancePlaces;
    h += "};\n\ninline constexpr uint32_t kVisitWordAt = " + std::to_string(at.visitWord) + ";\n";
    h += "inline constexpr uint32_t kBoxStaleAt = kVisitWordAt; // the visit word's low byte\n";
    h += "inline constexpr uint32_t kObjectIndexAt = " + std::to_string(at.objectIndex) + ";\n";
    h += "inline constexpr uint32_t kVariableKeyAt = " + std::to_string(at.variableKey) + ";\n";
    h += "inline constexpr uint32_t kVariableSpaceAt = " + std::to_string(at.variableSpace) + ";\n";
    h += "inline constexpr uint32_t kMotionAt = " + std::to_string(at.motion) + "; // x, y, hspeed, vspeed, or a dense row's place\n";
    h += "\n} // namespace kit::detail\n";
    return h;
}

} // namespace kittools
