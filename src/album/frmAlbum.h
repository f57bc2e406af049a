#pragma once
// The child's album: all paintings by painter, those she solved in colour with a mark for
// each board size she reached, the others dimmed, and how many she has. A painting opens
// its painter's information screen on it; the close button returns to the menu.

#include <QPushButton>

#include <array>

#include "catalogue/catalogus.h"
#include "flow/navigatie.h"
#include "flow/vraagjes.h"
#include "toolkit/form.h"
#include "toolkit/image.h"

namespace vf::album {

// One painting of the album: dimmed until solved, with a mark per board size solved.
class AlbumPlaatje : public vf::Image {
    Q_OBJECT
public:
    AlbumPlaatje(int schilder, int schilderij, QWidget* parent);

    int schilder() const { return schilder_; }
    int schilderij() const { return schilderij_; }
    // The board sizes (pieces per side) at which she solved it, smallest first.
    void setOpgelost(std::vector<int> maten);
    const std::vector<int>& opgelost() const { return maten_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int schilder_;
    int schilderij_;
    std::vector<int> maten_;
};

}  // namespace vf::album

class frmAlbum : public vf::Form {
    Q_OBJECT
public:
    static constexpr int kSchilders = vf::catalogue::Catalogus::kAantalSchilders;
    static constexpr int kPerSchilder = vf::catalogue::Catalogus::kSchilderijenPerSchilder;
    static constexpr int kAantal = kSchilders * kPerSchilder;
    static const QString kCaption;

    explicit frmAlbum(vf::flow::Omgeving omgeving);

    vf::Label* lblTitel = nullptr;
    vf::Label* lblTeller = nullptr;
    vf::Label* lblUitleg = nullptr;
    std::array<vf::Label*, kSchilders> lblSchilder{};
    // Per painter, how many picture questions about his paintings were right ("✓ 3/4"),
    // on the corner of his paintings; empty and hidden while none was asked.
    std::array<vf::Label*, kSchilders> lblVraagjes{};
    // Painter k's painting j is imgSchilderij[(k - 1) * kPerSchilder + j - 1].
    std::array<vf::album::AlbumPlaatje*, kAantal> imgSchilderij{};
    QPushButton* cmdSluiten = nullptr;

    // "23 van de 76 schilderijen".
    static QString teller(int opgelost);
    // "3 van 4 vraagjes goed", and its short form on the corner.
    static QString vraagjesTekst(vf::flow::Score score);
    static QString vraagjesKort(vf::flow::Score score);
    int aantalOpgelost() const;
    // The keyboard's ring on painter `schilder`'s painting `schilderij` (1..4).
    void toonSchilderij(int schilder, int schilderij);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void relaid() override;

private:
    void imgSchilderij_Click(int schilder, int schilderij);
    void cmdSluiten_Click();
    // Every painting decoded at its size on every core before the screen is drawn.
    void voorladen();

    vf::flow::Omgeving omgeving_;
};
