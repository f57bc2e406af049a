#pragma once
// Reading the help text file. It comes from outside the program, so it is read with care:
// at most a bounded number of bytes and lines, UTF-8 when the bytes are valid UTF-8 and
// Windows-1252 otherwise, lines ending at CR LF, CR or LF.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace vf::help {

inline constexpr int kMaxRegels = 3000;
// Far more than 3000 lines of a help text need; a huge file is not read whole.
inline constexpr qint64 kMaxBytes = 1 << 20;

struct HelpTekst {
    QStringList regels;
    bool gevonden = false;     // false: missing, unreadable or damaged
    bool beschadigd = false;   // there, but not a text: it holds bytes that no text has
                               // (a few stray ones are left out of the lines instead)
    bool afgekapt = false;     // lines or bytes beyond the limits were left out
};

// Whether the decoded `text` is not a text at all but some other file: more than two control
// characters (zero included), and more than one in a hundred characters. A written text with
// a few stray ones (a number pasted in as bytes, a cut-off escape) is still a text.
bool isBeschadigd(const QString& text);
// `text` without its control characters (zero included); tabs, line and page breaks stay.
QString zonderStuurtekens(const QString& text);

// The bytes as text: UTF-8 when valid (a leading byte order mark is dropped), else Windows-1252.
QString decodeer(const QByteArray& bytes);
// The lines of `text`; a last line without an ending counts, an ending at the very end adds none.
QStringList splitsRegels(const QString& text, int maxRegels, bool* afgekapt = nullptr);
HelpTekst leesHelpTekst(const QString& path);

}  // namespace vf::help
