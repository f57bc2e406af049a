#include "dialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <vector>
#include <QScreen>

#include "toolkit/form.h"
#include "toolkit/laag.h"
#include "toolkit/twips.h"

namespace vf {

namespace {

// Dialogs grow with the screens, so the name box is as easy to read on a 4K monitor as the
// rest of the program, and stand in the middle of the screen, a little above centre.
double dialogScale(QWidget* parent) { return std::max(1.0, screenPixelsPerTwip(parent) * kTwipsPerReferencePixel); }

void growFont(QDialog& dialog, QWidget* parent)
{
    const double scale = dialogScale(parent);
    if (scale > 1.0) {
        QFont font = dialog.font();
        font.setPointSizeF(font.pointSizeF() * scale);
        dialog.setFont(font);
    }
}

void centre(QDialog& dialog, QWidget* parent)
{
    dialog.adjustSize();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    dialog.move(area.left() + (area.width() - dialog.width()) / 2, area.top() + (area.height() - dialog.height()) / 3);
}

// Margins, gaps and the buttons' pictures grow with the font as well: unscaled, the buttons
// of a 4K dialog touch its edges and their pictures stay a few pixels high.
void growRoom(QDialog& dialog, QWidget* parent)
{
    const double scale = dialogScale(parent);
    if (scale <= 1.0)
        return;
    const auto grow = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
    for (QLayout* layout : dialog.findChildren<QLayout*>()) {
        const QMargins m = layout->contentsMargins();
        layout->setContentsMargins(grow(m.left()), grow(m.top()), grow(m.right()), grow(m.bottom()));
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->setHorizontalSpacing(grow(grid->horizontalSpacing()));
            grid->setVerticalSpacing(grow(grid->verticalSpacing()));
        } else {
            layout->setSpacing(grow(layout->spacing()));
        }
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        button->setIconSize(button->iconSize() * scale);
}

void prepare(QDialog& dialog, QWidget* parent)
{
    growFont(dialog, parent);
    // An input dialog makes its layout when it is first measured.
    (void)dialog.sizeHint();
    growRoom(dialog, parent);
}

// Modal, over the main window: inside it where a window of its own would stand where the
// compositor likes, without the keyboard.
int voerUit(QDialog& dialog, QWidget* parent)
{
    if (inHoofdvenster())
        return voerUitInVenster(dialog);
    centre(dialog, parent);
    return dialog.exec();
}

// Qt caps a message box's width at a fixed number of pixels whatever its font: with the grown
// font of a 4K screen its lines were cut. Once Qt has sized the box, it takes the room its
// contents ask for, about the same centre, on its screen.
class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        noemIcoon();
        widen();
    }
    // Qt sizes the box again at every new layout.
    bool event(QEvent* event) override
    {
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            widen();
        return done;
    }

private:
    // The picture beside the text says something to whoever sees it: its name says it to a
    // screen reader too.
    void noemIcoon()
    {
        auto* icoon = findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        if (!icoon || !icoon->accessibleName().isEmpty())
            return;
        switch (icon()) {
        case QMessageBox::Information: icoon->setAccessibleName(QStringLiteral("Informatie")); break;
        case QMessageBox::Question: icoon->setAccessibleName(QStringLiteral("Vraag")); break;
        case QMessageBox::Warning: icoon->setAccessibleName(QStringLiteral("Waarschuwing")); break;
        case QMessageBox::Critical: icoon->setAccessibleName(QStringLiteral("Fout")); break;
        default: break;
        }
    }
    void widen()
    {
        QLayout* grid = layout();
        if (!grid)
            return;
        const QSize least = grid->totalMinimumSize();
        const int width = std::max(this->width(), least.width());
        const int height = std::max({this->height(), least.height(),
                                     grid->hasHeightForWidth() ? grid->totalHeightForWidth(width) : 0});
        if (width == this->width() && height == this->height())
            return;
        QPoint corner = pos() - QPoint((width - this->width()) / 2, (height - this->height()) / 3);
        setFixedSize(width, height);
        // Inside the main window its panel keeps it in place.
        if (!isWindow())
            return;
        if (const QScreen* screen = this->screen())
            corner = keepInside(corner, frameGeometry().size() - size() + QSize(width, height), screen->availableGeometry());
        move(corner);
    }
};

