#pragma once
// The words of a text as a reader sees them, and as the tests' engines report them.

#include <QRegularExpression>
#include <QString>

#include <vector>

struct Stuk {
    int begin, lengte;
};

// Letters with their accents, digits, and the apostrophes and hyphens inside a word.
inline std::vector<Stuk> woorden(const QString& tekst)
{
    static const QRegularExpression woord(QStringLiteral(R"([\p{L}\p{M}\p{N}]+(?:[’'-][\p{L}\p{M}\p{N}]+)*)"));
    std::vector<Stuk> uit;
    for (auto it = woord.globalMatch(tekst); it.hasNext();) {
        const auto m = it.next();
        uit.push_back({static_cast<int>(m.capturedStart()), static_cast<int>(m.capturedLength())});
    }
    return uit;
}
