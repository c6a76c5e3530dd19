// Runs assembled bytecode in the test process: one code buffer per assembled piece, scripts in the script
// table, test built-ins in the registry, and the error report caught instead of ending the process.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/BuiltinVariables.h"
#include "runner/core/CodeObject.h"
#include "runner/core/CoreUpCalls.h"
#include "runner/core/ErrorReport.h"
#include "runner/core/GameState.h"
#include "runner/core/RuntimeError.h"
#include "runner/core/ValueText.h"
#include "runner/vm/CodeProgram.h"
#include "runner/vm/Interpreter.h"
#include "runner/vm/VMFrame.h"
#include "runner/instance/Script.h"
#include "runner/instance/Variables.h"
#include "runner/vm/VMState.h"
#include "tools/datafile/BytecodeAssembler.h"

// One assembled piece of code with its own buffer and code object; its names resolved as the loaders
// would (variables: built-in id, else 100,000 + the slot; functions by name; strings into the table).
struct TestCode {
    std::vector<uint32_t> words;
    VMBuffer buffer;
    std::unique_ptr<CCode> code;

    explicit TestCode(const datafile::Assembler& a, const char* name = "test_code")
    {
        words = a.words();
        for (const datafile::AsmVariableUse& use : a.variables) {
            int32_t id = use.kind == -6 ? Variable_FindBuiltin(use.name.c_str()) : 100000 + use.slot;
            uint32_t& w = words[use.offset / 4 + 1];
            w = (w & 0xF0000000u) | (static_cast<uint32_t>(id) & 0x0FFFFFFFu);
        }
        for (const datafile::AsmNamedUse& use : a.functions) {
            int32_t number = -1;
            if (use.name == "script_execute") number = 499999;
            else Code_Function_Find(use.name.c_str(), &number);
            words[use.offset / 4 + 1] = static_cast<uint32_t>(number);
        }
        for (const datafile::AsmNamedUse& use : a.strings) {
            words[use.offset / 4 + 1] = static_cast<uint32_t>(g_VM.program.strings.size());
            g_VM.program.strings.push_back(use.name);
        }
        buffer.length = static_cast<int32_t>(words.size() * 4);
        buffer.words = words.data();
        code = std::make_unique<CCode>(-1, 0);
        code->codeBuffer = &buffer;
        code->name = name;
    }
};

class VMTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Variable_InitGlobals(16, 16);
        g_Core.errorDisplay = {};
        g_Process.showErrors = true;
        g_Process.headless = true;
        g_Process.returnToCallerGame = true; // a fatal error ends only the game: the report can be read
        g_VM.program.localCount = 8;
    }
    void TearDown() override
    {
        g_Process.returnToCallerGame = false;
        g_Core.pendingRoom = ROOM_NONE;
        g_Core.errorDisplay = {};
        g_Process.headless = false; // the switches as no command line set them
        g_Process.showErrors = true;
        g_Core.runtimeErrors = {};
        Script_FreeTable();
        Code_Function_Free();
        VM_ResetProgram();
        VM_ResetState();
        Variable_ResetGlobals();
    }
    // Runs the code; the result's text (or "<none>" when nothing was left), and the error when one ended it.
    std::string Run(TestCode& code, CInstance* self = nullptr)
    {
        ScriptValue result{};
        result.kind = VALUE_UNSET;
        error_.clear();
        g_Core.errorDisplay.ending = false;
        bool ok = VM_ExecCode(code.code.get(), self, self, &result);
        if (!ok) error_ = g_Core.errorDisplay.lastError;
        std::string text = result.Kind() == VALUE_UNSET ? "<none>" : Text(result);
        Value_Release(&result);
        return text;
    }
    static std::string Text(const ScriptValue& v)
    {
        if (v.Kind() == VALUE_STRING) return Value_GetStringText(&v) ? Value_GetStringText(&v) : "";
        if (v.Kind() == VALUE_REAL) {
            char buf[64];
            snprintf(buf, sizeof buf, "%g", v.real);
            return buf;
        }
        return "kind " + std::to_string(v.Kind());
    }
    // Puts an assembled script at an index of the script table.
    void AddScript(int32_t index, const datafile::Assembler& a, const char* name)
    {
        CScript* script = new CScript(name);
        Script_Insert(index, script); // first, so that the script's code can call itself by name
        scripts_.push_back(std::make_unique<TestCode>(a, name));
        script->code = new CCode(-1, 0);
        script->code->codeBuffer = &scripts_.back()->buffer;
        script->code->name = name;
    }
    std::string error_;
    std::vector<std::unique_ptr<TestCode>> scripts_;
};

// Operand word of a variable: the id with the flags.
inline uint32_t VarWord(int32_t id, uint32_t flags = datafile::kVarNoIndex | datafile::kVarImmediateInstance)
{
    return flags | (static_cast<uint32_t>(id) & 0x0FFFFFFF);
}
