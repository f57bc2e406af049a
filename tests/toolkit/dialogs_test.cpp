// The real message and input boxes on three screens at once (a small laptop, full HD and 4K,
// side by side offscreen): each opens on its parent's screen, grown with it, and shows its
// texts and buttons whole, clear of its edges.

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

#include "toolkit/dialogs.h"

namespace {

// Runs `bekijk` on the modal dialog once it is open, then closes it if it is still open.
void bijOpenen(std::function<void(QDialog&)> bekijk)
{
    // Only arms a timer and returns, so it has to be called before the box is opened: the box's
    // own call does not return until the box is closed, and the timer fires inside its event loop.
    // Every call serves one dialog; a second box needs a second call.
    auto* wacht = new QTimer;
    wacht->setInterval(10);
    QObject::connect(wacht, &QTimer::timeout, wacht, [wacht, bekijk] {
        auto* dialoog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialoog || !dialoog->isVisible())
            return;
        // Stopped before anything below runs events, or a next timeout would look at the same
        // dialog again. The timer is still emitting here, so it is deleted later and not at once.
        wacht->stop();
        wacht->deleteLater();
        // Looked at once it is on the screen and laid out.
        if (!QTest::qWaitForWindowExposed(dialoog))
            qWarning("the dialog was not shown");
        // Delivers the layout requests still waiting, so that `bekijk` measures final places and
        // not those of before the last layout.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // `bekijk` may close the dialog itself with a key. If it did not, the reject below ends
        // the call the test is waiting in.
        bekijk(*dialoog);
        if (dialoog->isVisible())
            dialoog->reject();
    });
    wacht->start();
}

// Every button stands clear of the dialog's edges, and its picture grows with its text.
void knoppenBinnen(QDialog& dialoog, QStringList& fouten)
{
    // The margin follows the font and so grows with the dialog: with a line height of 30 it is 10,
    // and in a dialog of 400x200 a button has to lie within the 380x180 pixels in the middle.
    const int marge = dialoog.fontMetrics().height() / 3;
    const QRect binnen = dialoog.rect().adjusted(marge, marge, -marge, -marge);
    for (QAbstractButton* knop : dialoog.findChildren<QAbstractButton*>()) {
        if (!knop->isVisible())
            continue;
        // A button may sit in a widget inside the dialog, and its own position counts from that
        // widget. mapTo turns it into the dialog's coordinates, in which `binnen` is given.
        const QRect plaats(knop->mapTo(&dialoog, QPoint()), knop->size());
        if (!binnen.contains(plaats))
            fouten << QStringLiteral("%1 touches the edge: %2,%3 %4x%5 in %6x%7")
                          .arg(knop->text()).arg(plaats.x()).arg(plaats.y()).arg(plaats.width())
                          .arg(plaats.height()).arg(dialoog.width()).arg(dialoog.height());
        // At a text height of 40 a picture of 20 passes and one of 19 is reported. Buttons without
        // a picture are left out.
        if (!knop->icon().isNull() && knop->iconSize().height() < knop->fontMetrics().height() / 2)
            fouten << QStringLiteral("%1 has a picture of %2 px beside text of %3 px")
                          .arg(knop->text()).arg(knop->iconSize().height()).arg(knop->fontMetrics().height());
    }
    // Both rectangles are in the coordinates shared by all screens. The frame counts too, so a
    // title bar pushed off the screen is reported even when the contents fit.
    const QRect scherm = dialoog.screen()->availableGeometry();
    if (!scherm.contains(dialoog.frameGeometry()))
        fouten << QStringLiteral("the dialog leaves its screen");
}

}  // namespace

// Opens each box through vf::dialogs() and looks at it from within, by way of bijOpenen. The
// looking mostly gathers its complaints in a string list that the test checks after the box has
// closed, because a failing QVERIFY inside the lambda would leave only the lambda and not the
// test.
class DialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void questionShowsEveryLineWhole_data();
    void questionShowsEveryLineWhole();
    // QtTest finds the rows of a test by its name with _data behind it, so this slot passes on the
    // same three screens.
    void nameBoxKeepsItsButtonsInside_data() { questionShowsEveryLineWhole_data(); }
    void nameBoxKeepsItsButtonsInside();
    void enterTakesTheDefaultAnswer_data();
    void enterTakesTheDefaultAnswer();
    void aLongNameKeepsTheNameBoxOnItsScreen_data() { questionShowsEveryLineWhole_data(); }
    void aLongNameKeepsTheNameBoxOnItsScreen();
    void theListToChooseFromIsNamedAndWhole();
    void aNameButtonIsChosenByEnterAndSpace_data();
    void aNameButtonIsChosenByEnterAndSpace();

