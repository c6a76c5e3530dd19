// Math, Number and Boolean: the Math object's constants and functions, the Number and Boolean
// constructors, their wrapper objects and prototype methods.
#include <cmath>
#include <vector>

#include "runner/instance/Variables.h"
#include "runner/scriptobj/builtins/BuiltinSupport.h"
#include "runner/scriptobj/builtins/MathOps.h"
#include "runner/scriptobj/builtins/NumberFormats.h"

namespace {
// ---- Math ----
template <double (*f)(double)> void Math_Unary(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    // Without an argument there is nothing to convert, and the result is NaN.
    if (argc == 0) return Value_SetReal(&r, JS_NaN());
    double x = 0;
    // A status other than 0 ends the call with the result unwritten; a failed conversion has
    // already thrown.
    if (Builtin_Number(&args[0], &x) != 0) return;
    Value_SetReal(&r, f(x));
}

// The <cmath> functions are overloaded for several types. These wrappers give Math_Unary one plain
// double(double) function each to take as its template argument.
double Abs(double x) { return std::fabs(x); }
double Acos(double x) { return std::acos(x); }
double Asin(double x) { return std::asin(x); }
double Atan(double x) { return std::atan(x); }
double Ceil(double x) { return std::ceil(x); }
double Cos(double x) { return std::cos(x); }
double Exp(double x) { return std::exp(x); }
double Floor(double x) { return std::floor(x); }
double Log(double x) { return std::log(x); }
double Sin(double x) { return std::sin(x); }
double Sqrt(double x) { return std::sqrt(x); }
double Tan(double x) { return std::tan(x); }

void Math_atan2(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    if (argc < 2) return Value_SetReal(&r, JS_NaN());
    double y = 0, x = 0;
    // Converts in argument order, and && skips the second conversion when the first does not
    // succeed.
    if (Builtin_Number(&args[0], &y) != 0 || Builtin_Number(&args[1], &x) != 0) return;
    Value_SetReal(&r, std::atan2(y, x));
}

template <double (*f)(const double*, size_t)> void Math_Extreme(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    // All arguments are converted before `f` sees them, so one that fails ends the call without a
    // partial result. With no arguments `f` receives a count of 0 and decides the result itself.
    std::vector<double> values(static_cast<size_t>(argc));
    for (int i = 0; i < argc; ++i)
        if (Builtin_Number(&args[i], &values[size_t(i)]) != 0) return;
    Value_SetReal(&r, f(values.data(), values.size()));
}

void Math_pow(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    if (argc < 2) return Value_SetReal(&r, JS_NaN());
    double x = 0, y = 0;
    // The exponent is converted before the base. The order shows when both conversions would fail:
    // the base is then not touched.
    if (Builtin_Number(&args[1], &y) != 0 || Builtin_Number(&args[0], &x) != 0) return;
    Value_SetReal(&r, JS_MathPow(x, y));
}

void Math_random(ScriptValue& r, QZObjectBase*, QZObjectBase*, int, ScriptValue*) { Value_SetReal(&r, JS_MathRandom()); }

// ---- Number ----
ScriptValue* NumberValue(QZObjectBase* self)
{
    return self && JS_HasClass(self, "Number") ? Builtin_PrimitiveValue(self) : nullptr;
}

// A missing value or one that is not a real reads as NaN, so the format methods need no separate
// error path.
double RealOf(const ScriptValue* v) { return v && v->Kind() == VALUE_REAL ? v->real : JS_NaN(); }

void Number_Call(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    double n = 0;
    // Called without an argument, Number gives the initial 0 rather than NaN.
    if (argc > 0 && Builtin_Number(&args[0], &n, "Could not convert to a number") != 0) return;
    Value_SetReal(&r, n);
}

void Number_Construct(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    double n = 0;
    // The conversion comes first, so no object is made when it fails.
    if (argc > 0 && Builtin_Number(&args[0], &n) != 0) return;
    QZObjectBase* o = Builtin_PlainObject("Number");
    // Replaces the default prototype with the shared one, which is how the new object finds
    // toFixed and the other methods. JS_InitNumberObject must have stored it.
    JS_AddObject(o, "[[Prototype]]", JS_Builtins().numberPrototype, 0);
    JS_AddReal(o, "[[PrimitiveValue]]", n, 0);
    Value_SetObject(&r, o);
}

void Number_toString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args)
{
    ScriptValue* v = NumberValue(self);
    // The class test keeps the method from being used on other objects: NumberValue gives null for
    // them, as it does for no object at all.
    if (!v) return JS_ThrowTypeError("Cannot use Number.prototype.toString on an object which is not of type Number.");
    double x = RealOf(v);
    double radix = 10;
    if (argc == 1 && args[0].Kind() != VALUE_UNDEFINED) radix = JS_ToInteger(&args[0]);
    char text[JS_RADIX_TEXT_SIZE] = {};
    // Radix 10 has its own formatter. The range is tested while the radix is still a double, so
    // the cast to int sees only 2 to 36; a radix of 1 or 37 throws.
    if (radix == 10) JS_NumberText(x, text, sizeof text);
    else if (radix < 2 || radix > 36)
        return JS_ThrowRangeError("Number.prototype.toString radix must be between 2 and 36 inclusive.");
    else JS_NumberRadixText(x, static_cast<int>(radix), text, sizeof text);
    Value_SetString(&r, text);
}

