#pragma once
#include <QLoggingCategory>
#include <QString>

// Every diagnostic of the program goes through this one category.
Q_DECLARE_LOGGING_CATEGORY(lcVerfvonk)

namespace vf {
// One line of diagnosis: what does not work, in Dutch, then at most the library's own words
// after a colon.
QString logRegel(const QString& zin, const QString& detail);
}  // namespace vf
