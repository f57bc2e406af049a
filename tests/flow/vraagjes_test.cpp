// The choice of the picture question: for every painting and many seeded draws, each kind of
// question is asked, no painting stands twice in one, the right answer is always there and
// right, the wrong ones are plausible; and the Leitner box asks first what she got wrong and
// has not seen for a while.

#include <QTest>

#include <map>
#include <set>

#include "board/random.h"
#include "catalogue/catalogus.h"
#include "catalogue/tijdvak.h"
#include "flow/vraagjes.h"
#include "scripted_random.h"

using vf::catalogue::Catalogus;
using vf::flow::Leren;
using vf::flow::Plaatje;
using vf::flow::Vraag;
using vf::flow::Vraagsoort;

namespace {
constexpr int kSchilders = Catalogus::kAantalSchilders;
constexpr int kPer = Catalogus::kSchilderijenPerSchilder;

bool verwant(int a, int b)
{
    const auto ta = *vf::catalogue::SchilderTijdvak(a);
    const auto tb = *vf::catalogue::SchilderTijdvak(b);
    return ta.stroming == tb.stroming || ta.eeuw() == tb.eeuw();
}

// What must hold for every question; empty when it does.
QString fouten(const Vraag& v)
{
    const int k = v.opgelost.schilder;
    std::set<std::pair<int, int>> gezien{{v.opgelost.schilder, v.opgelost.schilderij}};
    for (const Plaatje& p : v.keuzes) {
        if (p.schilder < 1 || p.schilder > kSchilders || p.schilderij < 1 || p.schilderij > kPer)
            return QStringLiteral("a choice outside the catalogue");
        // A piece of the painting asked about is its own choice, not a second showing.
        const bool stukjeVanZichzelf = v.soort == Vraagsoort::WelkStukje && p == v.opgelost;
        if (!stukjeVanZichzelf && !gezien.insert({p.schilder, p.schilderij}).second)
            return QStringLiteral("a painting twice");
    }
    if (v.juist < 0 || v.juist > 2)
        return QStringLiteral("the right place out of range");
    const Plaatje juist = v.keuzes[static_cast<size_t>(v.juist)];
    std::vector<int> fouteSchilders;
    for (int i = 0; i < 3; ++i)
        if (i != v.juist)
            fouteSchilders.push_back(v.keuzes[static_cast<size_t>(i)].schilder);
    switch (v.soort) {
    case Vraagsoort::OokVan:
        if (juist.schilder != k || juist == v.opgelost || !(v.kaart == juist))
            return QStringLiteral("the right one is not another of his");
        break;
    case Vraagsoort::WieSchilderde:
        if (juist.schilder != k || !(v.kaart == v.opgelost))
            return QStringLiteral("the right one is not his");
        break;
    case Vraagsoort::WelkStukje:
        if (!(juist == v.opgelost) || !(v.kaart == v.opgelost))
            return QStringLiteral("the right piece is not of this painting");
        for (const vf::flow::Stukje& s : v.stukjes)
            if (s.kolom < 2 || s.kolom > 3 || s.rij < 2 || s.rij > 3)
                return QStringLiteral("a piece off the middle");
        break;
    }
    if (fouteSchilders[0] == k || fouteSchilders[1] == k || fouteSchilders[0] == fouteSchilders[1])
        return QStringLiteral("a wrong answer by him, or two by one painter");
    // Plausible: kin by movement or century wherever he has two, else the nearest in time.
    const std::vector<int> volgorde = vf::flow::aannemelijkeSchilders(k);
    const int kin = vf::flow::aantalVerwant(k);
    for (int f : fouteSchilders) {
        if (kin >= 2 && !verwant(k, f))
            return QStringLiteral("painter %1 is no kin of %2").arg(f).arg(k);
        if (kin < 2 && f != volgorde[0] && f != volgorde[1])
            return QStringLiteral("painter %1 is not among the nearest to %2").arg(f).arg(k);
    }
    if (v.tekst().isEmpty() || v.naam(v.juist).isEmpty())
        return QStringLiteral("no text");
    return {};
}
}  // namespace