// A message box wraps its text at a fixed width, whatever its font: with the grown font each
// line of the question would break in two or three. Its text keeps its own lines, and its
// icon grows with the font.
void keepLines(QMessageBox& box, QWidget* parent)
{
    const double scale = dialogScale(parent);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        const QFontMetrics metrics(box.font());
        int widest = 0;
        for (const QString& line : box.text().split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r"))))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        label->setMinimumWidth(widest + metrics.averageCharWidth());
    }
    if (scale > 1.0 && box.icon() != QMessageBox::NoIcon) {
        const QStyle::StandardPixmap kind = box.icon() == QMessageBox::Warning ? QStyle::SP_MessageBoxWarning
                                            : box.icon() == QMessageBox::Critical ? QStyle::SP_MessageBoxCritical
                                            : box.icon() == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                                                                  : QStyle::SP_MessageBoxInformation;
        const int size = static_cast<int>(box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box) * scale);
        QPixmap icon = box.style()->standardIcon(kind, nullptr, &box).pixmap(QSize(size, size), box.devicePixelRatioF());
        // An icon theme holds its pictures up to a size; a larger one is never made from them.
        if (icon.deviceIndependentSize().width() < size)
            icon = icon.scaled(QSize(size, size) * icon.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        box.setIconPixmap(icon);
    }
}

// A known child's name as a large button. Enter chooses her as Space does: left to the dialog,
// Enter pressed OK with the field still empty, and she played as nobody. A name too long for
// its column is cut short on the button only: one long name made every column as wide as
// itself, and the box many times wider than the screen.
class NaamKnop final : public QPushButton {
public:
    NaamKnop(const QString& naam, QWidget* parent) : QPushButton(parent), naam_(naam)
    {
        setToolTip(naam);
        setAccessibleName(naam);
        setAutoDefault(false);
        zetTekst(naam);
    }

    // The widest the button may ask for.
    void setHoogstensBreed(int breedte)
    {
        hoogstens_ = breedte;
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        // As wide as the whole name asks, whatever is shown of it now.
        QStyleOptionButton optie;
        initStyleOption(&optie);
        const QFontMetrics maat = fontMetrics();
        QSize hint = style()->sizeFromContents(QStyle::CT_PushButton, &optie,
                                               QSize(maat.horizontalAdvance(naam_), maat.height()), this);
        hint = hint.expandedTo(QPushButton::sizeHint());
        if (hoogstens_ > 0)
            hint.setWidth(std::min(hint.width(), hoogstens_));
        return hint;
    }
    QSize minimumSizeHint() const override
    {
        QSize hint = QPushButton::minimumSizeHint();
        hint.setWidth(std::min(hint.width(), sizeHint().width()));
        return hint;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QPushButton::resizeEvent(event);
        // The room the style leaves for the text, measured as the style measures it.
        QStyleOptionButton optie;
        initStyleOption(&optie);
        const QFontMetrics maat = fontMetrics();
        const int rand =
            style()->sizeFromContents(QStyle::CT_PushButton, &optie, QSize(0, maat.height()), this).width();
        zetTekst(maat.elidedText(naam_, Qt::ElideRight, std::max(0, width() - rand)));
    }

private:
    // Shown as typed: an ampersand is no shortcut here.
    void zetTekst(const QString& tekst) { setText(QString(tekst).replace(QLatin1Char('&'), QStringLiteral("&&"))); }

    QString naam_;
    int hoogstens_ = 0;
};

// A dialog of ours: its title, its font grown with the screen, and its question on top.
QVBoxLayout* vraagMet(QDialog& dialog, QWidget* parent, const QString& prompt, const QString& title)
{
    dialog.setWindowTitle(title);
    growFont(dialog, parent);
    auto* layout = new QVBoxLayout(&dialog);
    auto* vraag = new QLabel(prompt, &dialog);
    vraag->setTextFormat(Qt::PlainText);
    layout->addWidget(vraag);
    return layout;
}

