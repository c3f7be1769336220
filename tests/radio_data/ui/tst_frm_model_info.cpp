// The model dialog on real widgets: lists, the band following the model, the
// new-document question and what a confirmed change sets.
#include "document/new_document.h"
#include "radio_data/identity.h"
#include "radio_data/ui/frm_model_info.h"
#include "support/gui_test_context.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace m52t;
using namespace m52t::gui;

// Each slot builds its own GuiTestContext and its own FrmModelInfo over it, so a model or band a
// slot changes in the workspace never reaches the next slot.
class TestFrmModelInfo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void captionsAndLists();
    void bandFollowsModel_data();
    void bandFollowsModel();
    void changeAsksAndStartsNewDocument();
    void changeCancelledKeepsDocument();
    void okWithoutChangeAsksNothing();
    void cancelKeepsEverything();
    void lockDisablesInputs();
    void foreignModelCodeBecomesKq517();
    void unknownBandShowsFirstEntry();

private:
    // Looks a combo box up by object name and returns null when no child has that name; the slots
    // use the result directly, so the dialog's object names must stay exactly as written here.
    static QComboBox *combo(QDialog &d, const char *name)
    {
        return d.findChild<QComboBox *>(QLatin1String(name));
    }
    // Clicks OK with a real mouse event so the dialog's own click handling runs, including any
    // question it asks through the context's prompt.
    static void clickOk(QDialog &d)
    {
        QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("CommandOK")), Qt::LeftButton);
    }
};

// Captions are compared with the loaded language texts by number, not with literal words, so the
// test holds for whichever language file the context loads.
void TestFrmModelInfo::captionsAndLists()
{
    GuiTestContext t;
    FrmModelInfo d(t.ctx);
    const LanguageTexts &x = t.ctx.texts;
    QCOMPARE(d.objectName(), QStringLiteral("FrmModelInfo"));
    QCOMPARE(d.windowTitle(), x.text(13000));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label1(0)"))->text(), x.text(13001));
    QCOMPARE(d.findChild<QLabel *>(QStringLiteral("Label1(1)"))->text(), x.text(13002));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CommandOK"))->text(), x.text(9017));
    QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("CommandCancel"))->text(), x.text(9018));

    QComboBox *models = combo(d, "Combo1");
    QComboBox *bands = combo(d, "Combo2");
    // Collecting every entry in order makes the comparison pin the order of the model list as well
    // as its members.
    QStringList shown;
    for (int i = 0; i < models->count(); ++i)
        shown << models->itemText(i);
    QCOMPARE(shown, QStringList({"KQ-M52T", "KQ-M56T", "KQ-M21T", "KQ-M46T", "KQ-M41T"}));
    // The band list holds 18 entries; the last three are checked by index, so inserting a band
    // before them shifts these indices.
    QCOMPARE(bands->count(), 18);
    QCOMPARE(bands->itemText(15), QStringLiteral("350 - 400 MHz"));
    QCOMPARE(bands->itemText(16), QStringLiteral("450 - 520 MHz"));
    QCOMPARE(bands->itemText(17), QStringLiteral("300 - 350 MHz"));
    // The band box stays disabled: the band is set by the chosen model, as bandFollowsModel shows,
    // and never by the user directly.
    QVERIFY(!bands->isEnabled());
    // A default context opens on the first model with its band selected.
    QCOMPARE(models->currentText(), QStringLiteral("KQ-M52T"));
    QCOMPARE(bands->currentText(), QStringLiteral("400 - 480 MHz"));

    // Every combo box and push button must have an accessible name; the object name in the failure
    // message tells which control lacks one.
    for (QWidget *w : d.findChildren<QWidget *>())
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w))
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    QCOMPARE(d.accessibleName(), x.text(13000));
}

