#include "uitspraak.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>

namespace vf::speech {

namespace {

// Words the Dutch voice says badly: foreign names, and Dutch words whose stress its rules
// miss. Respelling rarely moves the stress, as the rules put it where a Dutch word of that
// spelling has it: most are given as the voice's own phonemes (between [[ ]]), the stress
// mark before the stressed vowel.
struct Spelling {
    const char16_t* naam;  // one or more written words, matched whatever their case
    const char16_t* gesproken;
};
constexpr Spelling kSpellingen[] = {
    // Painters and the people in their lives.
    {u"Velázquez", u"[[ve:l'Ask@s]]"},
    {u"Caravaggio", u"[[ka:ra:v'AdZo:]]"},
    {u"Van Eyck", u"Van Eik"},
    {u"Eyck", u"Eik"},
    {u"Vinci", u"[[v'IntSi]]"},
    {u"Botticelli", u"[[bOtitS'Eli]]"},
    {u"Monet", u"[[mo:n'e:]]"},
    {u"Manet", u"[[ma:n'e:]]"},
    {u"Édouard", u"[[e:dw'a:r]]"},
    {u"Renoir", u"[[r@nw'a:r]]"},
    {u"Pierre-Auguste", u"[[pj'E:r o:g'yst]]"},
    {u"Auguste", u"[[o:g'yst]]"},
    {u"Degas", u"[[d@g'a:]]"},
    {u"Gauguin", u"[[go:g'E]]"},
    {u"Rafaël", u"[[r'a:fa:El]]"},
    {u"Domenikos", u"[[do:m'e:nikOs]]"},
    {u"Belsazar", u"[[b'Elza:zAr]]"},
    {u"Dürer", u"[[d'yr@r]]"},
    {u"Bruegel", u"[[br'Y:Q@l]]"},
    {u"Boeren-Bruegel", u"[[b'ur@n-br,Y:Q@l]]"},
    {u"Claude", u"[[kl'o:d]]"},
    {u"Michelangelo", u"[[mik@l'AndZ@lo:]]"},
    {u"Medici", u"[[m'e:ditSi]]"},
    {u"Pacheco", u"[[pAtS'e:ko:]]"},
    {u"Verrocchio", u"[[vEr'Oki,o:]]"},
    {u"Camille", u"[[ka:m'i:j]]"},
    {u"Jean", u"[[Z'A]]"},
    {u"Eugène", u"[[Y:Z'E:n]]"},
    {u"Boudin", u"[[bu:d'E]]"},
    {u"Filipepi", u"[[fi:lip'e:pi]]"},
    {u"Merisi", u"[[me:r'i:zi]]"},
    {u"Raffaello", u"[[rAfa:'Elo:]]"},
    {u"Sanzio", u"[[s'Antsi,o:]]"},
    {u"Theotokopoulos", u"[[te:o:to:k'Opu:lOs]]"},
    {u"Uylenburgh", u"[['EIl@nb8rx]]"},
    {u"Suzanne", u"[[sy:z'An]]"},
    {u"Johannes", u"[[jo:h'An@s]]"},
    {u"Bolnes", u"[[b'Oln@s]]"},
    {u"Maria", u"[[ma:r'i:ja:]]"},
    {u"Mattheüs", u"[[mAt'e:8s]]"},
    // Places.
    {u"Arles", u"[['Arl]]"},
    {u"Seine", u"[[s'E:n]]"},
    {u"Giverny", u"[[Zi:vErn'i]]"},
    {u"Limoges", u"[[li:m'o:Z]]"},
    {u"Amboise", u"[[Amb'wa:z]]"},
    {u"Louvre", u"[[l'u:vr@]]"},
    {u"Havre", u"[['a:vr@]]"},
    {u"Saint-Rémy", u"[[sEr@m'i]]"},
    {u"Italië", u"[[i:t'a:li@]]"},
    {u"Sicilië", u"[[si:s'i:li@]]"},
    {u"Brazilië", u"[[bra:z'i:li@]]"},
    {u"Venetië", u"[[ve:n'e:tsi@]]"},
    {u"Bourgondië", u"[[bu:rQ'Ondi@]]"},
    {u"Milaan", u"[[mi:l'a:n]]"},
    {u"Madrid", u"[[ma:dr'It]]"},
    {u"Sevilla", u"[[se:v'i:ja:]]"},
    {u"Tahiti", u"[[ta:h'i:ti]]"},
    {u"Tahitiaanse", u"[[ta:hi:tsi'a:ns@]]"},
    {u"Maaseik", u"[[ma:z'EIk]]"},
    {u"Babel", u"[[b'a:b@l]]"},
    {u"Westerkerk", u"[[w'Est@rkErk]]"},
    {u"Parijzenaars", u"[[pa:r'EIz@na:rs]]"},
    {u"Latijnse", u"[[la:t'EIns@]]"},
    {u"Sixtijnse", u"[[sIkst'EIns@]]"},
    {u"Florence", u"[[flo:r'Ans@]]"},
    {u"Peru", u"[[pe:r'y]]"},
    {u"Pantheon", u"[[p'Ante:jOn]]"},
    {u"Rolin", u"[[ro:l'E]]"},
    {u"Innocentius", u"[[i:no:s'Entsi,8s]]"},
    // Titles of paintings.
    {u"Primavera", u"[[pri:ma:v'e:ra:]]"},
    {u"Meninas", u"[[m@n'i:nAs]]"},
    {u"Folies-Bergère", u"[[fOl'i bErZ'E:r]]"},
    {u"Arnolfini-portret", u"[[Arn,Olf'i:nipOrtr,Et]]"},
    {u"moulin", u"[[mu:l'E]]"},
    {u"Galette", u"[[Qa:l'Et]]"},
    {u"Seggiola", u"[[s'EdZo:la:]]"},
    {u"Broadway", u"[[br'o:dwe:]]"},
    {u"Boogie", u"[[b'u:gi]]"},
    {u"Woogie", u"[[w'u:gi]]"},
    {u"luitspeler", u"[[l'Wytspe:l@r]]"},
    {u"fluitspeler", u"[[fl'Wytspe:l@r]]"},
    {u"zonnebloemen", u"[[z'On@blum@n]]"},
    {u"Avondmaal", u"[['a:vOntma:l]]"},
    {u"Caféterras", u"[[ka:f'e:tErAs]]"},
    {u"Infante", u"[[Inf'Ant@]]"},
    {u"Arundel", u"[['Er@nd@l]]"},
    // Dutch words whose stress or vowel the voice's rules get wrong.
    {u"aardappeleters", u"[['a:rdAp@l,e:t@rs]]"},
    {u"achteraan", u"[[Axt@r'a:n]]"},
    {u"achterin", u"[[Axt@r'In]]"},
    {u"akkoord", u"[[Ak'o:rt]]"},
    {u"alsof", u"[[Als'Of]]"},
    {u"altaar", u"[[Alt'a:r]]"},
    {u"altaarstuk", u"[[Alt'a:rst8k]]"},
    {u"balletmeester", u"[[bAl'Etme:st@r]]"},
    {u"barre", u"[[b'Ar]]"},
    {u"Bijbel", u"[[b'EIb@l]]"},
    {u"binnenste", u"[[b'In@nst@]]"},
    {u"bontmantel", u"[[b'OntmAnt@l]]"},
    {u"bovenaan", u"[[bo:v@n'a:n]]"},
    {u"caféhouder", u"[[ka:f'e:hVUd@r]]"},
    {u"catalogus", u"[[ka:t'a:lo:Q8s]]"},
    {u"daarin", u"[[da:r'In]]"},
    {u"daarna", u"[[da:rn'a:]]"},
    {u"dansles", u"[[d'AnslEs]]"},
    {u"eetzaal", u"[['e:tsa:l]]"},
    {u"elkaar", u"[[Elk'a:r]]"},
    {u"ellebogen", u"[['El@bo:Q@n]]"},
    {u"engeltjes", u"[['EN@ltj@s]]"},
    {u"feestmaal", u"[[f'e:stma:l]]"},
    {u"geboortejaar", u"[[Q@b'o:rt@ja:r]]"},
    {u"gele", u"[[Q'e:l@]]"},
    {u"godin", u"[[Qo:d'In]]"},
    {u"godinnen", u"[[Qo:d'In@n]]"},
    {u"graszode", u"[[Qr'Aszo:d@]]"},
    {u"gravin", u"[[Qra:v'In]]"},
    {u"halfedelsteen", u"[[h'Alfe:d@lst,e:n]]"},
    {u"herberg", u"[[h'ErbErx]]"},
    {u"hermelijn", u"[[hErm@l'EIn]]"},
    {u"hertog", u"[[h'ErtOx]]"},
    {u"hetzelfde", u"[[h@tz'Elvd@]]"},
    {u"hofdames", u"[[h'Ovda:m@s]]"},
    {u"honderden", u"[[h'Ond@rd@n]]"},
    {u"iconen", u"[[i:k'o:n@n]]"},
    {u"jazzmuziek", u"[[dZ'Esmyz,ik]]"},
    {u"kathedraal", u"[[ka:t@dr'a:l]]"},
    {u"knalrode", u"[[kn'Alro:d@]]"},
    {u"kooplieden", u"[[k'o:plid@n]]"},
    {u"korenoogst", u"[[k'o:r@no:xst]]"},
    {u"kunstacademie", u"[[k'8nsta:ka:d@m,i]]"},
    {u"kunsthandel", u"[[k'8nsthAnd@l]]"},
    {u"levensverhaal", u"[[l'e:v@nsf@rh,a:l]]"},
    {u"lichaam", u"[[l'Ixa:m]]"},
    {u"meester", u"[[m'e:st@r]]"},
    {u"meesters", u"[[m'e:st@rs]]"},
    {u"moderne", u"[[mo:d'Ern@]]"},
    {u"museum", u"[[myz'e:j8m]]"},
    {u"muurschilderingen", u"[[m'yrsxIld@rIN@n]]"},
    {u"naartoe", u"[[na:rt'u]]"},
    {u"Nachtcafé", u"[[n'Axtka:f,e:]]"},
    {u"ochtendmist", u"[['Oxt@ndmIst]]"},
    {u"omarmt", u"[[Om'Armt]]"},
    {u"onderaan", u"[[Ond@r'a:n]]"},
    {u"ondertussen", u"[[Ond@rt'8s@n]]"},
    {u"onderweg", u"[[Ond@rv#'Ex]]"},
    {u"onderwijzer", u"[[Ond@rv#'EIz@r]]"},
    {u"onderzoeker", u"[[Ond@rz'uk@r]]"},
    {u"onvolledig", u"[[OnvOl'e:d@x]]"},
    {u"opnemen", u"[['Opne:m@n]]"},
    {u"opnieuw", u"[[Opn'iw]]"},
    {u"oranje", u"[[o:r'Anj@]]"},
    {u"overgave", u"[['o:v@rQ,a:v@]]"},
    {u"overslaan", u"[['o:v@rsl,a:n]]"},
    {u"paardenrennen", u"[[p'a:rd@nr,En@n]]"},
    {u"paleis", u"[[pa:l'EIs]]"},
    {u"paneeltje", u"[[pa:n'e:lt;@]]"},
    {u"parasol", u"[[pa:ra:s'Ol]]"},
    {u"pastelkrijt", u"[[pAst'ElkrEIt]]"},
    {u"pianiste", u"[[pi:ja:n'Ist@]]"},
    {u"porseleinfabriek", u"[[pOrs@l'EInfa:br,ik]]"},
    {u"posters", u"[[p'o:st@rs]]"},
    {u"prinsesje", u"[[prIns'Esj@]]"},
    {u"puzzelgrootte", u"[[p'8z@lQr,o:t@]]"},
    {u"puzzelstukje", u"[[p'8z@lst,8kj@]]"},
    {u"Rijksmuseum", u"[[r'EIksmyz,e:j8m]]"},
    {u"Romeinen", u"[[ro:m'EIn@n]]"},
    {u"ruzie", u"[[r'yzi]]"},
    {u"ruzies", u"[[r'yzis]]"},
    {u"schilderschool", u"[[sx'Ild@rsxo:l]]"},
    {u"score", u"[[sk'o:r]]"},
    {u"seizoenen", u"[[sEIz'un@n]]"},
    {u"serveerster", u"[[sErv'I:rst@r]]"},
    {u"sinaasappelbomen", u"[[s'ina:sAp@lbo:m@n]]"},
    {u"spiegelschrift", u"[[sp'iQ@lsxr,Ift]]"},
    {u"spotprenten", u"[[sp'OtprEnt@n]]"},
    {u"sterrenhemel", u"[[st'Er@nhe:m@l]]"},
    {u"strohoed", u"[[str'o:hut]]"},
    {u"studie", u"[[st'ydi]]"},
    {u"tekenleraar", u"[[t'e:k@nl,e:ra:r]]"},
    {u"tekstballonnetje", u"[[t'EkstbAl,On@tj@]]"},
    {u"terras", u"[[tEr'As]]"},
    {u"terwijl", u"[[tErv#'EIl]]"},
    {u"theater", u"[[te:j'a:t@r]]"},
    {u"titelbalk", u"[[t'it@lb,Alk]]"},
    {u"toetsenbord", u"[[t'uts@nb,Ort]]"},
    {u"tonnetje", u"[[t'On@tj@]]"},
    {u"uniform", u"[[ynif'Orm]]"},
    {u"voluit", u"[[vOl'Wyt]]"},
    {u"vooraan", u"[[vO:r'a:n]]"},
    {u"vooral", u"[[vO:r'Al]]"},
    {u"voorbij", u"[[vO:rb'EI]]"},
    {u"voortaan", u"[[vO:rt'a:n]]"},
    {u"waarin", u"[[v#a:r'In]]"},
    {u"waarop", u"[[v#a:r'Op]]"},
    {u"wonen", u"[[v#'o:n@n]]"},
    {u"ziekenhuis", u"[[z'ik@nh,Wys]]"},
    {u"zonen", u"[[z'o:n@n]]"},
    // Words of the help text.
    {u"Verfvonk", u"[[v'Erfv,ONk]]"},
    {u"Cooley's", u"[[k'u:lis]]"},
    {u"luidspreker", u"[[l'Wytspre:k@r]]"},
    {u"bovenste", u"[[b'o:v@nst@]]"},
    {u"Ctrl", u"[[kOntr'Ol]]"},
    {u"proficiat", u"[[pro:fi:sj'a:t]]"},
    {u"e-mailadres", u"[['i:me:lA:drEs]]"},
    {u"paraplu's", u"[[pa:ra:pl'ys]]"},
};

struct Vorm {
    QStringList woorden;
    QString gesproken;
};

// The table as the matching needs it, made once.
const std::vector<Vorm>& vormen()
{
    static const std::vector<Vorm> v = [] {
        std::vector<Vorm> uit;
        for (const Spelling& s : kSpellingen)
            uit.push_back({QString::fromUtf16(s.naam).split(u' '), QString::fromUtf16(s.gesproken)});
        return uit;
    }();
    return v;
}

// Abbreviations said in full; the voice spells them out or reads them as a word.
struct Afkorting {
    const char16_t* kort;
    const char16_t* voluit;
    bool hoofdletters = false;  // only as written, capitals and all
};
constexpr Afkorting kAfkortingen[] = {
    {u"ca.", u"ongeveer"},
    {u"o.a.", u"onder andere"},
    {u"bijv.", u"bijvoorbeeld"},
    {u"bv.", u"bijvoorbeeld"},
    {u"m.a.w.", u"met andere woorden"},
    {u"St.", u"Sint", true},
    {u"O.K.", u"oké", true},  // one word to the voice: it lights as one
};

bool woordTeken(QChar c) { return c.isLetterOrNumber() || c.isMark(); }

// Joins two parts of one written word, as in "Boeren-Bruegel" or "auto’s".
bool verbindTeken(QChar c) { return QStringView(u"'’-").contains(c); }

struct Woord {
    int begin, einde;
};

// The written words: letters, digits and marks, joined by a hyphen or an apostrophe.
std::vector<Woord> woordenVan(const QString& tekst)
{
    std::vector<Woord> woorden;
    const auto n = static_cast<int>(tekst.size());
    int i = 0;
    while (i < n) {
        if (!woordTeken(tekst[i])) {
            ++i;
            continue;
        }
        const int begin = i;
        while (i < n && (woordTeken(tekst[i]) || (verbindTeken(tekst[i]) && i + 1 < n && woordTeken(tekst[i + 1]))))
            ++i;
        woorden.push_back({begin, i});
    }
    return woorden;
}

bool alleenCijfers(QStringView s)
{
    return !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Below a hundred.
QString telwoord(int n)
{
    static const std::array<const char16_t*, 20> kEenheden = {
        u"",         u"een",      u"twee",      u"drie",      u"vier",     u"vijf",     u"zes",
        u"zeven",    u"acht",     u"negen",     u"tien",      u"elf",      u"twaalf",   u"dertien",
        u"veertien", u"vijftien", u"zestien",   u"zeventien", u"achttien", u"negentien"};
    static const std::array<const char16_t*, 10> kTientallen = {
        u"", u"", u"twintig", u"dertig", u"veertig", u"vijftig", u"zestig", u"zeventig", u"tachtig", u"negentig"};
    if (n < 20)
        return QString::fromUtf16(kEenheden[static_cast<size_t>(n)]);
    const QString tiental = QString::fromUtf16(kTientallen[static_cast<size_t>(n / 10)]);
    if (n % 10 == 0)
        return tiental;
    const QString eenheid = QString::fromUtf16(kEenheden[static_cast<size_t>(n % 10)]);
    // "tweeëntwintig": the diaeresis keeps the two e's apart.
    return eenheid + (eenheid.endsWith(u'e') ? QStringLiteral("ën") : QStringLiteral("en")) + tiental;
}

QString rangtelwoord(int n)
{
    switch (n) {
    case 1: return QStringLiteral("eerste");
    case 3: return QStringLiteral("derde");
    case 8: return QStringLiteral("achtste");
    default: return telwoord(n) + (n < 20 ? QStringLiteral("de") : QStringLiteral("ste"));
    }
}

// "19de", "19e", "1ste": an ordinal below a hundred written in digits; empty for anything else.
QString rangtelwoordVan(QStringView s)
{
    qsizetype cijfers = 0;
    while (cijfers < s.size() && s[cijfers] >= u'0' && s[cijfers] <= u'9')
        ++cijfers;
    const QStringView achter = s.mid(cijfers);
    if (cijfers == 0 || cijfers > 2 || s[0] == u'0' || (achter != u"e" && achter != u"de" && achter != u"ste"))
        return {};
    return rangtelwoord(s.left(cijfers).toInt());
}

// A Roman numeral as a king or a pope carries it, I to XXXIX; 0 when it is none.
int romeinsGetal(QStringView s)
{
    if (s.isEmpty() || s.size() > 7 || !std::all_of(s.begin(), s.end(), [](QChar c) { return QStringView(u"IVX").contains(c); }))
        return 0;
    static const std::array<QStringView, 10> kEenheden = {u"", u"I", u"II", u"III", u"IV", u"V", u"VI", u"VII", u"VIII", u"IX"};
    for (int n = 1; n < 40; ++n) {
        const QString geschreven = QString(n / 10, u'X') + kEenheden[static_cast<size_t>(n % 10)].toString();
        if (s == geschreven)
            return n;
    }
    return 0;
}

// A name as it starts a word: a capital, then small letters ("Filips", not "MUZIEK").
bool naamWoord(QStringView s)
{
    return s.size() > 1 && s[0].isUpper() && std::any_of(s.begin() + 1, s.end(), [](QChar c) { return c.isLower(); });
}

// "MET", "TOETSENBORD": two letters or more, none of them small.
bool hoofdletters(QStringView s)
{
    return std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLetter(); }) > 1 &&
           std::none_of(s.begin(), s.end(), [](QChar c) { return c.isLower(); });
}

bool alleenWit(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); });
}

