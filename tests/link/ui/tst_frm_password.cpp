// The password dialog: four masked characters, two modes.
#include "link/ui/frm_password.h"
#include "support/gui_test_context.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;
using Mode = FrmPassWord::Mode;

class TestFrmPassWord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captions();
    void typing_data();
    void typing();
    void programmingPasswordOk_data();
    void programmingPasswordOk();
    void cancelKeepsPassword();
    void accessCode();

private:
    // The single password field of the dialog.
    static QLineEdit *text1(QDialog &d)
    {
        return d.findChild<QLineEdit *>(QStringLiteral("Text1"));
    }
    static void click(QDialog &d, const char *name)
    {
        QTest::mouseClick(d.findChild<QPushButton *>(QLatin1String(name)), Qt::LeftButton);
    }
};

// The field is masked, takes at most four characters and carries the label's text as its
// accessible name.
void TestFrmPassWord::captions()
{
    GuiTestContext t;
    FrmPassWord d(t.ctx, Mode::ProgrammingPassword);
    const LanguageTexts &x = t.ctx.texts;
    QCOMPARE(d.objectName(), QStringLiteral("FrmPassWord"));
    QCOMPARE(d.windowTitle(), x.text(23100));
    auto *label = d.findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label->text(), x.text(23101));
    QCOMPARE(label->buddy(), text1(d));
    QCOMPARE(text1(d)->echoMode(), QLineEdit::Password);
    QCOMPARE(text1(d)->maxLength(), 4);
    QCOMPARE(text1(d)->accessibleName(), x.text(23101));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CommandOK"))->text(), x.text(9017));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CommandCancel"))->text(), x.text(9018));
}

// maxLength cuts input at four characters, and characters outside ASCII are refused: both the
// accented letter and the CJK character are dropped.
void TestFrmPassWord::typing_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::newRow("four") << "1234"
                          << "1234";
    QTest::newRow("cut at four") << "123456"
                                 << "1234";
    QTest::newRow("letters") << "aB9#"
                             << "aB9#";
    QTest::newRow("non-ASCII dropped") << QString::fromUtf8("1\u00e9\u4e2d2") << "12";
}

// Access-code mode starts with an empty field, so the typed keys are all that is shown.
void TestFrmPassWord::typing()
{
    QFETCH(QString, keys);
    QFETCH(QString, shown);
    GuiTestContext t;
    FrmPassWord d(t.ctx, Mode::AccessCode);
    d.show();
    // Key by key with the key's text, so non-Latin-1 characters can be typed.
    for (QChar c : keys)
        QTest::sendKeyEvent(QTest::Click, text1(d), Qt::Key_unknown, QString(c), Qt::NoModifier);
    QCOMPARE(text1(d)->text(), shown);
}

// current is the password the dialog starts with and keys are typed after it, with \b standing for
// Backspace; stored is what password() returns after OK.
void TestFrmPassWord::programmingPasswordOk_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("stored");
    QTest::newRow("new") << ""
                         << "4321"
                         << "4321";
    QTest::newRow("trailing blanks dropped") << ""
                                             << "12  "
                                             << "12";
    QTest::newRow("kept as pre-filled") << "ab"
                                        << ""
                                        << "ab";
    // A pre-filled password is cut at its first NUL, so "ab", NUL, "c" keeps only "ab".
    QTest::newRow("pre-filled cut at NUL")
        << QStringLiteral("ab") + QChar(0) + QStringLiteral("c") << ""
        << "ab";
    // Two Backspaces erase the pre-filled "ab" and OK stores an empty password.
    QTest::newRow("cleared") << "ab"
                             << "\b\b"
                             << "";
}

void TestFrmPassWord::programmingPasswordOk()
{
    QFETCH(QString, current);
    QFETCH(QString, keys);
    QFETCH(QString, stored);
    GuiTestContext t;
    FrmPassWord d(t.ctx, Mode::ProgrammingPassword, current);
    d.show();
    // The cursor is placed after the pre-filled text so Backspaces remove it and typed keys are
    // appended.
    text1(d)->end(false);
    for (QChar c : keys) {
        if (c == QLatin1Char('\b'))
            QTest::keyClick(text1(d), Qt::Key_Backspace);
        else
            QTest::keyClicks(text1(d), QString(c));
    }
    click(d, "CommandOK");
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.password(), stored);
    // In programming-password mode nothing is recorded as an access code.
    QVERIFY(d.accessCodeEntry().isEmpty());
}

// Cancel leaves password() at the value the dialog was given, whatever was typed.
void TestFrmPassWord::cancelKeepsPassword()
{
    GuiTestContext t;
    FrmPassWord d(t.ctx, Mode::ProgrammingPassword, QStringLiteral("77"));
    d.show();
    QCOMPARE(text1(d)->text(), QStringLiteral("77"));
    text1(d)->clear();
    QTest::keyClicks(text1(d), QStringLiteral("9999"));
    click(d, "CommandCancel");
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(d.password(), QStringLiteral("77"));
}

void TestFrmPassWord::accessCode()
{
    GuiTestContext t;
    FrmPassWord d(t.ctx, Mode::AccessCode, QStringLiteral("77"));
    d.show();
    // The field stays empty in this mode even though a programming password was passed in.
    QVERIFY(text1(d)->text().isEmpty()); // never shows the programming password
    QTest::keyClicks(text1(d), QStringLiteral("618"));
    QTest::keyClick(text1(d), Qt::Key_Return); // Enter is OK
    QVERIFY(!d.isVisible());
    // The typed code is kept apart from password(), which keeps the value it was given.
    QCOMPARE(d.accessCodeEntry(), QStringLiteral("618"));
    QCOMPARE(d.password(), QStringLiteral("77"));

    // A cancelled access-code dialog gives an empty entry even after typing.
    FrmPassWord cancelled(t.ctx, Mode::AccessCode);
    cancelled.show();
    QTest::keyClicks(text1(cancelled), QStringLiteral("618"));
    click(cancelled, "CommandCancel");
    QVERIFY(cancelled.accessCodeEntry().isEmpty());
}

QTEST_MAIN(TestFrmPassWord)
#include "tst_frm_password.moc"
