#pragma once
// The puzzle screen: one game of one painting, from the shuffle to the finished painting.
// The rules live in the game model; this form turns pointer and key input into its moves,
// and draws what the game reports.

#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <memory>
#include <vector>

#include "board/puzzelspel.h"
#include "flow/kind.h"
#include "puzzle/speelbord.h"
#include "flow/navigatie.h"
#include "toolkit/form.h"


// The form, its controls (`pic02`), their handlers (`pic02_MouseDown`), its procedures
// (`StukjesSchudden`) and its variables (`StartX`) carry the design's names; the rest are ours.
class frmPuzzel : public vf::Form, private vf::board::Puzzelspel::Waarnemer {
    Q_OBJECT
public:
    explicit frmPuzzel(vf::flow::Omgeving omgeving);
    // The shuffle draws from `willekeur` instead of a freshly seeded source: a known game
    // for tests and benchmarks.
    frmPuzzel(vf::flow::Omgeving omgeving, std::unique_ptr<vf::board::Willekeur> willekeur);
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

    const vf::board::Puzzelspel& spel() const { return *spel_; }
    const vf::board::Puzzelbord& bord() const { return spel_->bord(); }
    const vf::board::BordMaten& maten() const { return maten_; }
    bool slepen() const { return spel_ && spel_->Slepen(); }
    // The floating piece's corner relative to the board's, in twips.
    QPointF zwevendePositie() const { return {zwevendLinks_ - bordLinks_, zwevendBoven_ - bordBoven_}; }
    // The close button's back colour, which shows the finished painting.
    QColor sluitenKleur() const { return sluitenKleur_; }

    // Which painting of the painter in gKeuze the next Load puts on the board, 1..4; 0 is
    // the painter's main painting. Closing returns to the information screen showing it.
    void zetSchilderij(int positie) { schilderij_ = positie; }
    // The next Load takes up this unfinished game instead of shuffling: its size, method,
    // board and moves. A record that does not fit the painting is shuffled anew.
    void zetHervatten(vf::flow::Puzzelstand stand) { hervatten_ = std::move(stand); }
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
    void bekijkenPlaatsen();
    void tmrEinde_Timer();
    void tmrNaspelen_Timer();

    // What the game reports.
    void stukjeGelegd(int stukje, int vakje) override;
    void stukjeOpgepakt(int vakje, int stukje) override;
    void handLeeg() override;
    void scoreVeranderd(int juist, int fout) override;
    void opgelost() override;

    void StukjesSchudden();
    vf::flow::Puzzelstand stand() const;
    void StatusTonen();
    void SchilderijTonen();

    void oppakken(float x, float y);
    void spieken(int Shift, int s);
    void zwevendVerbergen();

    // Keyboard play on the cursor's slot.
    bool bordToets(const QKeyEvent& event, bool opKnop);
    void cursorZetten(int s);
    void cursorMelden();
    void toetsKiezen();
    void terugleggen();

    void naspelenStoppen();

    bool klikMethode() const { return spel_->gekozenMethode() == vf::board::Puzzelspel::Methode::Klikken; }
    void zetSluitenKleur(QColor kleur);
    void zwevendPlaatsen(float links, float boven);
    void zwevendTekenen();

    vf::flow::Omgeving omgeving_;
    int schilderij_ = 0;
    std::optional<vf::flow::Puzzelstand> hervatten_;
    QString schilderNaam_;
    QString schilderijTitel_;
    std::unique_ptr<vf::board::Willekeur> willekeur_;
    std::unique_ptr<vf::board::Puzzelspel> spel_;
    vf::board::BordMaten maten_;
    QColor sluitenKleur_;
    // The board's outer corner in the form, in twips: it takes the painting's shape, centred
    // in the board area, so it moves with the painting.
    float bordLinks_ = 0.0F;
    float bordBoven_ = 0.0F;

    // Where the drag began, in twips as the handlers receive them.
    float StartX = 0.0F;
    float StartY = 0.0F;
    float VerschilX = 0.0F;
    float VerschilY = 0.0F;
    // The floating piece's corner in the form, and the piece it shows.
    float zwevendLinks_ = 0.0F;
    float zwevendBoven_ = 0.0F;
    int zwevendStukje_ = 0;

    int cursor_ = 1;
    std::size_t gemeldeZetten_ = 0;  // swaps already told to assistive technology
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
