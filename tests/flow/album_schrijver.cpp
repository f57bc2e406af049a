// Saves one child again and again, each time with one more painting in her album, and says
// on standard output which save is written, until it is killed or has made the number of
// saves it was given. Started as a copy of the program is: her name given first.
//   verfvonk_album_schrijver <folder> [saves]
// Exits with 3 when another copy is playing as her.

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

#include "flow/kinderen.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2 && argc != 3)
        return 2;
    const int hoogstens = argc == 3 ? QByteArray(argv[2]).toInt() : -1;
    vf::flow::Kinderen kinderen(QString::fromLocal8Bit(argv[1]));
    vf::flow::Kinderen::Geopend geopend = kinderen.open(QStringLiteral("Noor"));
    if (geopend.elders) {
        std::printf("elders\n");
        return 3;
    }
    vf::flow::Kind kind = geopend.kind;
    int ronde = 0;
    QTimer tik;
    QObject::connect(&tik, &QTimer::timeout, [&] {
        if (ronde == hoogstens) {
            QCoreApplication::quit();
            return;
        }
        ++ronde;
        kind.laatstGespeeld = QDateTime::currentDateTimeUtc();
        // A file that grows, so that a torn write would show.
        kind.opgelost[QStringLiteral("Schilderij %1 met een lange naam.jpg").arg(ronde, 6, 10, QLatin1Char('0'))] = {3, 5,
                                                                                                                   10};
        kinderen.bewaar(kind, vf::flow::Kinderen::Wanneer::Nu);
        kinderen.wachtTotBewaard();
        std::printf("%d\n", ronde);
        std::fflush(stdout);
    });
    tik.start(0);
    return QCoreApplication::exec();
}
