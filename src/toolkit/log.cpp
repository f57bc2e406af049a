/*
 * Builds one-line diagnostics: simplified() folds line breaks in the detail, and blank detail adds
 * no colon.
 */
#include "log.h"

Q_LOGGING_CATEGORY(lcVerfvonk, "verfvonk")

namespace vf {

QString logRegel(const QString& zin, const QString& detail)
{
    const QString woorden = detail.simplified();
    return woorden.isEmpty() ? zin : zin + QStringLiteral(": ") + woorden;
}

}  // namespace vf
