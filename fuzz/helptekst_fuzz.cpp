// The help text reader on arbitrary bytes: Data/Help.txt is a file anyone can edit, save in
// another encoding or replace by something else entirely. Besides not crashing, the text
// must come out as the reader promises, checked here against a decoder and a line splitter
// of our own:
//  - valid UTF-8 (a leading byte order mark dropped) is decoded as UTF-8, anything else as
//    Windows-1252, one character per byte, so no byte of the file is lost;
//  - the lines hold no line ending, end at CR LF, CR or LF, and put together give the
//    whole text, or its first lines when the limit cut it short;
//  - read from a file, a text with more than two control characters (zero included) that are
//    more than one in a hundred characters is damaged and gives no lines; any other text
//    gives its lines without those characters.
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "help/helptekst.h"
#include "verwacht.h"

namespace {

// Strict UTF-8 decoded here, character by character (Qt's own conversions drop byte order
// marks of their own accord): shortest forms only, no surrogates, nothing above U+10FFFF,
// no sequence cut off at the end. False for anything else.
bool VanUtf8(const QByteArray& bytes, QString& tekst) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    tekst.clear();
    for (qsizetype i = 0; i < n;) {
        const unsigned c = b[i];
        int volg = 0;
        char32_t minimum = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            volg = 0, cp = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            volg = 1, minimum = 0x80, cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            volg = 2, minimum = 0x800, cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            volg = 3, minimum = 0x10000, cp = c & 0x07;
        } else {
            return false;
        }
        if (i + volg >= n) return false;
        for (int k = 1; k <= volg; ++k) {
            if ((b[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b[i + k] & 0x3F);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        if (cp >= 0x10000) {
            tekst.append(QChar(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10))));
            tekst.append(QChar(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF))));
        } else {
            tekst.append(QChar(static_cast<char16_t>(cp)));
        }
        i += volg + 1;
    }
    return true;
}

constexpr char16_t kCp1252[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString VerwachteTekst(const QByteArray& bytes) {
    QString tekst;
    if (VanUtf8(bytes, tekst)) {
        // One byte order mark at the start is dropped, a second one is text.
        if (tekst.startsWith(QChar(0xFEFF))) tekst.remove(0, 1);
        return tekst;
    }
    tekst.clear();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        tekst.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252[b - 0x80]) : QChar(b));
    }
    return tekst;
}

// Control characters as the reader counts them: C0 and C1, zero included, but not the
// characters that space a text (tab, line ending, page break).
bool IsStuurteken(char16_t u) {
    if (u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == u'\v') return false;
    return u < 0x20 || (u >= 0x7F && u < 0xA0);
}

// Every line; a break at the very end adds none.
QStringList VerwachteRegels(const QString& tekst) {
    QString eenvormig = tekst;
    eenvormig.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    eenvormig.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (eenvormig.isEmpty()) return {};
    QStringList regels = eenvormig.split(QLatin1Char('\n'));
    if (eenvormig.endsWith(QLatin1Char('\n'))) regels.removeLast();
    return regels;
}

void ControleerRegels(const QStringList& regels, bool afgekapt, const QStringList& verwacht, int max) {
    VERWACHT(regels.size() <= max);
    for (const QString& regel : regels) {
        VERWACHT(!regel.contains(QLatin1Char('\r')) && !regel.contains(QLatin1Char('\n')));
    }
    VERWACHT(afgekapt == (verwacht.size() > max));
    VERWACHT(regels == (afgekapt ? verwacht.mid(0, max) : verwacht));
}

std::unique_ptr<QTemporaryFile> bestand;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader warns once per truncated file; that is not news here.
    QLoggingCategory::setFilterRules(QStringLiteral("verfvonk.warning=false"));
    bestand = std::make_unique<QTemporaryFile>();
    if (!bestand->open()) Fout("no temporary file");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // The first byte picks a small line limit now and then, so that the cut is exercised
    // without inputs of thousands of lines.
    const int max = data[0] < 32 ? 1 + data[0] % 8 : vf::help::kMaxRegels;
    const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size) - 1);

    const QString tekst = vf::help::decodeer(bytes);
    const QString verwacht = VerwachteTekst(bytes);
    VERWACHT(tekst == verwacht);

    bool afgekapt = true;
    const QStringList regels = vf::help::splitsRegels(tekst, max, &afgekapt);
    ControleerRegels(regels, afgekapt, VerwachteRegels(verwacht), max);

    // The same bytes through the file, as the help window reads them.
    bestand->resize(0);
    bestand->seek(0);
    VERWACHT(bestand->write(bytes) == bytes.size() && bestand->flush());
    const vf::help::HelpTekst gelezen = vf::help::leesHelpTekst(bestand->fileName());
    qsizetype stuur = 0;
    QString zonder;
    for (const QChar c : verwacht) {
        if (IsStuurteken(c.unicode())) {
            ++stuur;
        } else {
            zonder.append(c);
        }
    }
    const bool beschadigd = stuur > 2 && stuur * 100 > verwacht.size();
    VERWACHT(vf::help::isBeschadigd(tekst) == beschadigd);
    VERWACHT(gelezen.beschadigd == beschadigd);
    VERWACHT(gelezen.gevonden == !beschadigd);
    if (beschadigd) {
        VERWACHT(gelezen.regels.isEmpty() && !gelezen.afgekapt);
    } else {
        ControleerRegels(gelezen.regels, gelezen.afgekapt, VerwachteRegels(zonder), vf::help::kMaxRegels);
    }
    return 0;
}
