#pragma once
// An application context for window tests: English texts from the source
// tree, settings files in a temporary AppFolder, and a listener that counts
// what the channel views would hear.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "app/ui/app_context.h"
#include "channels/channel_editor.h"

struct ViewCounter : m52t::ChannelEditListener {
    void allChannelsChanged() override { ++all; }
    void channelRefsChanged() override { ++refs; }
    int all = 0;
    int refs = 0;
};

struct GuiContext {
    GuiContext()
    {
        ctx.settings.appFolder = dir.path();
        ctx.texts.load(QStringLiteral(M52T_SOURCE_DIR "/resources/language/english.ini"));
        ctx.settings.batchFlags.fill(1);
        ctx.editor.addListener(&views);
    }
    ~GuiContext() { ctx.editor.removeListener(&views); }

    QTemporaryDir dir;
    m52t::gui::AppContext ctx;
    ViewCounter views;
};

// Runs fn on the next modal window once it is open (giving up after a while).
template <typename Fn>
void onModal(Fn fn, int tries = 200)
{
    QTimer::singleShot(10, [fn, tries] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (modal) {
            fn(modal.data());
            if (modal && modal->isVisible())
                modal->close();   // a failed check must not leave the test waiting
        } else if (tries > 0) {
            onModal(fn, tries - 1);   // not open yet
        }
    });
}

// Clicks a button where a user would: on the box of a check box or radio
// button (a wide cell is not all clickable), in the middle of anything else.
inline void clickButton(QAbstractButton *b)
{
    if (qobject_cast<QCheckBox *>(b) || qobject_cast<QRadioButton *>(b))
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    else
        QTest::mouseClick(b, Qt::LeftButton);
}