// What a number is said as where the engine's own reading is not a teacher's.
QString getal(QStringView cijfers)
{
    QString jaar = cijfers.size() == 4 ? jaarInWoorden(cijfers.toInt()) : QString();
    if (jaar.isEmpty())
        return cijfers.toString();
    // Inside a long word the voice weakens "zes": "zestienhonderdzes" ends in "-dz@s" and
    // "zesentwintig" starts "ze:z@n". A hyphen before the last "zes" and "zessen" keep it "zEs".
    if (jaar.endsWith(QStringLiteral("honderdzes")))
        jaar.insert(jaar.size() - 3, u'-');
    return jaar.replace(QStringLiteral("zesen"), QStringLiteral("zessen"));
}

class Omzetter {
public:
    explicit Omzetter(const QString& tekst) : tekst_(tekst), woorden_(woordenVan(tekst)) {}

    Uitspraak maak()
    {
        for (size_t k = 0; k < woorden_.size();)
            k += woord(k);
        kopieer(static_cast<int>(tekst_.size()));
        return std::move(u_);
    }

private:
    QStringView tekstVan(size_t k) const
    {
        return QStringView(tekst_).mid(woorden_[k].begin, woorden_[k].einde - woorden_[k].begin);
    }
    // The text between word k - 1 and word k.
    QStringView tussen(size_t k) const
    {
        const int van = k == 0 ? 0 : woorden_[k - 1].einde;
        return QStringView(tekst_).mid(van, woorden_[k].begin - van);
    }
    bool isGetal(size_t k) const { return k < woorden_.size() && alleenCijfers(tekstVan(k)); }