private:
    std::unique_ptr<QWidget> ouderOp(int scherm);
};

// The tests look their screen up by its width, so the set of screens is settled first. When this
// fails, QtTest runs none of the tests.
void DialogsTest::initTestCase() { QCOMPARE(QGuiApplication::screens().size(), 3); }

namespace {
// Gives the first screen of this width, or null when there is none. The widths used in the rows
// must therefore be those of screens that exist, and differ from each other.
QScreen* schermVan(int breedte)
{
    for (QScreen* scherm : QGuiApplication::screens())
        if (scherm->geometry().width() == breedte)
            return scherm;
    return nullptr;
}
}  // namespace

void DialogsTest::questionShowsEveryLineWhole_data()
{
    QTest::addColumn<int>("scherm");
    QTest::newRow("1024x600") << 1024;
    QTest::newRow("1920x1080") << 1920;
    QTest::newRow("3840x2160") << 3840;
}

// Shows a parent window on the screen of the given width and hands it to the test, which must keep
// it until the box has closed.
std::unique_ptr<QWidget> DialogsTest::ouderOp(int scherm)
{
    auto ouder = std::make_unique<QWidget>();
    QScreen* screen = schermVan(scherm);
    ouder->setScreen(screen);
    // The screen's area is in coordinates shared by all screens, so this also puts the window on
    // the right one. On a 1024x600 screen with nothing reserved the window becomes 1024x570,
    // starting 30 pixels down.
    ouder->setGeometry(screen->availableGeometry().adjusted(0, 30, 0, 0));
    ouder->show();
    if (!QTest::qWaitForWindowExposed(ouder.get()))
        qWarning("parent not exposed");
    return ouder;
}

void DialogsTest::questionShowsEveryLineWhole()
{
    QFETCH(int, scherm);
    const auto ouder = ouderOp(scherm);
    const QString vraag = QStringLiteral("De puzzel is nog niet helemaal opgelost !\r\nEr dienen nog 6 stukjes verplaatst te worden.");
    QStringList fouten;
    bijOpenen([&fouten, vraag](QDialog& dialoog) {
            // This is the object name QMessageBox gives its text label, so the lookup depends on
            // the box being built on that class.
            auto* tekst = dialoog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (!tekst) {
                fouten << QStringLiteral("no text label");
                return;
            }
            const QRect plaats(tekst->mapTo(&dialoog, QPoint()), tekst->size());
            // The text is one label with a line break in it; each line is measured by itself, as
            // the width of the whole string would say nothing about either line.
            for (const QString& regel : vraag.split(QStringLiteral("\r\n"))) {
                const int nodig = tekst->fontMetrics().horizontalAdvance(regel);
                if (nodig > tekst->contentsRect().width() || !dialoog.rect().contains(plaats))
                    fouten << QStringLiteral("\"%1\" needs %2 px, has %3 at %4 in %5")
                                  .arg(regel).arg(nodig).arg(tekst->contentsRect().width())
                                  .arg(plaats.x()).arg(dialoog.width());
            }
            // Its picture grows with the text beside it.
            if (auto* plaatje = dialoog.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
                !plaatje || plaatje->pixmap().deviceIndependentSize().height() < tekst->fontMetrics().height())
                fouten << QStringLiteral("the information picture is smaller than a line of text");
            knoppenBinnen(dialoog, fouten);
    });
    // Returns only after the lambda has run and the dialog is closed, so `fouten` is complete when
    // it is checked below.
    vf::dialogs().msgBox(ouder.get(), vraag, vf::vbYesNo | vf::vbInformation, QStringLiteral("BEN JE ZEKER ?"));
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("; "))));
}

void DialogsTest::nameBoxKeepsItsButtonsInside()
{
    QFETCH(int, scherm);
    const auto ouder = ouderOp(scherm);
    QStringList fouten;
    bijOpenen([&fouten](QDialog& dialoog) { knoppenBinnen(dialoog, fouten); });
    vf::dialogs().inputBox(ouder.get(), QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)"),
                           QStringLiteral("JE NAAM IS ..."));
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("; "))));
}

