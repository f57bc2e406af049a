#pragma once
// The puzzle screen: one game of one painting, from the shuffle to the finished painting.
// The rules live in the board model; this form turns pointer input into its moves, draws
// what they change and keeps the score in the caption.

#include <QPushButton>
#include <QTimer>

#include <memory>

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
    frmPuzzel(Schermen& schermen, std::unique_ptr<verfvonk::Willekeur> willekeur);
    ~frmPuzzel() override;

    static const QString kProficiat;
    static const QString kProficiatKort;
    static const QString kVraagTitel;

    // Controls, top of the stack first.
    QTimer* tmrEinde = nullptr;
    QPushButton* cmdSluiten = nullptr;
    puzzel::ZwevendStukje* pic03 = nullptr;
    puzzel::Speelbord* pic02 = nullptr;
    vf::Label* lblJuist = nullptr;
    vf::Label* lblFout = nullptr;

    const verfvonk::Puzzelbord& bord() const { return *bord_; }
    const verfvonk::BordMaten& maten() const { return maten_; }
    bool slepen() const { return Slepen; }
    // The floating piece's corner relative to the board's, in twips.
    QPointF zwevendePositie() const { return {zwevendLinks_ - bordLinks_, zwevendBoven_ - bordBoven_}; }
    // The solved marker: the close button's back colour.
    QColor sluitenKleur() const { return sluitenKleur_; }

protected:
    void Load() override;
    void onUnload() override;
    void relaid() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void pic02_MouseDown(int Button, int Shift, float X, float Y);
    void pic02_MouseMove(int Button, int Shift, float X, float Y);
    void pic02_MouseUp(int Button, int Shift, float X, float Y);
    void pic03_MouseDown(int Button, int Shift, float X, float Y);
    void cmdSluiten_Click();
    void tmrEinde_Timer();

    void StukjesSchudden();
    void StukjePlaatsen(int p, int s);
    void StukjeOppakken();
    void FoutenTellen();
    void StatusTonen();
    void OplossingControleren();
    void SchilderijTonen();

    void Oppakken(float x, float y);
    void Selecteren(float x, float y);
    void TweedeKlik(float x, float y);
    void Spieken(int Shift, float x, float y);
    void ZwevendVerbergen();

    int Methode() const;
    void zetSluitenKleur(QColor kleur);
    void zwevendPlaatsen(float links, float boven);
    void zwevendTekenen();

    Schermen& schermen_;
    std::unique_ptr<verfvonk::Willekeur> willekeur_;
    std::unique_ptr<verfvonk::Puzzelbord> bord_;
    verfvonk::BordMaten maten_;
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
};
