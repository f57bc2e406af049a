/*
 * Makes Belgian Dutch the default locale and installs Qt's own Dutch texts through a translator
 * owned by the application.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "log.h"

namespace vf {

bool installDutchTranslations(QCoreApplication& app)
{
    // Set before the load, so this locale stays even when false is returned.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Belgium));
    auto* translator = new QTranslator(&app);
    if (!translator->load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        qCWarning(lcVerfvonk) << "Nederlandse vertaling van Qt niet gevonden";
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace vf
