#pragma once
// The maker information: the maker's logo, the e-mail and web links, and the usage
// agreement; its one button returns to the menu.

#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>

#include "flow/navigatie.h"
#include "toolkit/form.h"
#include "toolkit/image.h"


// A label that reports a click, for the two links. Tab reaches it, with a ring, and Enter
// or Space follows it.
class LinkLabel : public vf::Label {
    Q_OBJECT
public:
    LinkLabel(const QString& caption, QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

class frmGebruik : public vf::Form {
    Q_OBJECT
public:
    explicit frmGebruik(vf::flow::Omgeving omgeving);

    static const QString kCaption;
    static const QString kSluitCaption;

    // The mail link: the maker's address with the fixed subject, percent-encoded so that
    // nothing in either can add to or change the link.
    static QUrl mailLink();
    static QUrl webAdres();
    // The agreement text as shipped with the program.
    static QString overeenkomst();

    vf::Image* imgTulpwerk = nullptr;
    vf::Label* lblEmail = nullptr;
    LinkLabel* lblMail = nullptr;
    vf::Label* lblWebsite = nullptr;
    LinkLabel* lblURL = nullptr;
    vf::Label* lblGebruik = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QPushButton* cmdSluit = nullptr;
    // Ours: a parent forgets a child the program remembers. Only there when it remembers.
    QPushButton* cmdVergeten = nullptr;

protected:
    void Load() override;
    void relaid() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();
    void cmdVergeten_Click();

    vf::flow::Omgeving omgeving_;
};
