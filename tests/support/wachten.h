#pragma once
// Waiting for a frame: the one way tests let the screens draw. A test waits for a widget to
// have painted, never for an amount of time; time is waited out only where its passing is
// what the test is about.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QWidget>

// Watches widgets from its making on, so that a paint that comes during an action counts.
class Verfwachter : public QObject {
public:
    explicit Verfwachter(const QList<QWidget*>& widgets);
    ~Verfwachter() override;
    // Processes events until each widget painted since, or a second passed; false then.
    bool wacht();
    bool geverfd() const { return geverfd_.size() == widgets_.size(); }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QList<QPointer<QWidget>> widgets_;
    QSet<QObject*> geverfd_;
};

// Asks each widget to paint itself again and processes events until each did, or a
// second passed; false then. What was waiting to be drawn is drawn by then.
bool wachtTotGeverfd(const QList<QWidget*>& widgets);
