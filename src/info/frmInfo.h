#pragma once
// The painter information screen: after every puzzle it presents the painter in gKeuze with
// the biography, four paintings in a column and one of them large with its title on the
// nameplate. Pointing at a thumbnail, or Enter on it, makes it the large one; the close
// button leads back to the menu. Loaded afresh for every visit, so it always opens on the
// main painting.

#include <QLineEdit>
#include <QTextEdit>
#include <array>

#include "flow/navigatie.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/shape.h"


class frmInfo : public vf::Form {
    Q_OBJECT
public:
    explicit frmInfo(vf::flow::Omgeving omgeving);

    static constexpr int kAantalKleintjes = 4;
    static const QString kPuzzelTip;

    vf::Label* lblTitel = nullptr;
    QTextEdit* txtInfo = nullptr;
    vf::Image* Image2 = nullptr;
    vf::Image* imgSluiten = nullptr;
    // Puzzles the painting shown large.
    vf::Image* imgPuzzel = nullptr;
    vf::Image* imgVoorlezen = nullptr;
    vf::Shape* shp1 = nullptr;
    // Thumbnail i shows position i + 1 (its Tag).
    std::array<vf::Image*, kAantalKleintjes> imgKlein{};
    vf::Image* imgGroot = nullptr;
    vf::Line* Line1 = nullptr;
    vf::Line* Line2 = nullptr;

    // Hidden: the position of the large painting, "1".."4".
    QLineEdit* txtKeuze = nullptr;
    QLineEdit* txtKeuzeMenu = nullptr;
    vf::Image* curHand = nullptr;
    vf::Image* curHand2 = nullptr;

    // Shows painting `positie` (1..4) large, as pointing at its thumbnail does.
    void toonSchilderij(int positie);
    // What "Lees voor" reads: the biography from the first line in view, then the title
    // of the large painting.
    QString voorleesTekst();

protected:
    void Load() override;
    void onUnload() override;
    void relaid() override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void imgKlein_MouseMove(int index);
    void imgKlein_Click(int index);
    void imgSluiten_Click();
    void imgPuzzel_Click();

    void kiesKleintje(int index);
    void ToonKop();
    void ToonGroot();
    void ToonBio();
    void ToonKleintjes();
    void ToonTitel();
    void alineaWit();
    void heleRegels();
    void woordVoorgelezen(int begin, int lengte);

    // Where the text being read starts in the biography, and its title in that text.
    int leesVanaf_ = 0;
    int titelInTekst_ = 0;
    QString gelezenTitel_;

    vf::flow::Omgeving omgeving_;
};
