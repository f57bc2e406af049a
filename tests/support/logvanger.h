#pragma once
// Catches the lines the program writes through its logging category, so tests can read
// what it reported; every other message goes on to where it went before.

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

namespace vf::test::logvanger {

inline QStringList& regels()
{
    static QStringList gevangen;
    return gevangen;
}

inline QtMessageHandler& vorige()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

inline void vang(QtMsgType type, const QMessageLogContext& context, const QString& tekst)
{
    if (context.category && QByteArray(context.category) == "verfvonk")
        regels() << tekst;
    else if (vorige())
        vorige()(type, context, tekst);
}

inline void installeer() { vorige() = qInstallMessageHandler(vang); }
inline void herstel() { qInstallMessageHandler(vorige()); }

}  // namespace vf::test::logvanger
