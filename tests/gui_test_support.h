#pragma once
// For window tests: an application context in a temporary program tree (with
// the shipped language files), and answering the message box a window opens.
#include "app/ui/app_context.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

// RootFolder is the temporary folder, AppFolder its subfolder V200.
struct GuiTestContext {
    explicit GuiTestContext(int language = 1)
    {
        const QString app = dir.path() + QStringLiteral("/V200");
        QDir().mkpath(app + QStringLiteral("/language"));
        QDir().mkpath(dir.path() + QStringLiteral("/language"));
        for (const char *file : {"english.ini", "chinese.ini"})
            QFile::copy(QStringLiteral(M52T_SOURCE_DIR "/resources/language/") + QLatin1String(file),
                        app + QStringLiteral("/language/") + QLatin1String(file));
        ctx.settings.appFolder = app;
        ctx.settings.rootFolder = dir.path();
        ctx.settings.currentLanguage = ctx.settings.shownLanguage = language;
        ctx.settings.languageFile = language == 2 ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
        ctx.reloadTexts();
    }
    QString mySetup() const { return ctx.settings.mySetupPath(); }

    QTemporaryDir dir;
    m52t::gui::AppContext ctx;
};

// What a message box showed before the test answered it.
struct SeenMessageBox {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool stop = false;   // set by the test when no box is expected any more
};

// Answers the next message box with `answer` as soon as it is open, and
// records what it showed. A test that expects no box sets `stop` at its end.
inline std::shared_ptr<SeenMessageBox> answerNextMessageBox(QMessageBox::StandardButton answer)
{
    auto seen = std::make_shared<SeenMessageBox>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [seen, answer, poll] {
        if (seen->stop) {
            *poll = nullptr;
            return;
        }
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(10, *poll);
            return;
        }
        seen->shown = true;
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->buttons = box->standardButtons();
        box->button(answer)->click();
        *poll = nullptr;   // ends the self-reference (the timer runs a copy)
    };
    QTimer::singleShot(0, *poll);
    return seen;
}
