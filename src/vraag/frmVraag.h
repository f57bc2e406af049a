#pragma once
// The picture question after a solved painting: one question, three pictures to choose
// from, by a click, a touch or the keyboard (the arrows and Enter). A right answer gets a
// cheerful word and goes on to the painter's information by itself; after a wrong one the
// chosen picture is named, the right one shown and named, and "Verder" goes on. Escape or
// "Overslaan" skips at any moment. Where reading aloud works, the question and the word are
// read aloud, each word lit as it is spoken.

#include <QPushButton>
#include <QTimer>

#include <array>
#include <vector>

#include "flow/navigatie.h"
#include "flow/vraagjes.h"
#include "toolkit/form.h"
#include "toolkit/image.h"

namespace vf::vraag {

// One of the three pictures: a painting, or a piece of one; marked once it is shown to be
// the right one.
class KeuzeBeeld : public vf::Image {
    Q_OBJECT
public:
    explicit KeuzeBeeld(QWidget* parent);

    // Shows only this piece of the painting at `path`.
    void setStukje(const QString& path, vf::flow::Stukje stukje);
    bool isStukje() const { return !stukjePad_.isEmpty(); }
    void setJuistGetoond(bool juist);
    bool juistGetoond() const { return juist_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString stukjePad_;
    vf::flow::Stukje stukje_;
    bool juist_ = false;
};

}  // namespace vf::vraag

class frmVraag : public vf::Form {
    Q_OBJECT
public:
    static const QString kCaption;
    static const QString kOverslaan;
    static const QString kVerder;
    // After a right answer the screen goes on by itself this long after its word was said.
    static constexpr int kVerderMs = 1800;

    frmVraag(vf::flow::Omgeving omgeving, vf::flow::Vraag vraag);

    vf::Label* lblVraag = nullptr;
    vf::Image* imgOpgelost = nullptr;
    std::array<vf::vraag::KeuzeBeeld*, 3> imgKeuze{};
    std::array<vf::Label*, 3> lblKeuze{};
    vf::Label* lblAntwoord = nullptr;
    vf::Image* imgVoorlezen = nullptr;
    QPushButton* cmdOverslaan = nullptr;
    QTimer* tmrVerder = nullptr;

    const vf::flow::Vraag& vraag() const { return vraag_; }
    // -1 while unanswered, else the choice made.
    int antwoord() const { return antwoord_; }
    // "Goed zo, Noor!", and what is said after a wrong answer: what she chose, then the right one.
    static QString goedZo(const QString& naam);
    QString juistWas() const;

protected:
    void Load() override;
    void onUnload() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void imgKeuze_Click(int keuze);
    void cmdOverslaan_Click();
    // A text read aloud in parts, each the caption of a label that lights its words.
    struct Deel {
        vf::Label* label;
        QString tekst;
        int begin;  // where it starts in the text read
    };
    struct Voorlezing {
        QString tekst;
        std::vector<Deel> delen;
    };
    // What the screen says now: the question, with the painters' names when they are the
    // choices (a child who cannot read hears whom she may choose); after the answer, its word.
    Voorlezing voorlezing() const;
    void lees(Voorlezing voorlezing);
    void woordVoorgelezen(int begin, int lengte);

    vf::flow::Omgeving omgeving_;
    vf::flow::Vraag vraag_;
    int antwoord_ = -1;
    bool verder_ = false;
    // The parts being read.
    std::vector<Deel> gelezen_;
};
