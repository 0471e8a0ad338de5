#pragma once
// A window built the first time it is used instead of at the program's
// start, where each one costs the user time before the first window shows
// (its widgets, and above all the lookup of its fonts).  It reads like the
// pointer it stands for (->, and it converts to one); its set-up
// (connections, remembered geometry) runs once, right after it is built.
#include <functional>
#include <memory>

template <class T>
class TAoPrimeiroUso {
public:
    TAoPrimeiroUso() = default;
    explicit TAoPrimeiroUso(std::function<void(T&)> preparar) : Preparar(std::move(preparar)) {}

    T* operator->() const { return Obter(); }
    operator T*() const { return Obter(); }
    // Whether it has been built; asking does not build it.
    bool Construida() const { return Dono != nullptr; }

private:
    T* Obter() const {
        if (!Dono) {
            Dono = std::make_unique<T>();
            if (Preparar) Preparar(*Dono);
        }
        return Dono.get();
    }
    mutable std::unique_ptr<T> Dono;
    std::function<void(T&)> Preparar;
};
