// What a text is said as, for any text: Data/Help.txt is a file anyone can edit, and it is
// read aloud through the same conversion as the program's own texts. Besides not crashing:
//  - the spoken text is the written one with the replacements in it, in order, each within
//    both texts;
//  - the only "[[" the engine sees opens phonemes of a replacement, after a plain space;
//  - every spoken position lights a piece of the written text.
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstdint>

#include "speech/uitspraak.h"
#include "verwacht.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The bytes as UTF-16, so that lone surrogates and every code unit come along too.
    const QString tekst(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    const vf::speech::Uitspraak u = vf::speech::Uitspraak::van(tekst);

    qsizetype geschreven = 0, gesproken = 0;
    for (const auto& v : u.vervangingen) {
        VERWACHT(v.origineel >= geschreven && v.gesproken >= gesproken);
        VERWACHT(v.origineelLengte >= 0 && v.gesprokenLengte > 0);
        VERWACHT(tekst.mid(geschreven, v.origineel - geschreven) == u.gesproken.mid(gesproken, v.gesproken - gesproken));
        geschreven = v.origineel + v.origineelLengte;
        gesproken = v.gesproken + v.gesprokenLengte;
        VERWACHT(geschreven <= tekst.size() && gesproken <= u.gesproken.size());
    }
    VERWACHT(tekst.mid(geschreven) == u.gesproken.mid(gesproken));

    // Checked by position, as a regular expression does not take lone surrogates.
    for (qsizetype j = u.gesproken.indexOf(u"[["); j >= 0; j = u.gesproken.indexOf(u"[[", j + 1)) {
        const bool vanDeTabel = std::any_of(u.vervangingen.begin(), u.vervangingen.end(), [&](const auto& v) {
            return v.gesproken <= j && j + 2 <= v.gesproken + v.gesprokenLengte;
        });
        VERWACHT(vanDeTabel && (j == 0 || QStringView(u" \t\r\n").contains(u.gesproken[j - 1])));
    }

    for (qsizetype p = 0; p <= u.gesproken.size(); ++p) {
        const auto [begin, lengte] = u.woordBij(tekst, static_cast<int>(p));
        VERWACHT(begin >= 0 && lengte >= 0 && begin + lengte <= tekst.size());
        const auto [na, naLengte] = u.woordNa(tekst, static_cast<int>(p));
        VERWACHT(na >= begin && naLengte >= 0 && na + naLengte <= tekst.size());
    }
    return 0;
}
