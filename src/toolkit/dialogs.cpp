#include "dialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImageReader>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>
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
            box.setDefaultButton(QMessageBox::Yes);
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
        dialog.setWindowTitle(title);
        growFont(dialog, parent);
        auto* layout = new QVBoxLayout(&dialog);
        auto* vraag = new QLabel(prompt, &dialog);
        vraag->setTextFormat(Qt::PlainText);
        layout->addWidget(vraag);
        auto* invoer = new QLineEdit(&dialog);
        invoer->setAccessibleName(title);
        layout->addWidget(invoer);
        // A child who cannot spell her name yet finds it among the children who played here.
        constexpr int kPerRij = 3;
        auto* knoppen = new QGridLayout;
        const QFontMetrics maat(dialog.font());
        for (int i = 0; i < namen.size(); ++i) {
            // Shown as typed: an ampersand is no shortcut here.
            auto* knop = new QPushButton(QString(namen[i]).replace(QLatin1Char('&'), QStringLiteral("&&")), &dialog);
            knop->setAccessibleName(namen[i]);
            knop->setAutoDefault(false);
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
        // Columns alike, as wide as the longest name needs.
        int breedste = 0;
        for (int i = 0; i < knoppen->count(); ++i)
            breedste = std::max(breedste, knoppen->itemAt(i)->widget()->sizeHint().width());
        for (int kolom = 0; kolom < kPerRij; ++kolom) {
            knoppen->setColumnStretch(kolom, 1);
            knoppen->setColumnMinimumWidth(kolom, breedste);
        }
        layout->addLayout(knoppen);
        auto* ja = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(ja, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(ja, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(ja);
        invoer->setFocus();
        growRoom(dialog, parent);
        if (voerUit(dialog, parent) != QDialog::Accepted)
            return {};
        return invoer->text();
    }

    QString kiesUitLijst(QWidget* parent, const QString& prompt, const QString& title,
                         const QStringList& keuzes) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setComboBoxItems(keuzes);
        dialog.setComboBoxEditable(false);
        dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
        prepare(dialog, parent);
        if (voerUit(dialog, parent) != QDialog::Accepted)
            return {};
        return dialog.textValue();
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
