#pragma once
// A shared library opened by name while the program runs, for the few that only one feature
// needs and that would otherwise be loaded, with all they depend on, before the first window.

#include <QString>

namespace vf {

class Bibliotheek {
public:
    // Opens `soname` with its own symbols kept out of the global scope. The library stays
    // loaded for the rest of the run: its threads and callbacks may outlive whatever used it.
    explicit Bibliotheek(const char* soname);

    // Looks up `naam` into `functie`, whose type is the function's own (decltype of its
    // declaration in the library's header).
    template <typename F>
    void zoek(F& functie, const char* naam)
    {
        functie = reinterpret_cast<F>(adres(naam));
    }

    // Opened, and every function looked up was found.
    bool compleet() const { return waarom_.isEmpty(); }
    // Why not, in one line.
    QString waarom() const { return waarom_; }

private:
    void* adres(const char* naam);

    QString soname_;
    void* handle_ = nullptr;
    QString waarom_;
};

// A table of a library's functions, with why they could not all be found.
template <typename Functies>
struct Opgezocht {
    Functies functies;
    QString waarom;

    // The table when every function was found; `reden` gets why not.
    const Functies* geef(QString* reden) const
    {
        if (reden)
            *reden = waarom;
        return waarom.isEmpty() ? &functies : nullptr;
    }
};

}  // namespace vf