// One row per entry of modelTable(), named after the model and holding the band text the table
// gives it, so a model added to the table gets a row here without any change to the test.
void TestFrmModelInfo::bandFollowsModel_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("band");
    for (const ModelEntry &m : modelTable())
        QTest::newRow(m.name) << QString::fromLatin1(m.name) << QString::fromLatin1(m.band);
}

void TestFrmModelInfo::bandFollowsModel()
{
    QFETCH(QString, model);
    QFETCH(QString, band);
    GuiTestContext t;
    // The band is set before the dialog is built because the dialog picks its starting model from
    // the workspace's band when it is constructed.
    t.ctx.ws.band.setBandText(QStringLiteral("446 - 447 MHz")); // start on another model
    FrmModelInfo d(t.ctx);
    // This band text makes the dialog open on the second model of the list, so every row, the
    // first model's included, is a real change of selection.
    QCOMPARE(combo(d, "Combo1")->currentText(), QStringLiteral("KQ-M56T"));
    // Changing the model must move the band box to that model's band, seen both in the widget and
    // through shownBand().
    combo(d, "Combo1")->setCurrentText(model);
    QCOMPARE(combo(d, "Combo2")->currentText(), band);
    QCOMPARE(d.shownBand(), band);
}

// A confirmed change of model writes the new model and band into the workspace and flags that a
// new document is needed.
void TestFrmModelInfo::changeAsksAndStartsNewDocument()
{
    GuiTestContext t;
    FrmModelInfo d(t.ctx);
    d.show();
    combo(d, "Combo1")->setCurrentText(QStringLiteral("KQ-M21T"));
    // The answer is queued before the click because the scripted prompt hands out queued answers
    // in order as questions come up; Ok here confirms the change.
    t.ctx.prompt.queueAnswer(QMessageBox::Ok);
    clickOk(d);

    // shown() records each question asked; the first one must be the warning with the OK and
    // Cancel buttons and the texts given by number.
    QVERIFY(!t.ctx.prompt.shown().isEmpty());
    const GuiPrompt::Shown &seen = t.ctx.prompt.shown().first();
    QCOMPARE(seen.text, t.ctx.texts.text(9016));
    QCOMPARE(seen.title, t.ctx.texts.text(9019));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);

    // Once confirmed, the dialog closes accepted and sets the band state and, with the same band
    // code, both the document identity and radioInfo.
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.newDocumentNeeded());
    const BandState &band = t.ctx.ws.band;
    QCOMPARE(band.modelCode, QStringLiteral("KQ517"));
    QCOMPARE(band.bandText, QStringLiteral("136 - 174 MHz"));
    // The numeric limits come from the band text: "136 - 174 MHz" gives bandLow 136 and bandHigh
    // 174.
    QCOMPARE(band.bandLow, 136);
    QCOMPARE(band.bandHigh, 174);
    QCOMPARE(t.ctx.ws.doc.identity.modelCode, QStringLiteral("KQ517"));
    QCOMPARE(t.ctx.ws.doc.identity.bandCode, qint16(8));
    QCOMPARE(t.ctx.ws.radioInfo.bandCode, qint16(8));

    // What the main window then builds: no template, so channel 1 sits in
    // the middle of the new band.
    newDocument(t.ctx.ws, t.ctx.settings, false, t.ctx.prompt);
    const ChannelRecord *first = t.ctx.ws.doc.channels.byNumber(1);
    QVERIFY(first);
    // The middle of the band is (136 + 174) / 2 = 155 MHz, stored as the eight-digit string
    // 15500000.
    QCOMPARE(first->rxFre, QStringLiteral("15500000"));
}

