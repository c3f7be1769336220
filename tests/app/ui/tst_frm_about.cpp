// The about window: its captions and its one button.
#include "app/ui/frm_about.h"
#include "support/gui_test_context.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

class TestFrmAbout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captions_data();
    void captions();
    void okCloses();
};

void TestFrmAbout::captions_data()
{
    // The row names tie 1 to English and 2 to Chinese, and each row builds its context for that
    // language.
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 1;
    QTest::newRow("Chinese") << 2;
}

void TestFrmAbout::captions()
{
    QFETCH(int, language);
    GuiTestContext t(language);
    // Set before the dialog is built, so its version label can show it; that label must start with
    // text 24002 and contain this version.
    QCoreApplication::setApplicationVersion(QStringLiteral("2.00"));
    frmAbout d(t.ctx);
    const LanguageTexts &x = t.ctx.texts;
    QCOMPARE(d.objectName(), QStringLiteral("frmAbout"));
    QCOMPARE(d.windowTitle(), x.text(24000));
    // Each label is found by object name and must show its language text, which must not be empty,
    // so two empty strings cannot pass the comparison.
    const struct {
        const char *name;
        int text;
    } labels[] = {{"lblTitle", 24001}, {"lblDescription", 24003}, {"lblDisclaimer", 24004}};
    for (const auto &l : labels) {
        auto *label = d.findChild<QLabel *>(QLatin1String(l.name));
        QVERIFY2(label, l.name);
        QVERIFY(!x.text(l.text).isEmpty());
        QCOMPARE(label->text(), x.text(l.text));
    }
    const QString version = d.findChild<QLabel *>(QStringLiteral("lblVersion"))->text();
    QVERIFY(version.startsWith(x.text(24002)));
    QVERIFY(version.contains(QStringLiteral("2.00")));
    auto *ok = d.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->text(), x.text(24005));
    QCOMPARE(ok->accessibleName(), x.text(24005));
    QCOMPARE(d.accessibleName(), x.text(24000));
}

void TestFrmAbout::okCloses()
{
    GuiTestContext t;
    frmAbout d(t.ctx);
    d.show();
    // Clicking OK must hide the dialog and leave it accepted.
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestFrmAbout)
#include "tst_frm_about.moc"
