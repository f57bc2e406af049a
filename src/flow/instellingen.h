#pragma once
// The player's settings, with one owner: the application makes them, hands them to the screens
// that need them and keeps them in the child's album. The menu's panel changes them; the
// design's hidden boxes on the menu and the music host only show what they hold.

#include <QObject>
#include <QString>

namespace vf::flow {

class Instellingen : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinBlokjes = 3;
    static constexpr int kMaxBlokjes = 10;
    static constexpr int kStandaardBlokjes = 5;
    static constexpr int kStandaardMuziek = 7;
    static constexpr int kAantalDeuntjes = 8;
    enum class Methode { Slepen = 1, Klikken = 2 };

    using QObject::QObject;

    // Pieces per side, kMinBlokjes..kMaxBlokjes.
    int aantalBlokjes() const { return blokjes_; }
    Methode methode() const { return methode_; }
    // Peeking allowed: the shared variable gSpieken, read and written only through here.
    bool spieken() const;
    // The chosen tune, as the music host's tune box holds it.
    int muziek() const { return muziek_; }
    // Whether a tune was chosen in the list this run or a remembered one; else the start
    // tune plays.
    bool muziekGekozen() const { return muziekGekozen_; }
    // Music on or off with the loudspeaker; reading aloud slowly.
    bool muziekAan() const { return muziekAan_; }
    bool langzaam() const { return langzaam_; }
    // A short picture question after each solved painting.
    bool vraagjes() const { return vraagjes_; }

    void setAantalBlokjes(int blokjes);
    void setMethode(Methode methode);
    void setSpieken(bool toegelaten);
    void setMuziek(int nummer);
    void setMuziekAan(bool aan);
    void setLangzaam(bool langzaam);
    void setVraagjes(bool aan);

    // The method as the design's hidden box shows it: "1" dragging, "2" clicking.
    static QString tekst(Methode methode) { return QString::number(static_cast<int>(methode)); }

signals:
    void veranderd();

private:
    // Every change is told once; writing the same value again tells nothing.
    template <typename T>
    void zet(T& veld, T waarde)
    {
        if (veld == waarde)
            return;
        veld = waarde;
        emit veranderd();
    }

    int blokjes_ = kStandaardBlokjes;
    Methode methode_ = Methode::Slepen;
    int muziek_ = kStandaardMuziek;
    bool muziekGekozen_ = false;
    bool muziekAan_ = true;
    bool langzaam_ = false;
    bool vraagjes_ = true;
};

}  // namespace vf::flow