// Gives the same decimal text as toString without a radix; no locale is consulted.
void Number_toLocaleString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    ScriptValue* v = NumberValue(self);
    if (!v) return JS_ThrowTypeError("NoMessage");
    char text[64];
    JS_NumberText(RealOf(v), text, sizeof text);
    Value_SetString(&r, text);
}

void Number_valueOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    ScriptValue* v = NumberValue(self);
    if (!v) return JS_ThrowTypeError("NoMessage");
    Value_SetReal(&r, RealOf(v));
}

// The fixed, exponential and precision formats: the digits argument, its range and message.
struct Format {
    // Writes the number with the given digits into a buffer of the given size.
    void (*write)(double, int, char*, size_t);
    // Both limits are themselves allowed.
    int low, high;
    int absent; // the digits when no argument or undefined is given; -1: ToString of the value
    // When true, an undefined argument counts as absent, just like no argument. When false, only
    // an empty argument list does, and undefined is converted to an integer like any other value.
    bool absentCountsUndefinedOnly;
    const char* message;
};

// The one body behind toFixed, toExponential and toPrecision, which differ only in their Format.
// It settles the digit count, tests its range and lets the format's writer produce the text.
void Formatted(const Format& f, ScriptValue& r, QZObjectBase* self, int argc, ScriptValue* args)
{
    // These read the primitive value without testing the class; an object without one formats NaN.
    double x = RealOf(Builtin_PrimitiveValue(self));
    // Usable even without arguments, since Builtin_Arg then points at an undefined value.
    ScriptValue* a = Builtin_Arg(argc, args, 0);
    char text[JS_FORMAT_TEXT_SIZE];
    bool absent = argc == 0 || (f.absentCountsUndefinedOnly && a->Kind() == VALUE_UNDEFINED);
    // Only kPrecision has a negative default, so toPrecision() gives the ordinary number text,
    // while toExponential() goes on with 5 digits and toFixed() with 0.
    if (absent && f.absent < 0) {
        JS_NumberText(x, text, sizeof text);
        return Value_SetString(&r, text);
    }
    double digits = absent ? f.absent : JS_ToInteger(a);
    // Tested before the cast and before the writer runs, so the writer gets only counts within the
    // limits. For kPrecision 1 and 20 pass, 0 and 21 throw.
    if (digits < f.low || digits > f.high) return JS_ThrowRangeError(f.message);
    f.write(x, static_cast<int>(digits), text, sizeof text);
    Value_SetString(&r, text);
}

const Format kFixed{JS_NumberFixedText, 0, 20, 0, false, "Number.prototype.toFixed fraction digits should be >= 1 and <= 20"};
const Format kExponential{JS_NumberExponentialText, 0, 20, 5, true,
                          "Number.prototype.toExponential fraction digits should be >= 1 and <= 20"};