// OK and Cancel at the bottom; shown grown and centred, true when OK was chosen.
bool okOfAnnuleren(QDialog& dialog, QWidget* parent, QVBoxLayout& layout)
{
    auto* knoppen = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(knoppen, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(knoppen, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(knoppen);
    growRoom(dialog, parent);
    return voerUit(dialog, parent) == QDialog::Accepted;
}

class QtDialogs final : public Dialogs {
public:
    int msgBox(QWidget* parent, const QString& prompt, int buttons, const QString& title) override
    {
        MessageBox box(parent);
        box.setTextFormat(Qt::PlainText);
        box.setWindowTitle(title);
        box.setText(prompt);
        box.setIcon((buttons & vbInformation) ? QMessageBox::Information : QMessageBox::NoIcon);
        if ((buttons & 7) == vbYesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton((buttons & vbDefaultButton2) ? QMessageBox::No : QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        growFont(box, parent);
        keepLines(box, parent);
        growRoom(box, parent);
        return voerUit(box, parent) == QMessageBox::Yes ? vbYes : vbNo;
    }

    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(QString());
        prepare(dialog, parent);
        if (voerUit(dialog, parent) != QDialog::Accepted)
            return {};
        return dialog.textValue();
    }

    int vraagMetSchilderij(QWidget* parent, const QString& prompt, const QString& title,
                           const QString& schilderij) override
    {
        MessageBox box(parent);
        box.setTextFormat(Qt::PlainText);
        box.setWindowTitle(title);
        box.setText(prompt);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        growFont(box, parent);
        keepLines(box, parent);
        // The painting small, whole, decoded at the size it is shown at.
        QImageReader lezer(schilderij);
        const QSize bron = lezer.size();
        if (bron.isValid()) {
            const qreal ratio = box.devicePixelRatioF();
            const int zijde = static_cast<int>(QFontMetrics(box.font()).height() * 8 * ratio);
            lezer.setScaledSize(bron.scaled(zijde, zijde, Qt::KeepAspectRatio));
            QImage plaatje = lezer.read();
            if (!plaatje.isNull()) {
                plaatje.setDevicePixelRatio(ratio);
                box.setIconPixmap(QPixmap::fromImage(plaatje));
                if (auto* icoon = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label")))
                    icoon->setAccessibleName(QStringLiteral("het schilderij"));
            }
        }
        growRoom(box, parent);
        return voerUit(box, parent) == QMessageBox::Yes ? vbYes : vbNo;
    }

    QString naamBox(QWidget* parent, const QString& prompt, const QString& title, const QStringList& namen) override
    {
        if (namen.isEmpty())
            return inputBox(parent, prompt, title);
        QDialog dialog(parent);
        QVBoxLayout* layout = vraagMet(dialog, parent, prompt, title);
        auto* invoer = new QLineEdit(&dialog);
        invoer->setAccessibleName(title);
        layout->addWidget(invoer);
        // A child who cannot spell her name yet finds it among the children who played here.
        constexpr int kPerRij = 3;
        auto* knoppen = new QGridLayout;
        const QFontMetrics maat(dialog.font());
        std::vector<NaamKnop*> naamKnoppen;
        for (int i = 0; i < namen.size(); ++i) {
            auto* knop = new NaamKnop(namen[i], &dialog);
            naamKnoppen.push_back(knop);
            knop->setMinimumHeight(maat.height() * 5 / 2);
            QFont groot = knop->font();
            groot.setPointSizeF(groot.pointSizeF() * 1.3);
            groot.setBold(true);
            knop->setFont(groot);
            QObject::connect(knop, &QPushButton::clicked, &dialog, [&dialog, invoer, naam = namen[i]] {
                invoer->setText(naam);
                dialog.accept();
            });
            knoppen->addWidget(knop, i / kPerRij, i % kPerRij);
        }
        // A button holds a name of some 24 letters, and three columns never make the box
        // wider than the screen, with room to spare for the margins.
        const QScreen* scherm = parent ? parent->screen() : QGuiApplication::primaryScreen();
        const int schermBreed = scherm ? scherm->availableGeometry().width() : 1024;
        constexpr int kLetters = 24;
        for (NaamKnop* knop : naamKnoppen)
            knop->setHoogstensBreed(
                std::min(schermBreed * 8 / 10 / kPerRij, knop->fontMetrics().averageCharWidth() * kLetters));
        dialog.setMaximumWidth(schermBreed);
        // Columns alike, as wide as the longest name needs.
        int breedste = 0;
        for (int i = 0; i < knoppen->count(); ++i)
            breedste = std::max(breedste, knoppen->itemAt(i)->widget()->sizeHint().width());
        for (int kolom = 0; kolom < kPerRij; ++kolom) {
            knoppen->setColumnStretch(kolom, 1);
            knoppen->setColumnMinimumWidth(kolom, breedste);
        }
        layout->addLayout(knoppen);
        invoer->setFocus();
        if (!okOfAnnuleren(dialog, parent, *layout))
            return {};
        return invoer->text();
    }

    QString kiesUitLijst(QWidget* parent, const QString& prompt, const QString& title,
                         const QStringList& keuzes) override
    {
        // Our own list: an input dialog keeps a hidden combo box of its own that a screen
        // reader lists at the screen's corner, and leaves its list without a name.
        QDialog dialog(parent);
        QVBoxLayout* layout = vraagMet(dialog, parent, prompt, title);
        auto* lijst = new QListWidget(&dialog);
        lijst->setAccessibleName(prompt);
        lijst->addItems(keuzes);
        lijst->setCurrentRow(0);
        QObject::connect(lijst, &QListWidget::itemActivated, &dialog, &QDialog::accept);
        layout->addWidget(lijst);
        lijst->setFocus();
        if (!okOfAnnuleren(dialog, parent, *layout) || !lijst->currentItem())
            return {};
        return lijst->currentItem()->text();
    }

    void notice(QWidget* parent, const QString& text, const QString& title) override
    {
        auto* box = new MessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        growFont(*box, parent);
        keepLines(*box, parent);
        growRoom(*box, parent);
        if (inHoofdvenster()) {
            box->adjustSize();
            Paneel::houd(box);
        } else {
            centre(*box, parent);
        }
        box->show();
    }
};

QtDialogs& realDialogs()
{
    static QtDialogs real;
    return real;
}

Dialogs* current = nullptr;

}  // namespace

Dialogs& dialogs() { return current ? *current : realDialogs(); }

void setDialogs(Dialogs* replacement) { current = replacement; }

}  // namespace vf
