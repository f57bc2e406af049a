// The floor the X11 benchmark judges the program against: what a competent Qt programmer
// writes with no tricks of ours (bench/support/eerlijk.h), run on the same X server through
// the same event path.
//
//   verfvonk_x11_bare --title           a window whose title turns by one letter every 600 ms,
//                                       the menu's marquee and nothing else
//   verfvonk_x11_bare --board PAINTING [N]  a maximised N x N drag puzzle of PAINTING (10)
//   verfvonk_x11_bare --floor PAINTING [N]  the least a drag costs: one opaque child of an N x N
//                                           piece's size follows the pointer over a still picture
//   verfvonk_x11_bare --startup              the start-up screen: its window, drawing and texts
//   verfvonk_x11_bare --menu PROGRAMFOLDER   the main menu's pictures at their drawn sizes, decoded
//                                           2 s after the start

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <memory>

#include "eerlijk.h"
#include "kaal_schermen.h"

namespace {
// What a client-side decoration does on Wayland, where nobody else draws a window's title: a
// title bar along the top, drawn again whole whenever the title changes.
class Titelbalk : public QWidget {
public:
    explicit Titelbalk(QWidget* venster) : QWidget(venster)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        venster->installEventFilter(this);
        connect(venster, &QWidget::windowTitleChanged, this, [this] { update(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize) {
            const QScreen* s = screen();
            setGeometry(0, 0, parentWidget()->width(), std::max(30, s ? s->availableGeometry().height() / 36 : 30));
        }
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0x3c, 0x3c, 0x3c));
        QFont font = p.font();
        font.setPixelSize(std::max(12, height() * 9 / 20));
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, window()->windowTitle());
    }
};
}  // namespace

int main(int argc, char* argv[])
{
    // Drawn through the same buffers as the program (shared memory, no EGL), so only the
    // drawing differs.
    if (qgetenv("QT_QPA_PLATFORM").startsWith("wayland") && !qEnvironmentVariableIsSet("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION"))
        qputenv("QT_WAYLAND_CLIENT_BUFFER_INTEGRATION", "none");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    std::unique_ptr<QWidget> venster;
    const int blokjes = args.size() >= 4 ? std::clamp(args[3].toInt(), 1, 10) : 10;
    if (args.size() >= 3 && args[1] == QLatin1String("--board")) {
        venster = std::make_unique<EerlijkBord>(args[2], blokjes);
        venster->showMaximized();
    } else if (args.size() >= 3 && args[1] == QLatin1String("--floor")) {
        venster = std::make_unique<Vloer>(args[2], blokjes);
        venster->showMaximized();
    } else if (args.size() >= 2 && args[1] == QLatin1String("--startup")) {
        venster = kaleOpstart(QStringLiteral(VERFVONK_TULPWERK_SVG));
    } else if (args.size() >= 3 && args[1] == QLatin1String("--menu")) {
        venster = kaalMenu(args[2]);
    } else {
        venster = std::make_unique<KaalVenster>(600);
        // On Wayland a window draws its own title, at a cost that grows with the window:
        // there it is as large as the menu it stands beside.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            venster->setWindowFlag(Qt::FramelessWindowHint);
            new Titelbalk(venster.get());
            venster->showMaximized();
        } else
            venster->show();
    }
    return app.exec();
}