const Format kPrecision{JS_NumberPrecisionText, 1, 20, -1, true,
                        "Number.prototype.toPrecision fraction digits should be > 1 and <= 20"};

// A native function's signature has no room for a Format, so each method is a thin function that
// names its own.
void Number_toFixed(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args) { Formatted(kFixed, r, self, argc, args); }
void Number_toExponential(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args) { Formatted(kExponential, r, self, argc, args); }
void Number_toPrecision(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int argc, ScriptValue* args) { Formatted(kPrecision, r, self, argc, args); }

// ---- Boolean ----
void Boolean_Call(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    // Without an argument the result is false, and no conversion takes place.
    Value_SetBool(&r, argc > 0 && JS_ToBoolean(&args[0]));
}

void Boolean_Construct(ScriptValue& r, QZObjectBase*, QZObjectBase*, int argc, ScriptValue* args)
{
    QZObjectBase* o = Builtin_PlainObject("Boolean");
    JS_AddObject(o, "[[Prototype]]", JS_Builtins().booleanPrototype, 0);
    // The truth value is stored as a real, 1 or 0, because Boolean_toString and Boolean_valueOf
    // read the `real` field. Storing another kind here would mean changing both.
    JS_AddReal(o, "[[PrimitiveValue]]", argc > 0 && JS_ToBoolean(&args[0]) ? 1.0 : 0.0, 0);
    // Each Boolean object also gets a plain object of its own in slot 0, whose "constructor"
    // points back at it. Builtin_LinkConstructor fills the same slot with the prototype for
    // constructors.
    QZObjectBase* link = Builtin_PlainObject("Object");
    JS_AddObject(link, "constructor", o, JS_ATTR_METHOD);
    Value_SetObject(o->GetVariableSlot(0), link, JS_ATTR_METHOD);
    Value_SetObject(&r, o);
}

void Boolean_toString(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    // The class is tested before the primitive value is read, so another object's value is not
    // taken for a truth value.
    if (!self || !JS_HasClass(self, "Boolean")) return JS_ThrowTypeError("Boolean.toString : object is not a Boolean");
    ScriptValue* v = Builtin_PrimitiveValue(self);
    // The text "unknown-bool" is for an object of the class that lacks a primitive value;
    // Boolean_valueOf treats that same case as false.
    Value_SetString(&r, !v ? "unknown-bool" : v->real != 0 ? "true" : "false");
}

void Boolean_valueOf(ScriptValue& r, QZObjectBase* self, QZObjectBase*, int, ScriptValue*)
{
    if (!self || !JS_HasClass(self, "Boolean")) return JS_ThrowTypeError("Boolean.valueOf : object is not a Boolean");
    ScriptValue* v = Builtin_PrimitiveValue(self);
    Value_SetBool(&r, v && v->real != 0);
}

// Hands over the constructors of the three wrapper objects in one go. Number and Boolean set-up
// both call it with the same complete set, so the second call changes nothing in what is passed.
void RegisterWrappers()
{
    JSWrapperConstructors w;
    w.number = Number_Construct;
    w.boolean = Boolean_Construct;
    w.string = JS_String_Construct;
    JS_SetWrapperConstructors(w);
}
} // namespace

