#include "support/gui_test_context.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>

using namespace m52t;

GuiTestContext::GuiTestContext(int language, const QString &band)
{
    // Builds the V200 program folder inside the temporary directory, copies the language files
    // into it and points the settings at it so the texts load from there. Construction adds the
    // ViewCounter as an editor listener and destruction removes it, and putChannel writes records
    // straight into the document table.
    const QString app = dir.path() + QStringLiteral("/V200");
    QDir().mkpath(app + QStringLiteral("/language"));
    QDir().mkpath(dir.path() + QStringLiteral("/language"));
    for (const char *file : {"english.ini", "chinese.ini"})
        QFile::copy(QStringLiteral(M52T_SOURCE_DIR "/resources/language/") + QLatin1String(file),
                    app + QStringLiteral("/language/") + QLatin1String(file));
    ctx.settings.appFolder = app;
    ctx.settings.rootFolder = dir.path();
    ctx.settings.currentLanguage = ctx.settings.shownLanguage = language;
    // Language 2 loads chinese.ini; any other value loads english.ini.
    ctx.settings.languageFile =
        language == 2 ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
    ctx.reloadTexts();
    ctx.ws.band.setBandText(band);
    ctx.prompt.setScripted(true);
    ctx.editor.addListener(&views);
}

GuiTestContext::~GuiTestContext()
{
    ctx.editor.removeListener(&views);
}

ChannelRecord &putChannel(gui::AppContext &ctx, int channelNo, const QString &rxFre, int shiftDir,
                          const QString &shiftFre)
{
    ChannelRecord r;
    r.channelNo = qint16(channelNo);
    r.rxFre = rxFre;
    r.shiftDir = quint8(shiftDir);
    r.shiftFre = shiftFre;
    r.txPower = 2;
    ctx.ws.doc.channels.append(r);
    // Returns the last element of the table, which is the record just appended.
    return ctx.ws.doc.channels.at(ctx.ws.doc.channels.count() - 1);
}

void clickButton(QAbstractButton *button)
{
    // Check boxes and radio buttons are clicked 6 pixels from the left edge at mid-height, on the
    // box itself rather than the middle of a wide cell.
    if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button))
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}