    // Copies the written text up to `tot` as it is, but for "[[": the engine, set to take
    // phonemes, would read what follows as phonemes, so a space parts the brackets.
    void kopieer(int tot)
    {
        for (qsizetype haak; (haak = tekst_.indexOf(u"[[", gekopieerd_)) >= 0 && haak + 2 <= tot;) {
            u_.gesproken += QStringView(tekst_).mid(gekopieerd_, haak - gekopieerd_);
            u_.vervangingen.push_back({static_cast<int>(u_.gesproken.size()), 2, static_cast<int>(haak), 1});
            u_.gesproken += u"[ ";
            gekopieerd_ = static_cast<int>(haak) + 1;
        }
        u_.gesproken += QStringView(tekst_).mid(gekopieerd_, tot - gekopieerd_);
        gekopieerd_ = tot;
    }

    // Says written [begin, einde) as `gesproken`, the text before it as written.
    void vervang(int begin, int einde, QString gesproken)
    {
        kopieer(begin);
        // The engine takes phonemes only after a plain space or line break: not right after
        // a quote, nor after a no-break space.
        if (gesproken.startsWith(u"[[") && !u_.gesproken.isEmpty() && !QStringView(u" \t\r\n").contains(u_.gesproken.back()))
            gesproken.prepend(u' ');
        u_.vervangingen.push_back({static_cast<int>(u_.gesproken.size()), static_cast<int>(gesproken.size()), begin,
                                   einde - begin});
        u_.gesproken += gesproken;
        gekopieerd_ = einde;
    }