class VraagjesTest : public QObject {
    Q_OBJECT
private slots:
    void everyQuestionHoldsItsRules_data()
    {
        QTest::addColumn<int>("schilder");
        for (int k = 1; k <= kSchilders; ++k)
            QTest::newRow(Catalogus::SchilderNaam(k)->data()) << k;
    }
    // Fresh and after answers, every painting of every painter, 50 seeds each.
    void everyQuestionHoldsItsRules()
    {
        QFETCH(int, schilder);
        std::map<Vraagsoort, int> soorten;
        std::set<int> plaatsen;
        std::set<int> fouteSchilders;
        for (std::uint32_t zaad = 1; zaad <= 50; ++zaad) {
            vf::board::StandaardWillekeur w(zaad);
            Leren leren;
            for (int j = 1; j <= kPer; ++j) {
                const Vraag v = vf::flow::kiesVraag(leren, {schilder, j}, w);
                const QString fout = fouten(v);
                QVERIFY2(fout.isEmpty(), qPrintable(QStringLiteral("painting %1, seed %2: %3").arg(j).arg(zaad).arg(fout)));
                ++soorten[v.soort];
                plaatsen.insert(v.juist);
                for (int i = 0; i < 3; ++i)
                    if (i != v.juist)
                        fouteSchilders.insert(v.keuzes[static_cast<size_t>(i)].schilder);
                vf::flow::beantwoord(leren, v, zaad % 2 == 0);
            }
        }
        QCOMPARE(soorten.size(), std::size_t{3});
        for (const auto& [soort, n] : soorten)
            QVERIFY2(n > 20, "each kind of question comes often");
        QCOMPARE(plaatsen, (std::set<int>{0, 1, 2}));
        // The wrong answers vary among the plausible painters, where there are more than two.
        QCOMPARE(static_cast<int>(fouteSchilders.size()), std::max(2, vf::flow::aantalVerwant(schilder)));
    }

    // Van Eyck, the one painter of his century and movement, gets the two nearest in time.
    void aPainterWithoutKinGetsTheNearestInTime()
    {
        QCOMPARE(vf::flow::aantalVerwant(16), 0);
        const std::vector<int> volgorde = vf::flow::aannemelijkeSchilders(16);
        QCOMPARE(volgorde.size(), std::size_t{kSchilders - 1});
        QCOMPARE(volgorde[0], 1);  // Botticelli, 1445
        QCOMPARE(volgorde[1], 8);  // Leonardo, 1452
        // Vermeer's kin: the baroque and those born in the seventeenth century first.
        const std::vector<int> vermeer = vf::flow::aannemelijkeSchilders(19);
        for (int i = 0; i < vf::flow::aantalVerwant(19); ++i)
            QVERIFY(verwant(19, vermeer[static_cast<size_t>(i)]));
    }

    // A scripted source: every draw the lowest. The right answer then stands first; the
    // highest draw puts it last.
    void theRightPlaceIsTheDraw_data()
    {
        QTest::addColumn<double>("trekking");
        QTest::addColumn<int>("juist");
        QTest::newRow("lowest") << 0.0 << 0;
        QTest::newRow("middle") << 0.5 << 1;
        QTest::newRow("highest") << 0.999 << 2;
    }
    void theRightPlaceIsTheDraw()
    {
        QFETCH(double, trekking);
        QFETCH(int, juist);
        vf::test::VasteWillekeur w(trekking);
        const Vraag v = vf::flow::kiesVraag({}, {19, 1}, w);
        QCOMPARE(v.juist, juist);
        QVERIFY2(fouten(v).isEmpty(), qPrintable(fouten(v)));
    }

