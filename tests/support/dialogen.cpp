/*
 * Stands in for the program's dialogs during a test: a call is recorded in the object's lists and
 * answered at once from what the test prepared. The constructor registers the object with
 * vf::setDialogs and the destructor clears that registration, so two of these must not overlap in
 * time. Message boxes and input boxes draw from separate queues.
 */
#include "dialogen.h"

ScriptedDialogs::ScriptedDialogs() { vf::setDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { vf::setDialogs(nullptr); }

int ScriptedDialogs::msgBox(QWidget*, const QString& prompt, int buttons, const QString& title)
{
    asked << Box{false, prompt, buttons, title};
    return msgAnswers.isEmpty() ? msgDefault : msgAnswers.takeFirst();
}

QString ScriptedDialogs::inputBox(QWidget*, const QString& prompt, const QString& title)
{
    asked << Box{true, prompt, 0, title};
    // The box is already in `asked` and its answer not yet taken, so the hook can inspect it and
    // still queue the answer.
    if (whileInputOpen)
        whileInputOpen();
    return inputAnswers.isEmpty() ? inputDefault : inputAnswers.takeFirst();
}

QString ScriptedDialogs::naamBox(QWidget* parent, const QString& prompt, const QString& title, const QStringList& namen)
{
    namesOffered = namen;
    // Goes through inputBox, so a name box runs whileInputOpen and uses up an entry of
    // inputAnswers; kiesUitLijst does neither.
    return inputBox(parent, prompt, title);
}

QString ScriptedDialogs::kiesUitLijst(QWidget*, const QString& prompt, const QString& title, const QStringList& keuzes)
{
    asked << Box{true, prompt, 0, title};
    listOffered = keuzes;
    return listAnswer;
}

void ScriptedDialogs::notice(QWidget*, const QString& text, const QString&) { notices << text; }

QList<ScriptedDialogs::Box> ScriptedDialogs::messages() const
{
    QList<Box> alleen;
    for (const Box& b : asked)
        if (!b.input)
            alleen << b;
    return alleen;
}
