#include "dialogs.h"

#include <QInputDialog>
#include <QMessageBox>

namespace vf {

namespace {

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
        return box.exec() == QMessageBox::Yes ? vbYes : vbNo;
    }

    QString inputBox(QWidget* parent, const QString& prompt, const QString& title) override
    {
        QInputDialog dialog(parent);
        dialog.setWindowTitle(title);
        dialog.setLabelText(prompt);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(QString());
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
