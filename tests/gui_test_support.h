#pragma once
// For window tests: an application context in a temporary program tree (with
// the shipped language files), and answering the modal dialogs a window opens.
#include "app/ui/app_context.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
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

// Answers the program's modal dialogs in the order they come: every message
// box that opens is recorded and answered with the next scripted button (or
// a custom action for other dialogs).
class DialogAnswerer : public QObject {
public:
    using Action = std::function<void(QWidget *dialog)>;

    // okWhenUnscripted: a message box without a scripted answer is answered
    // OK (and recorded) instead of counted as unexpected.
    explicit DialogAnswerer(bool okWhenUnscripted = false) : m_okWhenUnscripted(okWhenUnscripted)
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::poll);
        m_timer.start();
    }

    // The next message box is answered with this button.
    void answer(QMessageBox::StandardButton button)
    {
        m_script.append([button](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w))
                if (QAbstractButton *b = box->button(button))
                    b->click();
        });
    }
    // The next modal dialog of any kind is handled by the action.
    void handle(Action action) { m_script.append(std::move(action)); }

    QStringList texts;          // texts of the message boxes seen
    int unexpected = 0;         // dialogs without a scripted answer (closed)

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_last || !modal->isVisible())
            return;
        // The progress window of a session is no question.
        if (modal->objectName() == QLatin1String("FrmProgress"))
            return;
        m_last = modal;
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            texts << box->text();
        if (m_script.isEmpty()) {
            if (auto *box = qobject_cast<QMessageBox *>(modal); box && m_okWhenUnscripted) {
                box->done(QMessageBox::Ok);
                return;
            }
            ++unexpected;
            if (auto *d = qobject_cast<QDialog *>(modal))
                d->reject();
            return;
        }
        Action a = m_script.takeFirst();
        QPointer<QWidget> target = modal;
        QTimer::singleShot(0, this, [a, target] {
            if (target)
                a(target);
        });
    }

    bool m_okWhenUnscripted;
    QTimer m_timer;
    QList<Action> m_script;
    QPointer<QWidget> m_last;
};
