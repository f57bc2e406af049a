#include "helptekst.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

#include "toolkit/log.h"

namespace vf::help {

namespace {
// Windows-1252 differs from Latin-1 only in 0x80..0x9F; the five unassigned bytes keep
// their C1 code points, as Windows itself maps them.
constexpr std::array<char16_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString vanCp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(kCp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}
}  // namespace

QString decodeer(const QByteArray& bytes)
{
    // Stateless: an unfinished sequence at the end counts as an error instead of being kept
    // back for more bytes that never come.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return vanCp1252(bytes);
}

namespace {
bool isStuurteken(char16_t u)
{
    const bool ruimte = u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f' || u == u'\v';
    return (u < 0x20 && !ruimte) || (u >= 0x7F && u < 0xA0);
}
}  // namespace

bool isBeschadigd(const QString& text)
{
    const auto besturing = std::count_if(text.begin(), text.end(), [](QChar c) { return isStuurteken(c.unicode()); });
    // Random bytes hold about one control character in seven, a picture or a text saved as
    // UTF-16 more; a text, next to none.
    return besturing > 2 && besturing * 100 > text.size();
}

QString zonderStuurtekens(const QString& text)
{
    QString schoon = text;
    schoon.removeIf([](QChar c) { return isStuurteken(c.unicode()); });
    return schoon;
}

QStringList splitsRegels(const QString& text, int maxRegels, bool* afgekapt)
{
    QStringList regels;
    if (afgekapt)
        *afgekapt = false;
    qsizetype begin = 0;
    const qsizetype n = text.size();
    while (begin < n) {
        if (regels.size() >= maxRegels) {
            if (afgekapt)
                *afgekapt = true;
            break;
        }
        qsizetype end = begin;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        regels.append(text.mid(begin, end - begin));
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        begin = end + 1;
    }
    return regels;
}

HelpTekst leesHelpTekst(const QString& path)
{
    HelpTekst result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcVerfvonk).noquote() << "helptekst niet gevonden of niet leesbaar:" << path;
        return result;
    }
    QByteArray bytes = file.read(kMaxBytes + 1);
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError) {
        qCWarning(lcVerfvonk).noquote() << "helptekst niet leesbaar:" << path;
        return result;
    }
    bool teGroot = false;
    if (bytes.size() > kMaxBytes) {
        // Keep whole lines only, so that a cut through a UTF-8 sequence does not make the
        // whole text look like Windows-1252.
        teGroot = true;
        bytes.truncate(kMaxBytes);
        const qsizetype lastEnd = std::max(bytes.lastIndexOf('\n'), bytes.lastIndexOf('\r'));
        if (lastEnd >= 0)
            bytes.truncate(lastEnd + 1);
    }
    const QString gelezen = decodeer(bytes);
    if (isBeschadigd(gelezen)) {
        // Shown or read aloud it would be gibberish, like a picture that does not decode.
        qCWarning(lcVerfvonk).noquote() << "helptekst beschadigd, geen tekst:" << path;
        result.beschadigd = true;
        return result;
    }
    result.gevonden = true;
    // The few stray bytes of a text otherwise written would show as boxes or be read aloud.
    const QString text = zonderStuurtekens(gelezen);
    bool teVeelRegels = false;
    result.regels = splitsRegels(text, kMaxRegels, &teVeelRegels);
    result.afgekapt = teGroot || teVeelRegels;
    if (result.afgekapt)
        qCWarning(lcVerfvonk).noquote() << "helptekst te lang, alleen het begin wordt getoond:" << path;
    return result;
}

}  // namespace vf::help
