// KIT_FOR_EACH(m, a, b, c) expands to m(a) m(b) m(c): up to 342 names, none for an empty list.
#pragma once

#define KIT_PARENS ()
#define KIT_EXPAND(...) KIT_EXPAND4(KIT_EXPAND4(KIT_EXPAND4(KIT_EXPAND4(__VA_ARGS__))))
#define KIT_EXPAND4(...) KIT_EXPAND3(KIT_EXPAND3(KIT_EXPAND3(KIT_EXPAND3(__VA_ARGS__))))
#define KIT_EXPAND3(...) KIT_EXPAND2(KIT_EXPAND2(KIT_EXPAND2(KIT_EXPAND2(__VA_ARGS__))))
#define KIT_EXPAND2(...) KIT_EXPAND1(KIT_EXPAND1(KIT_EXPAND1(KIT_EXPAND1(__VA_ARGS__))))
#define KIT_EXPAND1(...) __VA_ARGS__

#define KIT_FOR_EACH(macro, ...) __VA_OPT__(KIT_EXPAND(KIT_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define KIT_FOR_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(KIT_FOR_EACH_AGAIN KIT_PARENS(macro, __VA_ARGS__))
#define KIT_FOR_EACH_AGAIN() KIT_FOR_EACH_STEP

#define KIT_PASTE(a, b) a##b
#define KIT_JOIN(a, b) KIT_PASTE(a, b)