// Twelve children, one of whom typed 200 characters: every name is readable on its button or,
// cut short, whole in its tooltip and for a screen reader, and the box stays on its screen.
void DialogsTest::aLongNameKeepsTheNameBoxOnItsScreen()
{
    QFETCH(int, scherm);
    const auto ouder = ouderOp(scherm);
    // Twelve characters seventeen times make 204, cut to 200, so the name ends in the middle of a
    // word and not in a space.
    const QString lang = QStringLiteral("Anna-Sophia ").repeated(17).left(200);
    QStringList namen{lang};
    for (int i = 1; i < 12; ++i)
        namen << QStringLiteral("Kind %1").arg(i);
    QStringList fouten;
    bijOpenen([&](QDialog& dialoog) {
        knoppenBinnen(dialoog, fouten);
        for (QAbstractButton* knop : dialoog.findChildren<QAbstractButton*>()) {
            // The accessible name holds the full name even where the button's text is cut, so it
            // tells which child a button stands for. Buttons with another name, such as those that
            // close the box, are passed over.
            const QString naam = knop->accessibleName();
            if (!namen.contains(naam))
                continue;
            if (knop->toolTip() != naam)
                fouten << QStringLiteral("%1 has the tooltip %2").arg(naam, knop->toolTip());
            if (knop->fontMetrics().horizontalAdvance(knop->text()) > knop->contentsRect().width())
                fouten << QStringLiteral("\"%1\" does not fit its button").arg(knop->text());
            // The short names, Kind 1 to Kind 11, have to appear unchanged; only the long one may
            // be cut.
            if (naam != lang && knop->text() != naam)
                fouten << QStringLiteral("%1 is shown as %2").arg(naam, knop->text());
            // The long name must be cut, yet keep at least 10 characters, so that a button with
            // little more than an ellipsis does not pass.
            if (naam == lang && (knop->text().size() < 10 || knop->text() == lang))
                fouten << QStringLiteral("the long name is shown as \"%1\"").arg(knop->text());
        }
    });
    vf::dialogs().naamBox(ouder.get(), QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)"),
                          QStringLiteral("JE NAAM IS ..."), namen);
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("; "))));
}

namespace {
// What a screen reader meets in `ouder`: every list named, and nothing, shown or hidden,
// outside the dialog.
void toegankelijk(QAccessibleInterface* ouder, const QRect& dialoog, QStringList& fouten)
{
    // Walks the whole tree below `ouder`. Every descendant is held against the same dialog
    // rectangle, not against its parent's, and a child index that gives no interface is skipped.
    for (int i = 0; i < ouder->childCount(); ++i) {
        QAccessibleInterface* kind = ouder->child(i);
        if (!kind)
            continue;
        if (kind->role() == QAccessible::List && kind->text(QAccessible::Name).isEmpty())
            fouten << QStringLiteral("a list without a name");
        // Both rectangles are in screen coordinates. QRect::contains also answers false for a null
        // rectangle, so an element without any place is reported as well.
        if (!dialoog.contains(kind->rect()))
            fouten << QStringLiteral("%1 \"%2\" at %3,%4 %5x%6 outside the dialog")
                          .arg(kind->role()).arg(kind->text(QAccessible::Name)).arg(kind->rect().x())
                          .arg(kind->rect().y()).arg(kind->rect().width()).arg(kind->rect().height());
        toegankelijk(kind, dialoog, fouten);
    }
}
}  // namespace

