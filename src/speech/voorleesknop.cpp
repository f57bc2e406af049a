/*
 * Ties a button and a text display to one shared Voorlezer. A press hands the reader a text with
 * an owner pointer; its signals carry that pointer back, and the callback runs only for the
 * matching owner. Start and length can go straight on to markeerWoord, where the -1 sent at the
 * end puts the light out.
 */
#include "voorleesknop.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QScrollBar>
#include <QTextEdit>

#include "speech/voorlezer.h"
#include "toolkit/image.h"

namespace vf::speech {

namespace {
void toonBeschikbaar(Image& knop, bool kan)
{
    knop.setToolTip(kan ? kLeesVoor : Voorlezer::kKanNiet);
    knop.setAccessibleName(knop.toolTip());
    if (kan) {
        // Null makes the widget delete the effect it had, and installing a new one does the same,
        // so repeated calls leave at most one.
        knop.setGraphicsEffect(nullptr);
    } else {
        auto* vaag = new QGraphicsOpacityEffect(&knop);
        vaag->setOpacity(0.35);
        knop.setGraphicsEffect(vaag);
    }
}
}  // namespace

void maakVoorleesKnop(Image& knop, Voorlezer& voorlezer, const QObject* eigenaar, std::function<QString()> tekst)
{
    knop.setDrawing(QStringLiteral(":/pictures/knop_voorlezen.svg"));
    knop.setKeyboardClickable(true);
    toonBeschikbaar(knop, voorlezer.kan());
    QObject::connect(&voorlezer, &Voorlezer::beschikbaar, &knop, [&knop](bool kan) { toonBeschikbaar(knop, kan); });
    // The text is fetched at the press, not at setup. If another owner is being read for, lees
    // stops that first. The reader is held by reference, so it must outlive the button.
    QObject::connect(&knop, &Image::clicked, &knop, [&voorlezer, eigenaar, tekst = std::move(tekst)] {
        if (voorlezer.leestVoor(eigenaar))
            voorlezer.stop();
        else if (voorlezer.kan())
            voorlezer.lees(tekst(), eigenaar);
    });
}

void volgVoorlezen(Voorlezer& voorlezer, QObject* eigenaar, std::function<void(int begin, int lengte)> woord)
{
    QObject::connect(&voorlezer, &Voorlezer::woord, eigenaar, [eigenaar, woord](const QObject* voor, int begin, int lengte) {
        if (voor == eigenaar)
            woord(begin, lengte);
    });
    QObject::connect(&voorlezer, &Voorlezer::klaar, eigenaar, [eigenaar, woord](const QObject* voor) {
        if (voor == eigenaar)
            woord(-1, 0);
    });
}

void markeerWoord(QTextEdit& tekst, int begin, int lengte)
{
    if (begin < 0) {
        tekst.setExtraSelections({});
        return;
    }
    QTextEdit::ExtraSelection licht;
    licht.cursor = QTextCursor(tekst.document());
    licht.cursor.setPosition(begin);
    licht.cursor.setPosition(begin + lengte, QTextCursor::KeepAnchor);
    licht.format.setBackground(Voorlezer::kWoordKleur);
    tekst.setExtraSelections({licht});

    // Keep the word in view, with a line of what comes next below it where there is room.
    const QRect plek = tekst.cursorRect(licht.cursor);
    // With the view ending at 199, a word from 190 to 209, 20 high, scrolls down by 209 + 20 - 199
    // = 30.
    const QRect zicht = tekst.viewport()->rect();
    QScrollBar* balk = tekst.verticalScrollBar();
    if (plek.top() < zicht.top())
        balk->setValue(balk->value() + plek.top() - zicht.top());
    else if (plek.bottom() + plek.height() > zicht.bottom())
        balk->setValue(balk->value() + plek.bottom() + plek.height() - zicht.bottom());
}

void markeerWoord(QLabel& label, const QString& opschrift, int begin, int lengte)
{
    if (begin < 0 || begin >= opschrift.size()) {
        label.setTextFormat(Qt::PlainText);
        label.setText(opschrift);
        return;
    }
    label.setTextFormat(Qt::RichText);
    // Positions count in the unescaped text, so it is cut first and each piece escaped after: "<"
    // would grow to four characters and shift the rest.
    label.setText(opschrift.left(begin).toHtmlEscaped() +
                  QStringLiteral("<span style=\"background-color:%1\">").arg(Voorlezer::kWoordKleur.name()) +
                  opschrift.mid(begin, lengte).toHtmlEscaped() + QStringLiteral("</span>") +
                  opschrift.mid(begin + lengte).toHtmlEscaped());
}

}  // namespace vf::speech