    // The spelling of words k, k + 1, ... that the table has for them, and how many it covers.
    std::optional<std::pair<QString, size_t>> spelling(size_t k) const
    {
        std::optional<std::pair<QString, size_t>> beste;
        for (const Vorm& v : vormen()) {
            const QStringList& delen = v.woorden;
            const auto n = static_cast<size_t>(delen.size());
            if (k + n > woorden_.size() || (beste && beste->second >= n))
                continue;
            bool past = true;
            for (size_t d = 0; d < n && past; ++d)
                past = tekstVan(k + d).compare(delen[static_cast<qsizetype>(d)], Qt::CaseInsensitive) == 0 &&
                       (d == 0 || tussen(k + d) == u" ");
            if (past)
                beste = std::pair{v.gesproken, n};
        }
        return beste;
    }

    // Handles word k (and the text before it); returns how many words it took.
    size_t woord(size_t k)
    {
        const Woord w = woorden_[k];
        const QStringView tekst = tekstVan(k);
        const QStringView voor = tussen(k);

        // "1599–1660": the dash between two numbers is said as "tot", lit with the second.
        const QStringView streep = voor.trimmed();
        if (k > 0 && isGetal(k - 1) && isGetal(k) && streep.size() == 1 && QStringView(u"-–—").contains(streep[0])) {
            const int van = woorden_[k - 1].einde + static_cast<int>(voor.indexOf(streep[0]));
            const QString spatie = voor.front().isSpace() ? QString() : QStringLiteral(" ");
            vervang(van, w.einde, spatie + QStringLiteral("tot ") + getal(tekst));
            return 1;
        }
        if (k > 0)
            symbool(k);

        if (const auto s = spelling(k)) {
            vervang(w.begin, woorden_[k + s->second - 1].einde, s->first);
            return s->second;
        }
        if (isGetal(k)) {
            if (const QString g = getal(tekst); g != tekst)
                vervang(w.begin, w.einde, g);
            return 1;
        }
        // "1878-1881", written as one word.
        if (const auto streepje = tekst.indexOf(u'-');
            streepje > 0 && alleenCijfers(tekst.left(streepje)) && alleenCijfers(tekst.mid(streepje + 1))) {
            vervang(w.begin, w.einde, getal(tekst.left(streepje)) + QStringLiteral(" tot ") + getal(tekst.mid(streepje + 1)));
            return 1;
        }
        // "19de eeuw", "1e": an ordinal in digits.
        if (const QString r = rangtelwoordVan(tekst); !r.isEmpty()) {
            vervang(w.begin, w.einde, r);
            return 1;
        }
        // "ca. 1500", "o.a.", and "c. 1500" before a number only.
        if (const size_t n = afkorting(k))
            return n;
        const bool punt = w.einde < tekst_.size() && tekst_[w.einde] == u'.';
        if (punt && tekst.compare(u"c", Qt::CaseInsensitive) == 0 && isGetal(k + 1) && alleenWit(tussen(k + 1).mid(1))) {
            vervang(w.begin, w.einde + 1, QStringLiteral("ongeveer"));
            return 1;
        }
        // "3 x 3": times, between two numbers.
        if ((tekst == u"x" || tekst == u"X") && k > 0 && isGetal(k - 1) && isGetal(k + 1) && alleenWit(voor) &&
            alleenWit(tussen(k + 1))) {
            vervang(w.begin, w.einde, QStringLiteral("bij"));
            return 1;
        }
        // "Filips IV": a numeral right after a name is its ordinal.
        if (const int n = romeinsGetal(tekst); n > 0 && k > 0 && voor == u" " && naamWoord(tekstVan(k - 1))) {
            vervang(w.begin, w.einde, QStringLiteral("de ") + rangtelwoord(n));
            return 1;
        }
        // A heading's word in capitals: the voice spells some of those out letter by letter.
        if (hoofdletters(tekst)) {
            vervang(w.begin, w.einde, tekst.toString().toLower());
            return 1;
        }
        // A word with a name from the table or an ordinal in it: "Bruegel-achtig", "17de-eeuws".
        if (tekst.contains(u'-')) {
            QString gesproken;
            bool anders = false;
            for (const QStringView deel : tekst.split(u'-')) {
                QString d = deel.toString();
                if (const QString r = rangtelwoordVan(deel); !r.isEmpty()) {
                    d = r;  // "17de-eeuws"
                    anders = true;
                }
                for (const Vorm& v : vormen())
                    if (v.woorden.size() == 1 && deel.compare(v.woorden.front(), Qt::CaseInsensitive) == 0) {
                        d = v.gesproken;
                        anders = true;
                        break;
                    }
                if (!gesproken.isEmpty())
                    gesproken += d.startsWith(u"[[") ? QStringLiteral("- ") : QStringLiteral("-");
                gesproken += d;
            }
            if (anders)
                vervang(w.begin, w.einde, gesproken);
        }
        return 1;
    }