void DialogsTest::theListToChooseFromIsNamedAndWhole()
{
    const auto ouder = ouderOp(1920);
    QStringList fouten;
    bijOpenen([&fouten](QDialog& dialoog) {
        QAccessibleInterface* toegang = QAccessible::queryAccessibleInterface(&dialoog);
        toegankelijk(toegang, toegang->rect(), fouten);
    });
    vf::dialogs().kiesUitLijst(ouder.get(), QStringLiteral("Welk kind moet Verfvonk vergeten?"),
                               QStringLiteral("EEN KIND VERGETEN"), {QStringLiteral("Noor"), QStringLiteral("Sem")});
    QVERIFY2(fouten.isEmpty(), qPrintable(fouten.join(QStringLiteral("; "))));
    // Chosen with the arrow keys and Enter, as a list is.
    bijOpenen([](QDialog& dialoog) {
        // Noor is expected to be the current row when the list opens: one step down then reaches
        // Sem, and Return closes the box with that choice.
        QTest::keyClick(dialoog.focusWidget(), Qt::Key_Down);
        QTest::keyClick(dialoog.focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(vf::dialogs().kiesUitLijst(ouder.get(), QStringLiteral("Welk kind?"), QStringLiteral("EEN KIND VERGETEN"),
                                        {QStringLiteral("Noor"), QStringLiteral("Sem")}),
             QStringLiteral("Sem"));
}

void DialogsTest::enterTakesTheDefaultAnswer_data()
{
    QTest::addColumn<int>("knoppen");
    QTest::addColumn<int>("antwoord");
    QTest::newRow("yes by default") << vf::vbYesNo << vf::vbYes;
    // The flag for the second button is added to the same number as the set of buttons, and moves
    // the default from Yes to No.
    QTest::newRow("no by default") << (vf::vbYesNo | vf::vbDefaultButton2) << vf::vbNo;
}

void DialogsTest::enterTakesTheDefaultAnswer()
{
    QFETCH(int, knoppen);
    QFETCH(int, antwoord);
    const auto ouder = ouderOp(1024);
    // Return goes to the widget with the focus, or to the dialog itself when nothing has it.
    bijOpenen([](QDialog& dialoog) { QTest::keyClick(dialoog.focusWidget() ? dialoog.focusWidget() : &dialoog, Qt::Key_Return); });
    QCOMPARE(vf::dialogs().msgBox(ouder.get(), QStringLiteral("Wil je Noor echt laten vergeten?"), knoppen,
                                  QStringLiteral("EEN KIND VERGETEN")),
             antwoord);
}

void DialogsTest::aNameButtonIsChosenByEnterAndSpace_data()
{
    // The key is kept as an int in the rows and cast back when it is pressed. Return and the
    // keypad's Enter are two different keys to Qt, hence a row for each.
    QTest::addColumn<int>("toets");
    QTest::addColumn<bool>("opKnop");
    QTest::addColumn<QString>("naam");
    QTest::newRow("Enter on her button") << int(Qt::Key_Return) << true << QStringLiteral("Anna");
    QTest::newRow("keypad Enter on her button") << int(Qt::Key_Enter) << true << QStringLiteral("Anna");
    QTest::newRow("Space on her button") << int(Qt::Key_Space) << true << QStringLiteral("Anna");
    // Here the name is typed as well as expected: Enter in the field must give the typed Sem and
    // not press one of the name buttons.
    QTest::newRow("Enter in the field") << int(Qt::Key_Return) << false << QStringLiteral("Sem");
}

void DialogsTest::aNameButtonIsChosenByEnterAndSpace()
{
    QFETCH(int, toets);
    QFETCH(bool, opKnop);
    QFETCH(QString, naam);
    const auto ouder = ouderOp(1024);
    // A failing QCOMPARE in the lambda returns from the lambda alone. This flag then stays false,
    // and the QVERIFY after the box makes the test itself stop.
    bool gedaan = false;
    bijOpenen([&](QDialog& dialoog) {
        // The widget that has the focus when the box opens is taken to be the input field; it
        // stays the target unless the row asks for Anna's button.
        QWidget* doel = dialoog.focusWidget();
        if (opKnop) {
            for (QAbstractButton* knop : dialoog.findChildren<QAbstractButton*>())
                if (knop->accessibleName() == QStringLiteral("Anna"))
                    doel = knop;
            // Tabbed to, as a child would.
            for (int tab = 0; tab < 20 && dialoog.focusWidget() != doel; ++tab)
                QTest::keyClick(dialoog.focusWidget(), Qt::Key_Tab);
        } else {
            QTest::keyClicks(doel, naam);
        }
        // Checked before the key is pressed, as a key sent to a widget without the focus would not
        // show what the keyboard does for a child.
        QCOMPARE(dialoog.focusWidget(), doel);
        QTest::keyClick(doel, static_cast<Qt::Key>(toets));
        gedaan = true;
    });
    const QString gekozen = vf::dialogs().naamBox(ouder.get(), QStringLiteral("Vul even je naam in."),
                                                  QStringLiteral("JE NAAM IS ..."),
                                                  {QStringLiteral("Noor"), QStringLiteral("Anna"), QStringLiteral("Sem")});
    QVERIFY(gedaan);
    QCOMPARE(gekozen, naam);
}

// Makes the application object and runs the slots. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
