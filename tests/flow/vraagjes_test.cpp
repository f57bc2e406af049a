// The choice of the picture question: for every painting and many seeded draws, each kind of
// question is asked, no painting stands twice in one, the right answer is always there and
// right, the wrong ones look like it; and the Leitner box asks first what she got wrong,
// whatever painter she solves next, then what is due, then what is new.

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

vf::catalogue::Soort soort(Plaatje p) { return *vf::catalogue::SchilderijSoort(p.schilder, p.schilderij); }

// The likeness the two wrong choices must have for `juist`: the two best that two painters
// other than his can give.
std::pair<int, int> besteGelijkenis(Plaatje juist)
{
    std::vector<int> beste;
    for (int a = 1; a <= kSchilders; ++a) {
        if (a == juist.schilder)
            continue;
        int g = 3;
        for (int j = 1; j <= kPer; ++j)
            g = std::min(g, vf::flow::gelijkenis(juist, {a, j}));
        beste.push_back(g);
    }
    std::sort(beste.begin(), beste.end());
    return {beste[0], beste[1]};
}

// What must hold for every question; empty when it does.
QString fouten(const Vraag& v)
{
    const int k = v.getoond.schilder;
    if (v.weetJeNog() != v.tekst().startsWith(QStringLiteral("Weet je nog? ")))
        return QStringLiteral("a question about an earlier painter that does not say so");
    std::set<std::pair<int, int>> gezien{{v.getoond.schilder, v.getoond.schilderij}};
    for (const Plaatje& p : v.keuzes) {
        if (p.schilder < 1 || p.schilder > kSchilders || p.schilderij < 1 || p.schilderij > kPer)
            return QStringLiteral("a choice outside the catalogue");
        // A piece of the painting asked about is its own choice, not a second showing.
        const bool stukjeVanZichzelf = v.soort == Vraagsoort::WelkStukje && p == v.getoond;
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
        if (juist.schilder != k || juist == v.getoond || !(v.kaart == juist))
            return QStringLiteral("the right one is not another of his");
        break;
    case Vraagsoort::WieSchilderde:
        if (juist.schilder != k || !(v.kaart == v.getoond))
            return QStringLiteral("the right one is not his");
        for (int j = 1; j <= kPer; ++j)
            if (Plaatje p{k, j}; !(p == v.getoond) && soort(p) == soort(v.getoond) && soort(juist) != soort(v.getoond))
                return QStringLiteral("his painting shown is not of the asked one's kind");
        break;
    case Vraagsoort::WelkStukje:
        if (!(juist == v.getoond) || !(v.kaart == v.getoond))
            return QStringLiteral("the right piece is not of this painting");
        for (const vf::flow::Stukje& s : v.stukjes)
            if (s.kolom < 2 || s.kolom > 3 || s.rij < 2 || s.rij > 3)
                return QStringLiteral("a piece off the middle");
        break;
    }
    if (fouteSchilders[0] == k || fouteSchilders[1] == k || fouteSchilders[0] == fouteSchilders[1])
        return QStringLiteral("a wrong answer by him, or two by one painter");
    // As like the right one as the catalogue allows: of its kind and era where there are such.
    std::array<int, 2> gelijk{};
    for (int i = 0, n = 0; i < 3; ++i)
        if (i != v.juist)
            gelijk[static_cast<size_t>(n++)] = vf::flow::gelijkenis(juist, v.keuzes[static_cast<size_t>(i)]);
    std::sort(gelijk.begin(), gelijk.end());
    if (std::pair{gelijk[0], gelijk[1]} != besteGelijkenis(juist))
        return QStringLiteral("wrong choices less alike than they could be");
    if (v.tekst().isEmpty() || v.naam(v.juist).isEmpty())
        return QStringLiteral("no text");
    return {};
}

// Whether a wrong choice differs in kind from the right one while a painting of the right
// one's kind, by a painter not yet in the question, could have stood in its place.
bool verraadt(const Vraag& v)
{
    const Plaatje juist = v.keuzes[static_cast<size_t>(v.juist)];
    const auto gezocht = soort(juist);
    std::set<int> metSoort;
    for (int a = 1; a <= kSchilders; ++a)
        for (int j = 1; j <= kPer; ++j)
            if (a != juist.schilder && soort({a, j}) == gezocht)
                metSoort.insert(a);
    int vanSoort = 0;
    for (int i = 0; i < 3; ++i)
        if (i != v.juist && soort(v.keuzes[static_cast<size_t>(i)]) == gezocht)
            ++vanSoort;
    return vanSoort < std::min<int>(2, static_cast<int>(metSoort.size()));
}
}  // namespace

