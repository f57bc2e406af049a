#pragma once
// The naive puzzle board: every event draws every piece again from the full-size painting,
// scaled, and repaints the whole board. The benchmarks measure our board beside it.

#include <QImage>
#include <QWidget>

class frmPuzzel;

class NaiefBord : public QWidget {
public:
    NaiefBord(QImage schilderij, const frmPuzzel& puzzel, QWidget* ouder);
    // Draws the board as it stands, with piece 1 floating at `zwevend`.
    void allesTekenen(QPoint zwevend);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage schilderij_;
    QImage beeld_;
    const frmPuzzel& puzzel_;
};
