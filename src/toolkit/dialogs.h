#pragma once
// The modal message box and input box, behind one interface so that tests answer them.

#include <QString>
#include <QStringList>

class QWidget;

namespace vf {

// Message box buttons and answers as the screens ask for them.
inline constexpr int vbYesNo = 4;
inline constexpr int vbInformation = 64;
inline constexpr int vbDefaultButton2 = 256;  // with vbYesNo: No is the default
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Modal; with vbYesNo, Yes is the default button unless vbDefaultButton2 is given.
    // Returns vbYes or vbNo.
    virtual int msgBox(QWidget* parent, const QString& prompt, int buttons, const QString& title) = 0;
    // Modal; the typed text, or an empty string on Cancel.
    virtual QString inputBox(QWidget* parent, const QString& prompt, const QString& title) = 0;
    // The input box for a name, with a large button for each of `namen` that gives that
    // name at once. Without names it is the plain input box.
    virtual QString naamBox(QWidget* parent, const QString& prompt, const QString& title, const QStringList& namen)
    {
        (void)namen;
        return inputBox(parent, prompt, title);
    }
    // A yes-or-no question with a small picture of the painting at `schilderij` beside it.
    virtual int vraagMetSchilderij(QWidget* parent, const QString& prompt, const QString& title, const QString& schilderij)
    {
        (void)schilderij;
        return msgBox(parent, prompt, vbYesNo, title);
    }
    // One of `keuzes` chosen from a list, or an empty string on Cancel.
    virtual QString kiesUitLijst(QWidget* parent, const QString& prompt, const QString& title, const QStringList& keuzes)
    {
        (void)parent, (void)prompt, (void)title, (void)keuzes;
        return {};
    }
    // A notice that does not hold up the screen behind it.
    virtual void notice(QWidget* parent, const QString& text, const QString& title) = 0;
};

// The dialogs in use: the real ones unless a test installed its own.
Dialogs& dialogs();
// Installs `replacement` (not owned); nullptr restores the real dialogs.
void setDialogs(Dialogs* replacement);

}  // namespace vf