class VraagjesTest : public QObject {
    Q_OBJECT
private slots:
    // No answer can be picked by elimination: of all 76 paintings, 20 questions of each kind,
    // none has a wrong choice of another kind than the right one while a painting of that
    // kind by a further painter was there to take its place.
    void noWrongChoiceGivesTheAnswerAway()
    {
        int vragen = 0;
        int verraden = 0;
        QStringList voorbeelden;
        for (int k = 1; k <= kSchilders; ++k)
            for (int j = 1; j <= kPer; ++j) {
                std::map<Vraagsoort, int> gemaakt;
                const auto klaar = [&] {
                    return gemaakt.size() == 3 && std::all_of(gemaakt.begin(), gemaakt.end(), [](auto& g) { return g.second >= 20; });
                };
                for (std::uint32_t zaad = 1; !klaar(); ++zaad) {
                    QVERIFY2(zaad < 2000, "every kind of question comes");
                    vf::board::StandaardWillekeur w(zaad);
                    const Vraag v = vf::flow::kiesVraag({}, {k, j}, w);
                    if (gemaakt[v.soort]++ >= 20)
                        continue;
                    ++vragen;
                    if (verraadt(v)) {
                        ++verraden;
                        if (voorbeelden.size() < 5)
                            voorbeelden << QStringLiteral("%1/%2: %3 | %4 | %5").arg(k).arg(j).arg(v.naam(0), v.naam(1), v.naam(2));
                    }
                }
            }
        QCOMPARE(vragen, kSchilders * kPer * 3 * 20);
        qInfo("%d of %d questions (%.1f %%) have a wrong choice of another kind where one of its kind was there: %s", verraden, vragen,
              100.0 * verraden / vragen, qPrintable(voorbeelden.join(QStringLiteral("; "))));
        QCOMPARE(verraden, 0);
    }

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
        for (std::uint32_t zaad = 1; zaad <= 50; ++zaad) {
            vf::board::StandaardWillekeur w(zaad);
            Leren leren;
            for (int j = 1; j <= kPer; ++j) {
                const Vraag v = vf::flow::kiesVraag(leren, {schilder, j}, w);
                const QString fout = fouten(v);
                QVERIFY2(fout.isEmpty(), qPrintable(QStringLiteral("painting %1, seed %2: %3").arg(j).arg(zaad).arg(fout)));
                ++soorten[v.soort];
                plaatsen.insert(v.juist);
                vf::flow::beantwoord(leren, v, zaad % 2 == 0);
            }
        }
        QCOMPARE(soorten.size(), std::size_t{3});
        for (const auto& [soort, n] : soorten)
            QVERIFY2(n > 20, "each kind of question comes often");
        QCOMPARE(plaatsen, (std::set<int>{0, 1, 2}));
    }

    // The wrong answers of a painter's questions: the painters they may come from, and how
    // many of them the draws reach. Van Eyck's are of his era and vary; Mondriaan's grid never
    // stands among the figures of the nineteenth century; Degas's dancers meet Renoir's ball.
    void theWrongAnswersComeFromLikePainters_data()
    {
        QTest::addColumn<int>("schilder");
        QTest::addColumn<QList<int>>("mogelijk");  // the painters a wrong answer may be by
        QTest::addColumn<int>("minstens");         // how many of them come
        const QList<int> renaissance{1, 2, 5, 6, 8, 12, 16};
        QTest::newRow("Van Eyck") << 16 << renaissance << 4;
        QTest::newRow("Botticelli") << 1 << renaissance << 4;
        QTest::newRow("Van Gogh") << 17 << QList<int>{4, 5, 7, 9, 10, 11, 14, 15, 19} << 4;
        QTest::newRow("Monet") << 11 << QList<int>{4, 7, 9, 10, 14, 17} << 4;
        QTest::newRow("Degas") << 4 << QList<int>{7, 9, 11, 14, 17} << 4;
        QTest::newRow("Vermeer") << 19 << QList<int>{3, 13, 15, 18, 9, 12, 16} << 4;
    }
    void theWrongAnswersComeFromLikePainters()
    {
        QFETCH(int, schilder);
        QFETCH(QList<int>, mogelijk);
        QFETCH(int, minstens);
        std::set<int> gekomen;
        for (std::uint32_t zaad = 1; zaad <= 200; ++zaad) {
            vf::board::StandaardWillekeur w(zaad);
            const Vraag v = vf::flow::kiesVraag({}, {schilder, 1 + static_cast<int>(zaad % kPer)}, w);
            for (int i = 0; i < 3; ++i)
                if (i != v.juist) {
                    const int f = v.keuzes[static_cast<size_t>(i)].schilder;
                    QVERIFY2(mogelijk.contains(f), qPrintable(QStringLiteral("%1 for %2").arg(v.naam(i)).arg(schilder)));
                    gekomen.insert(f);
                }
        }
        QVERIFY2(static_cast<int>(gekomen.size()) >= minstens, qPrintable(QString::number(gekomen.size())));
        // Mondriaan stands only beside another landscape or where nothing is like his grid.
        for (int k = 1; k <= kSchilders; ++k)
            for (int j = 1; k != 10 && j <= kPer; ++j)
                for (std::uint32_t zaad = 1; zaad <= 20; ++zaad) {
                    vf::board::StandaardWillekeur w(zaad);
                    const Vraag v = vf::flow::kiesVraag({}, {k, j}, w);
                    for (const Plaatje& p : v.keuzes)
                        QVERIFY(p.schilder != 10 || soort(p) == soort(v.keuzes[static_cast<size_t>(v.juist)]));
                }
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

    // The order of the cards, a function of the box and its clock alone: after a solve of
    // Vermeer's (19), the cards a question may be about, most due first.
    void theCardsComeDueBeforeNewBeforeWaiting_data()
    {
        QTest::addColumn<QList<QList<int>>>("kaarten");  // painter, painting, box, last asked
        QTest::addColumn<int>("gesteld");
        QTest::addColumn<QList<QList<int>>>("volgorde");  // painter, painting: the first ones
        QTest::newRow("nothing asked: his four in order") << QList<QList<int>>{} << 0 << QList<QList<int>>{{19, 1}, {19, 2}, {19, 3}, {19, 4}};
        QTest::newRow("wrong before new")
            << QList<QList<int>>{{19, 3, 1, 4}} << 5 << QList<QList<int>>{{19, 3}, {19, 1}, {19, 2}, {19, 4}};
        QTest::newRow("another's wrong card before his new ones")
            << QList<QList<int>>{{16, 1, 1, 4}} << 5 << QList<QList<int>>{{16, 1}, {19, 1}, {19, 2}, {19, 3}, {19, 4}};
        QTest::newRow("two wrong: the longer ago first")
            << QList<QList<int>>{{16, 1, 1, 4}, {19, 2, 1, 3}} << 5 << QList<QList<int>>{{19, 2}, {16, 1}, {19, 1}};
        QTest::newRow("due in a lower box first")
            << QList<QList<int>>{{13, 1, 3, 0}, {19, 1, 2, 3}} << 5 << QList<QList<int>>{{19, 1}, {13, 1}, {19, 2}};
        QTest::newRow("right once: due after two questions")
            << QList<QList<int>>{{13, 1, 2, 4}, {19, 1, 2, 4}} << 6 << QList<QList<int>>{{13, 1}, {19, 1}, {19, 2}};
        QTest::newRow("right once, one question ago: waits, others' not even listed")
            << QList<QList<int>>{{13, 1, 2, 4}, {19, 1, 2, 4}} << 5 << QList<QList<int>>{{19, 2}, {19, 3}, {19, 4}, {19, 1}};
        QTest::newRow("learned: never due, after the new")
            << QList<QList<int>>{{19, 1, 5, 0}, {13, 1, 5, 0}} << 100 << QList<QList<int>>{{19, 2}, {19, 3}, {19, 4}, {19, 1}};
        QTest::newRow("all his waiting: lowest box, then longest ago")
            << QList<QList<int>>{{19, 1, 5, 9}, {19, 2, 4, 9}, {19, 3, 3, 8}, {19, 4, 3, 7}} << 10
            << QList<QList<int>>{{19, 4}, {19, 3}, {19, 2}, {19, 1}};
    }
    void theCardsComeDueBeforeNewBeforeWaiting()
    {
        QFETCH(QList<QList<int>>, kaarten);
        QFETCH(int, gesteld);
        QFETCH(QList<QList<int>>, volgorde);
        Leren leren;
        leren.gesteld = gesteld;
        for (const QList<int>& k : kaarten)
            leren.kaarten[vf::flow::bestandsnaam({k[0], k[1]})] = {k[2], k[3], 1, 0};
        const std::vector<Plaatje> uit = vf::flow::volgorde(leren, 19);
        QList<QList<int>> eerste;
        for (std::size_t i = 0; i < std::min(uit.size(), static_cast<std::size_t>(volgorde.size())); ++i)
            eerste.push_back({uit[i].schilder, uit[i].schilderij});
        QCOMPARE(eerste, volgorde);
        // The question is about the first card, whatever the draws, and says so when it is an
        // earlier painter's.
        for (double trekking : {0.0, 0.3, 0.6, 0.99}) {
            vf::test::VasteWillekeur w(trekking);
            const Vraag v = vf::flow::kiesVraag(leren, {19, 2}, w);
            QCOMPARE(vf::flow::beurt(leren.kaarten[vf::flow::bestandsnaam(v.kaart)], gesteld),
                     vf::flow::beurt(leren.kaarten[vf::flow::bestandsnaam(uit.front())], gesteld));
            QVERIFY2(fouten(v).isEmpty(), qPrintable(fouten(v)));
            QCOMPARE(v.weetJeNog(), v.kaart.schilder != 19);
            QCOMPARE(v.opgelost, (Plaatje{19, 2}));
        }
    }

    // After Vermeer's milkmaid (2): a card of his she got wrong is asked, as the kind of
    // question it needs: one of his others in "ook van", the painting itself otherwise.
    void theQuestionFitsItsCard_data()
    {
        QTest::addColumn<QList<int>>("dozen");   // box of Vermeer's painting 1..4, 0: never asked
        QTest::addColumn<QList<int>>("gezien");  // last seen at question
        QTest::addColumn<int>("soort");          // 0 OokVan, 1 about the painting solved
        QTest::addColumn<int>("kaart");          // the painting the answer moves
        QTest::newRow("wrong one of the others") << QList<int>{3, 2, 1, 3} << QList<int>{8, 9, 7, 6} << 0 << 3;
        QTest::newRow("wrong the painting itself") << QList<int>{3, 1, 4, 4} << QList<int>{5, 9, 4, 3} << 1 << 2;
        QTest::newRow("longest unseen of the due") << QList<int>{2, 5, 2, 2} << QList<int>{3, 9, 7, 1} << 0 << 4;
        QTest::newRow("new after the due") << QList<int>{0, 2, 2, 0} << QList<int>{-1, 9, 5, -1} << 0 << 3;
    }
    void theQuestionFitsItsCard()
    {
        QFETCH(QList<int>, dozen);
        QFETCH(QList<int>, gezien);
        QFETCH(int, soort);
        QFETCH(int, kaart);
        Leren leren;
        leren.gesteld = 10;
        for (int j = 1; j <= kPer; ++j)
            if (dozen[j - 1] > 0)
                leren.kaarten[vf::flow::bestandsnaam({19, j})] = {dozen[j - 1], gezien[j - 1], 1, 0};
        for (double trekking : {0.0, 0.3, 0.6, 0.99}) {
            vf::test::VasteWillekeur w(trekking);
            const Vraag v = vf::flow::kiesVraag(leren, {19, 2}, w);
            QCOMPARE(v.kaart, (Plaatje{19, kaart}));
            QCOMPARE(v.soort == Vraagsoort::OokVan ? 0 : 1, soort);
            QVERIFY(!v.weetJeNog());
        }
    }

    // A child who solves what she likes and answers as she can, her box kept between runs
    // as its file keeps it: every card she got wrong is asked again within her next two
    // questions, whichever painter she solves next.
    void aWrongAnswerComesBackWithinTwoQuestions()
    {
        for (std::uint32_t zaad = 1; zaad <= 40; ++zaad) {
            vf::board::StandaardWillekeur w(zaad);
            vf::board::StandaardWillekeur kind(zaad + 1000);
            Leren leren;
            std::map<QString, int> fout;  // card -> question it was wrong at
            int nagevraagd = 0;
            for (int vraag = 0; vraag < 120; ++vraag) {
                const Plaatje opgelost{1 + static_cast<int>(kind.volgende() * kSchilders) % kSchilders,
                                       1 + static_cast<int>(kind.volgende() * kPer) % kPer};
                const Vraag v = vf::flow::kiesVraag(leren, opgelost, w);
                QVERIFY2(fouten(v).isEmpty(), qPrintable(fouten(v)));
                const QString kaart = vf::flow::bestandsnaam(v.kaart);
                if (fout.erase(kaart))
                    ++nagevraagd;
                for (const auto& [k, wanneer] : fout)
                    QVERIFY2(vraag - wanneer <= 2, qPrintable(QStringLiteral("seed %1: %2 wrong at %3, not asked by %4").arg(zaad).arg(k).arg(wanneer).arg(vraag)));
                const bool goed = kind.volgende() < 0.6;
                if (!goed)
                    fout[kaart] = vraag;
                vf::flow::beantwoord(leren, v, goed);
            }
            QVERIFY(nagevraagd > 10);
        }
    }
};

QTEST_GUILESS_MAIN(VraagjesTest)
#include "vraagjes_test.moc"
