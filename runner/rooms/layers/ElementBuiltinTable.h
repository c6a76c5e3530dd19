// Element field built-ins made from tables: each row names a built-in, the element kind it reads or writes,
// its results and the field; one function per row is made from the row's index.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "runner/core/BuiltinRegistry.h"
#include "runner/core/ScriptValue.h"
#include "runner/rooms/layers/Layer.h"
#include "runner/rooms/layers/LayerBuiltinSupport.h"

struct ElementGetter {
    const char* name;
    int32_t kind;
    double countFail, missing;
    double (*get)(const CLayerElement&);
    bool quoted = false; // the name in double quotes in the count message
};

struct ElementSetter {
    const char* name;
    int32_t kind;
    int count;
    void (*assign)(CLayerElement&, ScriptValue*);
    bool quoted = false;
};

template <const auto& Table, size_t I>
void ElementGet(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    const ElementGetter& g = Table[I];
    Value_SetReal(&result, g.countFail);
    if (!LayerBuiltin_Count(argc, 1, g.name, g.quoted)) return;
    Value_SetReal(&result, g.missing);
    if (CLayerElement* e = LayerBuiltin_Element(LayerBuiltin_Room(), args, 0, g.kind)) Value_SetReal(&result, g.get(*e));
}

template <const auto& Table, size_t I>
void ElementSet(ScriptValue& result, CInstance*, CInstance*, int argc, ScriptValue* args)
{
    const ElementSetter& s = Table[I];
    Value_SetReal(&result, -1);
    if (!LayerBuiltin_Count(argc, s.count, s.name, s.quoted)) return;
    if (CLayerElement* e = LayerBuiltin_Element(LayerBuiltin_Room(), args, 0, s.kind)) s.assign(*e, args);
}

template <const auto& Getters, size_t... I>
void AddElementGetters(std::index_sequence<I...>, std::vector<BuiltinRegistration>& out)
{
    (out.push_back({Getters[I].name, ElementGet<Getters, I>, 1, 1}), ...);
}

template <const auto& Setters, size_t... I>
void AddElementSetters(std::index_sequence<I...>, std::vector<BuiltinRegistration>& out)
{
    (out.push_back({Setters[I].name, ElementSet<Setters, I>, Setters[I].count, 1}), ...);
}

// Registers a getter table, a setter table and the family's own built-ins together.
template <const auto& Getters, const auto& Setters>
void RegisterElementFamily(const BuiltinRegistration* own, size_t ownCount)
{
    std::vector<BuiltinRegistration> table(own, own + ownCount);
    AddElementGetters<Getters>(std::make_index_sequence<std::size(Getters)>{}, table);
    AddElementSetters<Setters>(std::make_index_sequence<std::size(Setters)>{}, table);
    Code_Function_AddTable(table.data(), table.size());
}
