/*
 * Points Qt at an offscreen screen of a chosen size through an environment variable and a JSON
 * file, and reads the process's CPU time from the kernel.
 */
#include "scherm.h"

#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

void offscreenScherm(const QTemporaryDir& dir, QSize size)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return;
    QFile config(dir.filePath(QStringLiteral("scherm.json")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1, "height": %2,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                     .arg(size.width())
                     .arg(size.height())
                     .toUtf8());
    config.close();
    // The variable carries only the path, so `dir` must still exist when QApplication starts and
    // reads the file.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

double procesCpuSeconden()
{
    rusage gebruik{};
    getrusage(RUSAGE_SELF, &gebruik);
    auto seconden = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconden(gebruik.ru_utime) + seconden(gebruik.ru_stime);
}
