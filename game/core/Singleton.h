#pragma once

// A plain (non-scene) object of which the game has one, made the first time T::I() is used and
// kept for the rest of the process.
template <class T>
class Singleton {
public:
    // The one instance.
    static T& I() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};