// A cancelled question still closes the dialog but leaves band and identity as they started.
void TestFrmModelInfo::changeCancelledKeepsDocument()
{
    GuiTestContext t;
    t.ctx.ws.doc.identity.modelCode = QStringLiteral("KQ517");
    FrmModelInfo d(t.ctx);
    d.show();
    combo(d, "Combo1")->setCurrentText(QStringLiteral("KQ-M41T"));
    t.ctx.prompt.queueAnswer(QMessageBox::Cancel);
    clickOk(d);
    QVERIFY(!t.ctx.prompt.shown().isEmpty());
    QVERIFY(!d.isVisible()); // closes whatever the answer
    QVERIFY(!d.newDocumentNeeded());
    // Band text, low limit and identity band code keep their starting values after the Cancel
    // answer.
    QCOMPARE(t.ctx.ws.band.bandText, QStringLiteral("400 - 480 MHz"));
    QCOMPARE(t.ctx.ws.band.bandLow, 400);
    QCOMPARE(t.ctx.ws.doc.identity.bandCode, qint16(0));
}

// The dialog compares the final selection with the one it opened on, not whether the selection
// ever moved.
void TestFrmModelInfo::okWithoutChangeAsksNothing()
{
    GuiTestContext t;
    FrmModelInfo d(t.ctx);
    d.show();
    // Choosing another model and back is no change.
    combo(d, "Combo1")->setCurrentText(QStringLiteral("KQ-M46T"));
    combo(d, "Combo1")->setCurrentText(QStringLiteral("KQ-M52T"));
    // An answer is still queued so that a question, if one came, would not block; shown() staying
    // empty is what proves none was asked.
    t.ctx.prompt.queueAnswer(QMessageBox::Ok);
    clickOk(d);
    QVERIFY(t.ctx.prompt.shown().isEmpty());
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.newDocumentNeeded());
    QCOMPARE(t.ctx.ws.band.bandText, QStringLiteral("400 - 480 MHz"));
}

// Cancel rejects at once, even after the model was changed, and asks no question.
void TestFrmModelInfo::cancelKeepsEverything()
{
    GuiTestContext t;
    FrmModelInfo d(t.ctx);
    d.show();
    combo(d, "Combo1")->setCurrentText(QStringLiteral("KQ-M21T"));
    QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("CommandCancel")), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.newDocumentNeeded());
    QCOMPARE(t.ctx.ws.band.bandText, QStringLiteral("400 - 480 MHz"));
}

// With settings.lock at 1 both lists are disabled while OK stays enabled, so the dialog can still
// be closed.
void TestFrmModelInfo::lockDisablesInputs()
{
    GuiTestContext t;
    t.ctx.settings.lock = 1;
    FrmModelInfo d(t.ctx);
    QVERIFY(!combo(d, "Combo1")->isEnabled());
    QVERIFY(!combo(d, "Combo2")->isEnabled());
    QVERIFY(d.findChild<QPushButton *>(QStringLiteral("CommandOK"))->isEnabled());
}

// A model code that matches no model makes the dialog show the first model; confirming then counts
// as a change, asks the question and writes the first model's code into the band state.
void TestFrmModelInfo::foreignModelCodeBecomesKq517()
{
    GuiTestContext t;
    t.ctx.ws.band.modelCode = QStringLiteral("AB12");
    FrmModelInfo d(t.ctx);
    d.show();
    QCOMPARE(d.shownModel(), QStringLiteral("KQ-M52T"));
    t.ctx.prompt.queueAnswer(QMessageBox::Ok);
    clickOk(d);
    QVERIFY(!t.ctx.prompt.shown().isEmpty());
    QCOMPARE(t.ctx.ws.band.modelCode, QStringLiteral("KQ517"));
    QVERIFY(d.newDocumentNeeded());
}

// setBandCode with a code that has no text leaves bandText empty, and the dialog then falls back
// to the first entry of the band list.
void TestFrmModelInfo::unknownBandShowsFirstEntry()
{
    GuiTestContext t;
    t.ctx.ws.band.setBandCode(15); // a code without a text
    QVERIFY(t.ctx.ws.band.bandText.isEmpty());
    FrmModelInfo d(t.ctx);
    QCOMPARE(d.shownBand(), QStringLiteral("400 - 480 MHz"));
}

QTEST_MAIN(TestFrmModelInfo)
#include "tst_frm_model_info.moc"