    // An abbreviation from the table starting at word k; how many words it took.
    size_t afkorting(size_t k)
    {
        const int begin = woorden_[k].begin;
        for (const Afkorting& a : kAfkortingen) {
            const QStringView kort(a.kort);
            const int einde = begin + static_cast<int>(kort.size());
            if (einde > tekst_.size() ||
                QStringView(tekst_).mid(begin, kort.size()).compare(kort, a.hoofdletters ? Qt::CaseSensitive : Qt::CaseInsensitive) != 0 ||
                (einde < tekst_.size() && woordTeken(tekst_[einde])))
                continue;
            size_t n = 0;
            while (k + n < woorden_.size() && woorden_[k + n].begin < einde)
                ++n;
            vervang(begin, einde, QString::fromUtf16(a.voluit));
            return n;
        }
        return 0;
    }

    // The symbols between word k - 1 and word k that are said as words.
    void symbool(size_t k)
    {
        const QStringView voor = tussen(k);
        const QStringView teken = voor.trimmed();
        if (teken.size() != 1)
            return;
        QString woord;
        if (teken[0] == u'=')
            woord = QStringLiteral("is");
        else if (teken[0] == u'×' && isGetal(k - 1) && isGetal(k))
            woord = QStringLiteral("bij");
        else if (teken[0] == u'/')
            woord = QStringLiteral("of");  // "aan / uit"
        else if (teken[0] == u'&')
            woord = QStringLiteral("en");
        else
            return;
        const int waar = woorden_[k - 1].einde + static_cast<int>(voor.indexOf(teken[0]));
        const bool witVoor = waar > 0 && tekst_[waar - 1].isSpace();
        const bool witNa = waar + 1 < tekst_.size() && tekst_[waar + 1].isSpace();
        vervang(waar, waar + 1, (witVoor ? QString() : QStringLiteral(" ")) + woord + (witNa ? QString() : QStringLiteral(" ")));
    }

