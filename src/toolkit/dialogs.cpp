#include "dialogs.h"

#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

#include "toolkit/form.h"

namespace vf {

namespace {

// Dialogs grow with the screens, so the name box is as easy to read on a 4K monitor as the
// rest of the program, and stand in the middle of the screen, a little above centre.
void prepare(QDialog& dialog, QWidget* parent)
{
    const double scale = screenPixelsPerTwip(parent) * kTwipsPerReferencePixel;
    if (scale > 1.0) {
        QFont font = dialog.font();
        font.setPointSizeF(font.pointSizeF() * scale);
        dialog.setFont(font);
    }
    dialog.adjustSize();
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    dialog.move(area.left() + (area.width() - dialog.width()) / 2, area.top() + (area.height() - dialog.height()) / 3);
}

class QtDialogs final : public Dialogs {
public:
    int msgBox(QWidget* parent, const QString& prompt, int buttons, const QString& title) override
    {
        QMessageBox box(parent);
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
        prepare(box, parent);
        return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }

    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(QString());
        prepare(dialog, parent);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.textValue();
    }

    void notice(QWidget* parent, const QString& text, const QString& title) override
    {
        auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
        box->setTextFormat(Qt::PlainText);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        prepare(*box, parent);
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
