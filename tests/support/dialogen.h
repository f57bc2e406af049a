#pragma once
// Dialogs that answer from a script, for every test that meets a message or input box.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "toolkit/dialogs.h"

// Answers the message and input boxes from a script and records every box asked. Installed
// for its lifetime; the real dialogs come back when it goes.
class ScriptedDialogs : public vf::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    int msgBox(QWidget* parent, const QString& prompt, int buttons, const QString& title) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override;
    QString naamBox(QWidget* parent, const QString& prompt, const QString& title, const QStringList& namen) override;
    QString kiesUitLijst(QWidget* parent, const QString& prompt, const QString& title, const QStringList& keuzes) override;
    void notice(QWidget* parent, const QString& text, const QString& title) override;

    // One box as the program asked it.
    struct Box {
        bool input;     // an input box; else a message box
        QString prompt;
        int buttons;    // of a message box
        QString title;
    };

    QList<int> msgAnswers;       // taken in order, then msgDefault
    int msgDefault = vf::vbYes;
    QStringList inputAnswers;    // taken in order, then inputDefault
    QString inputDefault;
    std::function<void()> whileInputOpen;  // runs while an input box "waits" for the player

    QList<Box> asked;            // every box, in order
    QStringList namesOffered;    // the known names the last name box offered
    QStringList listOffered;     // what the last list offered
    QString listAnswer;          // what is chosen from a list; empty is Cancel
    QStringList notices;

    QList<Box> messages() const;  // the message boxes only
    int msgCount() const { return static_cast<int>(messages().size()); }
    int inputCount() const { return static_cast<int>(asked.size()) - msgCount(); }
};