    const QString& tekst_;
    const std::vector<Woord> woorden_;
    Uitspraak u_;
    int gekopieerd_ = 0;  // the written text up to here is in the spoken text
};

// Where the written word starting at `begin` ends.
int woordEinde(const QString& tekst, int begin)
{
    const auto n = static_cast<int>(tekst.size());
    int einde = begin;
    while (einde < n && (woordTeken(tekst[einde]) || (verbindTeken(tekst[einde]) && einde + 1 < n && woordTeken(tekst[einde + 1]))))
        ++einde;
    return einde;
}

}  // namespace

QString jaarInWoorden(int jaar)
{
    if (jaar < 1100 || jaar > 1999)
        return {};
    return telwoord(jaar / 100) + QStringLiteral("honderd") + telwoord(jaar % 100);
}

Uitspraak Uitspraak::van(const QString& tekst) { return Omzetter(tekst).maak(); }

std::pair<int, int> Uitspraak::woordBij(const QString& tekst, int positie) const
{
    const auto n = static_cast<int>(tekst.size());
    // What a replacement lights: the written word in it, or the symbol said in its place.
    const auto licht = [&](const Vervanging& v) {
        int begin = v.origineel, einde = v.origineel + v.origineelLengte;
        while (begin < einde && !woordTeken(tekst[begin]))
            ++begin;
        while (einde > begin && !woordTeken(tekst[einde - 1]))
            --einde;
        return begin < einde ? std::pair{begin, einde - begin} : std::pair{v.origineel, v.origineelLengte};
    };
    int verschil = 0;
    size_t volgende = 0;
    for (; volgende < vervangingen.size(); ++volgende) {
        const Vervanging& v = vervangingen[volgende];
        if (positie < v.gesproken)
            break;
        if (positie < v.gesproken + v.gesprokenLengte)
            return licht(v);
        verschil += v.origineelLengte - v.gesprokenLengte;
    }
    const int plek = std::clamp(positie + verschil, 0, n);
    int begin = plek;
    // The engine may point into a word or at the mark before it: the whole word is lit.
    while (begin < n && !woordTeken(tekst[begin]))
        ++begin;
    // The mark before a replaced word.
    if (volgende < vervangingen.size() && vervangingen[volgende].origineel <= begin)
        return licht(vervangingen[volgende]);
    while (begin > 0 && woordTeken(tekst[begin - 1]))
        --begin;
    return {begin, woordEinde(tekst, begin) - begin};
}

std::pair<int, int> Uitspraak::woordNa(const QString& tekst, int positie) const
{
    const auto huidig = woordBij(tekst, positie);
    const int b = huidig.first, l = huidig.second;
    const bool vervangen = std::any_of(vervangingen.begin(), vervangingen.end(), [&](const Vervanging& v) {
        return v.origineel < b + l && b < v.origineel + v.origineelLengte;
    });
    const QStringView woord = QStringView(tekst).mid(b, l);
    // A number and a replaced word are said in pieces of their own.
    if (vervangen || std::any_of(woord.begin(), woord.end(), [](QChar c) { return c.isDigit(); }))
        return huidig;
    const auto n = static_cast<int>(tekst.size());
    int volgend = b + l;
    while (volgend < n && !woordTeken(tekst[volgend]))
        ++volgend;
    const bool volgendVervangen = std::any_of(vervangingen.begin(), vervangingen.end(), [&](const Vervanging& v) {
        return v.origineel <= volgend && volgend < v.origineel + v.origineelLengte;
    });
    if (volgend >= n || volgendVervangen)
        return huidig;
    return {volgend, woordEinde(tekst, volgend) - volgend};
}

}  // namespace vf::speech
