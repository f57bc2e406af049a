#pragma once
// The puzzle screen: one game of one painting, from the shuffle to the finished painting.
// The rules live in the board model; this form turns pointer input into its moves, draws
// what they change and keeps the score in the caption.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

#include "puzzle/board.h"
#include "puzzle/geometry.h"
#include "puzzle/random.h"
#include "puzzle/speelbord.h"
#include "toolkit/form.h"

class Schermen;

class frmPuzzel : public vf::Form {
    Q_OBJECT
public:
    explicit frmPuzzel(Schermen& schermen);
    // The shuffle draws from `willekeur` instead of a freshly seeded source: a known game
    // for tests and benchmarks.
    frmPuzzel(Schermen& schermen, std::unique_ptr<vf::board::Willekeur> willekeur);
    ~frmPuzzel() override;

    static const QString kProficiat;
    static const QString kProficiatKort;
    static const QString kVraagTitel;
    static const QString kBekijken;
    // The longest a replay of the solve lasts, whatever the number of moves.
    static constexpr double kNaspeelMs = 12000.0;

    // Controls, top of the stack first.
    QTimer* tmrEinde = nullptr;
    QTimer* tmrNaspelen = nullptr;
    QPushButton* cmdBekijken = nullptr;
    QPushButton* cmdSluiten = nullptr;
    vf::puzzle::ZwevendStukje* pic03 = nullptr;
    vf::puzzle::Speelbord* pic02 = nullptr;
    vf::Label* lblJuist = nullptr;
    vf::Label* lblFout = nullptr;

    const vf::board::Puzzelbord& bord() const { return *bord_; }
    const vf::board::BordMaten& maten() const { return maten_; }
    bool slepen() const { return Slepen; }
    // The floating piece's corner relative to the board's, in twips.
    QPointF zwevendePositie() const { return {zwevendLinks_ - bordLinks_, zwevendBoven_ - bordBoven_}; }
    // The solved marker: the close button's back colour.
    QColor sluitenKleur() const { return sluitenKleur_; }

    // Which painting of the painter in gKeuze the next Load puts on the board, 1..4; 0 is
    // the painter's main painting. Closing returns to the information screen showing it.
    void zetSchilderij(int positie) { schilderij_ = positie; }
    int schilderij() const { return schilderij_; }
    // The keyboard's slot, and whether it is shown (only once a key was used).
    int cursor() const { return cursor_; }
    bool cursorZichtbaar() const { return toetsenbord_; }
    bool naspelen() const { return tmrNaspelen->isActive(); }
    // Time per move of the replay: slow enough to follow, fast enough for the whole solve
    // to fit in kNaspeelMs.
    static double msPerZet(std::size_t zetten);

protected:
    void Load() override;
    void onUnload() override;
    void relaid() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void pic02_MouseDown(int Button, int Shift, float X, float Y);
    void pic02_MouseMove(int Button, int Shift, float X, float Y);
    void pic02_MouseUp(int Button, int Shift, float X, float Y);
    void pic03_MouseDown(int Button, int Shift, float X, float Y);
    void cmdSluiten_Click();
    void cmdBekijken_Click();
    void tmrEinde_Timer();
    void tmrNaspelen_Timer();

    void StukjesSchudden();
    void StukjePlaatsen(int p, int s);
    void StukjeOppakken();
    void FoutenTellen();
    void StatusTonen();
    void OplossingControleren();
    void SchilderijTonen();

    void Oppakken(float x, float y);
    void Selecteren(int s);
    void TweedeKlik(int naar);
    void Neerleggen(int naar);
    void Spieken(int Shift, int s);
    void ZwevendVerbergen();

    // Keyboard play on the cursor's slot.
    bool BordToets(const QKeyEvent& event, bool opKnop);
    void CursorZetten(int s);
    void CursorMelden();
    void ToetsKiezen();
    void Terugleggen();

    void NaspelenStoppen();

    int Methode() const;
    void zetSluitenKleur(QColor kleur);
    void zwevendPlaatsen(float links, float boven);
    void zwevendTekenen();

    Schermen& schermen_;
    int schilderij_ = 0;
    QString schilderNaam_;
    QString schilderijTitel_;
    std::unique_ptr<vf::board::Willekeur> willekeur_;
    std::unique_ptr<vf::board::Puzzelbord> bord_;
    vf::board::BordMaten maten_;
    QColor sluitenKleur_;
    // The board's outer corner in the form, in twips: it takes the painting's shape, centred
    // in the board area, so it moves with the painting.
    float bordLinks_ = 0.0F;
    float bordBoven_ = 0.0F;

    // Drag state, in twips as the handlers receive them.
    bool Slepen = false;
    float StartX = 0.0F;
    float StartY = 0.0F;
    float VerschilX = 0.0F;
    float VerschilY = 0.0F;
    // The floating piece's corner in the form, and the piece it shows.
    float zwevendLinks_ = 0.0F;
    float zwevendBoven_ = 0.0F;
    int zwevendStukje_ = 0;

    int cursor_ = 1;
    bool toetsenbord_ = false;
    // The piece in hand was taken with the keyboard: arrows carry it, Escape puts it back.
    bool toetsOpgepakt_ = false;

    // The replay: the board as it lies in it and the next recorded move.
    QElapsedTimer naspeelKlok_;
    std::vector<int> naspeelLigging_;
    std::size_t naspeelZet_ = 0;
    double naspeelMsPerZet_ = 0.0;
    bool bekijkenHadFocus_ = false;
};
