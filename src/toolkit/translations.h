#pragma once
class QCoreApplication;

namespace vf {
// Dutch texts on the toolkit's standard buttons ("Ja", "Nee", "Annuleren"), from Qt's own
// translations. Returns false when they are not installed; the buttons then stay English.
bool installDutchTranslations(QCoreApplication& app);
}  // namespace vf