    // The Leitner box: a right answer moves a card up and it waits 2^(box-1) questions; a
    // wrong one sends it back to the first box, asked again at the next chance.
    void theBoxMovesUpWhenRightAndBackWhenWrong()
    {
        Leren leren;
        vf::test::VasteWillekeur w(0.0);
        Vraag v = vf::flow::kiesVraag(leren, {19, 2}, w);
        const QString kaart = vf::flow::bestandsnaam(v.kaart);
        vf::flow::beantwoord(leren, v, true);
        QCOMPARE(leren.gesteld, 1);
        QCOMPARE(leren.kaarten.at(kaart).doos, 2);
        QCOMPARE(leren.kaarten.at(kaart).gezien, 0);
        vf::flow::beantwoord(leren, v, true);
        QCOMPARE(leren.kaarten.at(kaart).doos, 3);
        vf::flow::beantwoord(leren, v, false);
        const vf::flow::Leerkaart k = leren.kaarten.at(kaart);
        QCOMPARE(k.doos, 1);
        QCOMPARE(k.goed, 2);
        QCOMPARE(k.fout, 1);
        QCOMPARE(k.gezien, 2);
        for (int i = 0; i < 10; ++i)
            vf::flow::beantwoord(leren, v, true);
        QCOMPARE(leren.kaarten.at(kaart).doos, vf::flow::Leerkaart::kDozen);
        QCOMPARE(vf::flow::scoreVan(leren, 19).goed, 12);
        QCOMPARE(vf::flow::scoreVan(leren, 19).gesteld, 13);
        QCOMPARE(vf::flow::scoreVan(leren, 1).gesteld, 0);
    }

    // After Vermeer's milkmaid: a card she got wrong is asked before ones she knows, and of
    // those she knows, the one not seen for longest; with every card resting, the lowest box.
    void theQuestionFavoursWhatWasWrongAndLongUnseen_data()
    {
        QTest::addColumn<QList<int>>("dozen");   // box of Vermeer's painting 1..4
        QTest::addColumn<QList<int>>("gezien");  // last seen at question
        QTest::addColumn<int>("gesteld");
        QTest::addColumn<int>("soort");          // 0 OokVan, 1 about the painting solved
        QTest::addColumn<int>("kaart");          // the painting the answer moves
        // Painting 2 is solved; 1, 3, 4 are the others.
        QTest::newRow("wrong one of the others") << QList<int>{3, 2, 1, 3} << QList<int>{8, 9, 7, 6} << 10 << 0 << 3;
        QTest::newRow("wrong the painting itself") << QList<int>{3, 1, 4, 4} << QList<int>{5, 9, 4, 3} << 10 << 1 << 2;
        QTest::newRow("longest unseen of the due") << QList<int>{2, 5, 2, 2} << QList<int>{3, 9, 7, 1} << 10 << 0 << 4;
        QTest::newRow("never seen before seen") << QList<int>{1, 2, 0, 1} << QList<int>{4, 9, -1, 5} << 10 << 0 << 3;
        QTest::newRow("nothing due: lowest box") << QList<int>{5, 4, 3, 5} << QList<int>{9, 9, 8, 7} << 10 << 0 << 3;
    }
    void theQuestionFavoursWhatWasWrongAndLongUnseen()
    {
        QFETCH(QList<int>, dozen);
        QFETCH(QList<int>, gezien);
        QFETCH(int, gesteld);
        QFETCH(int, soort);
        QFETCH(int, kaart);
        Leren leren;
        leren.gesteld = gesteld;
        for (int j = 1; j <= kPer; ++j)
            if (dozen[j - 1] > 0)
                leren.kaarten[vf::flow::bestandsnaam({19, j})] = {dozen[j - 1], gezien[j - 1], 1, 0};
        // Whatever the draws, the card is the one most due.
        for (double trekking : {0.0, 0.3, 0.6, 0.99}) {
            vf::test::VasteWillekeur w(trekking);
            const Vraag v = vf::flow::kiesVraag(leren, {19, 2}, w);
            QCOMPARE(v.kaart, (Plaatje{19, kaart}));
            QCOMPARE(v.soort == Vraagsoort::OokVan ? 0 : 1, soort);
        }
    }
};

QTEST_GUILESS_MAIN(VraagjesTest)
#include "vraagjes_test.moc"
