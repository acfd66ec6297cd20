// Where code that is not ours calls in (the browser, the print core, Windows, the setup tool), no
// C++ exception may pass: the edge answers as for a failure of its kind instead.
#pragma once

#include <new>

// body's result; onNoMemory after std::bad_alloc, onFailure after any other exception.
template <typename Result, typename Body>
Result AtEdge(Result onNoMemory, Result onFailure, Body body) noexcept {
    try {
        return body();
    } catch (const std::bad_alloc&) {
        return onNoMemory;
    } catch (...) {
        return onFailure;
    }
}

// For an edge without a result: the call just ends.
template <typename Body>
void AtEdge(Body body) noexcept {
    try {
        body();
    } catch (...) {
    }
}

// Fn behind an edge, with Fn's own signature: EdgeOf<Fn, onNoMemory, onFailure>::Call, or
// EdgeOf<Fn>::Call for a function without a result.
template <auto Fn, auto... Failure>
struct EdgeOf;

template <typename Result, typename... Args, Result (*Fn)(Args...), auto OnNoMemory, auto OnFailure>
struct EdgeOf<Fn, OnNoMemory, OnFailure> {
    static Result Call(Args... args) noexcept {
        return AtEdge(static_cast<Result>(OnNoMemory), static_cast<Result>(OnFailure), [&] { return Fn(args...); });
    }
};

template <typename... Args, void (*Fn)(Args...)>
struct EdgeOf<Fn> {
    static void Call(Args... args) noexcept {
        AtEdge([&] { Fn(args...); });
    }
};
