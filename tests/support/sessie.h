#pragma once
// A whole program session for screen tests: a program folder with small generated
// paintings in a temporary directory, scripted dialogs and a flow object whose end is
// recorded instead of quitting.

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/schermen.h"
#include "toolkit/dialogs.h"

// Answers the message and input boxes from a script and records what was asked.
class ScriptedDialogs : public vf::Dialogs {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    int msgBox(QWidget* parent, const QString& prompt, int buttons, const QString& title) override;
    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override;
    void notice(QWidget* parent, const QString& text, const QString& title) override;

    QStringList inputAnswers;           // taken in order; an empty list answers ""
    QList<int> msgAnswers;              // taken in order; an empty list answers Yes
    std::function<void()> whileInputOpen;  // runs while an input box "waits" for the player

    QStringList prompts;
    QStringList titles;
    QStringList notices;
    int inputCount = 0;
    int msgCount = 0;
};

class QTimer;

// Runs the timer's handlers once, now, as a tick would.
void tick(QTimer* timer);

class Sessie {
public:
    // withPaintings: writes a small JPEG for every painting of the catalogue into Beeld.
    explicit Sessie(bool withPaintings = true);
    ~Sessie();

    QString programFolder() const { return dir.path() + QStringLiteral("/programma"); }
    QString beeld(const QString& file) const { return programFolder() + QStringLiteral("/Beeld/") + file; }

    // Runs the start-up sequence at once (without waiting for the timer) and answers the
    // name box with `naam`.
    void opstarten(const QString& naam = QStringLiteral("Anneke"));

    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<Schermen> schermen;
    int ended = 0;
};