void JS_InitMathObject()
{
    QZObjectBase* math = Builtin_PlainObject("Math");
    const struct {
        const char* name;
        double value;
    } constants[] = {{"E", 2.718281828459045},       {"LN10", 2.302585092994046},   {"LN2", 0.6931471805599453},
                     {"LOG2E", 1.4426950408889634},  {"LOG10E", 0.4342944819032518}, {"PI", 3.141592653589793},
                     {"SQRT1_2", 0.7071067811865476}, {"SQRT2", 1.4142135623730951}};
    // Attributes 0 leave the constants neither writable, enumerable nor configurable.
    for (const auto& c : constants) JS_AddReal(math, c.name, c.value, 0);
    const struct {
        const char* name;
        JSNativeFn routine;
    } functions[] = {{"abs", Math_Unary<Abs>},     {"acos", Math_Unary<Acos>},   {"asin", Math_Unary<Asin>},
                     {"atan", Math_Unary<Atan>},   {"atan2", Math_atan2},        {"ceil", Math_Unary<Ceil>},
                     {"cos", Math_Unary<Cos>},     {"exp", Math_Unary<Exp>},     {"floor", Math_Unary<Floor>},
                     {"log", Math_Unary<Log>},     {"max", Math_Extreme<JS_MathMax>}, {"min", Math_Extreme<JS_MathMin>},
                     {"pow", Math_pow},            {"random", Math_random},      {"round", Math_Unary<JS_MathRound>},
                     {"sin", Math_Unary<Sin>},     {"sqrt", Math_Unary<Sqrt>},   {"tan", Math_Unary<Tan>}};
    // The functions, too, get attributes 0, unlike Builtin_Method's default, and all report length
    // 0 whatever arguments they read.
    for (const auto& f : functions) Builtin_Method(math, f.name, f.routine, 0, 0);
    Builtin_SetGlobal("Math", math);
}

void JS_InitNumberObject()
{
    QZObjectBase* prototype = Builtin_PlainObject("Number");
    // The prototype is itself of class Number with the value 0, so NumberValue accepts it and
    // Number.prototype.valueOf() gives 0 instead of throwing.
    JS_AddReal(prototype, "[[PrimitiveValue]]", 0, 0);
    // Number_Construct reads this for each new object, so it is stored before the constructor is
    // published.
    JS_Builtins().numberPrototype = prototype;
    const struct {
        const char* name;
        JSNativeFn routine;
        int32_t length;
    } methods[] = {{"toString", Number_toString, 0},     {"toLocaleString", Number_toLocaleString, 0},
                   {"valueOf", Number_valueOf, 0},       {"toFixed", Number_toFixed, 1},
                   {"toExponential", Number_toExponential, 1}, {"toPrecision", Number_toPrecision, 1}};
    // These methods take the default attributes, writable and configurable, so scripts may replace
    // them.
    for (const auto& m : methods) Builtin_Method(prototype, m.name, m.routine, m.length);
    // A plain call returns a primitive number through Number_Call; `new` goes through
    // "[[Construct]]" and returns a wrapper object.
    QZObjectBase* constructor = JS_CreateNativeFunction(Number_Call, 0, false);
    JS_AddPointer(constructor, "[[Construct]]", reinterpret_cast<void*>(&Number_Construct), 0);
    JS_AddReal(constructor, "MAX_VALUE", 1.7976931348623157e308, 0);
    JS_AddReal(constructor, "MIN_VALUE", 5e-324, 0);
    JS_AddReal(constructor, "NaN", JS_NaN(), 0);
    JS_AddReal(constructor, "NEGATIVE_INFINITY", -INFINITY, 0);
    JS_AddReal(constructor, "POSITIVE_INFINITY", INFINITY, 0);
    JS_AddObject(constructor, "[[Prototype]]", JS_ObjectPrototype(), 0);
    Builtin_LinkConstructor(constructor, prototype, JS_ATTR_METHOD, "Number");
    RegisterWrappers();
}

void JS_InitBooleanObject()
{
    QZObjectBase* prototype = Builtin_PlainObject("Boolean");
    // 0 stands for false here, so toString and valueOf also work on the prototype itself.
    JS_AddReal(prototype, "[[PrimitiveValue]]", 0, 0);
    // Needed by Boolean_Construct, which links each new object to it.
    JS_Builtins().booleanPrototype = prototype;
    // Registered with attributes 0, so unlike Number's methods these two cannot be overwritten by
    // scripts.
    Builtin_Method(prototype, "toString", Boolean_toString, 0, 0);
    Builtin_Method(prototype, "valueOf", Boolean_valueOf, 0, 0);
    QZObjectBase* constructor = JS_CreateNativeFunction(Boolean_Call, 0, false);
    JS_AddPointer(constructor, "[[Construct]]", reinterpret_cast<void*>(&Boolean_Construct), 0);
    Builtin_LinkConstructor(constructor, prototype, JS_ATTR_METHOD, "Boolean");
    RegisterWrappers();
}
