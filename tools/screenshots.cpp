// Renders the program's windows to PNG files, in English and Chinese, with a
// sample configuration loaded. Run under a real X display or Xvfb
// (scripts/screenshots.sh) so the pictures show the native look.
#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "document/data_file.h"
#include "document/image_codec.h"
#include "document/ui/frm_hex.h"
#include "link/demo_radio.h"
#include "link/ui/frm_test_data.h"
#include "print/ui/frm_print_list.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

using namespace m52t;
using namespace m52t::gui;

namespace {

// Spins a local event loop for ms milliseconds, so the window system can map, lay out and paint
// before a picture. The program's own timers and queued events also run meanwhile.
void settle(int ms = 300)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

bool save(QWidget *w, const QString &path)
{
    // Takes the window's area from the screen, frame and native look included. It falls back to
    // the widget's own rendering when there is no screen, or the grab is null or under 10 pixels
    // wide.
    QPixmap shot = w->screen() ? w->screen()->grabWindow(w->winId()) : QPixmap();
    if (shot.isNull() || shot.size().width() < 10)
        shot = w->grab();
    const bool ok = shot.save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Together with the organisation and application names below, this puts settings written
    // during the run in test locations apart from the user's own.
    QStandardPaths::setTestModeEnabled(true); // leave the user's window placement alone
    QCoreApplication::setOrganizationName(QStringLiteral("m52t"));
    QCoreApplication::setApplicationName(QStringLiteral("m52t-screenshots"));
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(out);

    // A private copy of the program's folder, so no real settings change.
    QTemporaryDir dir;
    // Only the plain files of language, help/en and help/zh are copied into a temporary root/V200;
    // the copies vanish when dir goes out of scope at the end of main.
    const QString appFolder = dir.filePath(QStringLiteral("root/V200"));
    for (const QString &sub :
         {QStringLiteral("language"), QStringLiteral("help/en"), QStringLiteral("help/zh")}) {
        QDir().mkpath(appFolder + QLatin1Char('/') + sub);
        for (const QString &f : QDir(QStringLiteral(M52T_APP_DIR "/") + sub).entryList(QDir::Files))
            QFile::copy(QStringLiteral(M52T_APP_DIR "/") + sub + QLatin1Char('/') + f,
                        appFolder + QLatin1Char('/') + sub + QLatin1Char('/') + f);
    }

    bool ok = true;
    // Language 2 is the Chinese pass and takes chinese.ini; 1 takes english.ini and the "en"
    // suffix.
    for (int language : {1, 2}) {
        AppContext ctx;
        ctx.load(appFolder, false);
        // Both the current and the shown language are set before reloadTexts picks up the file.
        ctx.settings.currentLanguage = ctx.settings.shownLanguage = language;
        ctx.settings.languageFile =
            language == 2 ? QStringLiteral("chinese.ini") : QStringLiteral("english.ini");
        ctx.reloadTexts();
        FrmMain window(ctx);
        registerPages(window);
        window.startUp();
        // The sample configuration of the simulated radio, as after a read.
        ctx.ws.image.setBytes(0, DemoRadio::sampleMemory().left(RadioImage::kSize));
        decodeImage(ctx.ws, ctx.settings.settingFlags);
        window.closeAllDocumentWindows();
        window.captions();
        window.loadTree();
        window.openPage(QStringLiteral("frmCommChInfo"));
        // The status text's placeholder is filled with a pseudo-terminal path as the port name.
        window.setStatusMessage(ctx.texts.text(12015).arg(QStringLiteral("/dev/pts/3")));
        window.resize(1180, 760);
        window.show();
        settle();
        // The sub-window is maximised only after the first settle has shown it; the second settle
        // lets it repaint at full size.
        if (QMdiSubWindow *sub = window.mdiArea()->activeSubWindow())
            sub->showMaximized();
        settle();
        const QString suffix = language == 2 ? QStringLiteral("zh") : QStringLiteral("en");
        // save runs before "&& ok", so every picture is tried and ok only keeps earlier failures.
        ok = save(&window,
                  out + QStringLiteral("/main-window-") + suffix + QStringLiteral(".png")) &&
            ok;
        // Settings pages, each in its frame at its own size; every tab of a
        // page with tabs.
        for (const char *name : {"FrmOptFeatures", "FrmDTMF", "FrmKey"}) {
            window.openPage(QLatin1String(name));
            QMdiSubWindow *sub = window.mdiArea()->activeSubWindow();
            // A missing sub-window, or one holding another page, marks a failure and skips that
            // page's pictures.
            if (!sub || sub->widget()->objectName() != QLatin1String(name)) {
                ok = false;
                continue;
            }
            // Normal state and sizeHint give each page its own size rather than the maximised one
            // left by the main picture.
            sub->showNormal();
            sub->resize(sub->sizeHint());
            settle(100);
            auto *tabs = sub->widget()->findChild<QTabWidget *>();
            // A page without tabs gets one picture with no tab suffix; a page with tabs gets one
            // per tab, named -tab1, -tab2 and so on.
            for (int tab = 0; tab < (tabs ? tabs->count() : 1); ++tab) {
                if (tabs)
                    tabs->setCurrentIndex(tab);
                settle(50);
                const QString shot = QLatin1String(name) +
                    (tabs ? QStringLiteral("-tab%1").arg(tab + 1) : QString());
                // grab(): asking a child for its window id would make it native.
                const QString path = out + QLatin1Char('/') + shot + QLatin1Char('-') + suffix +
                    QStringLiteral(".png");
                const bool saved = sub->grab().save(path);
                std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
                ok = saved && ok;
            }
        }
        // Each settings page alone, at the size it opens with; scanning on
        // with both priority channels, so the scan page shows every box in use.
        ctx.features.setScanField(FeatureEditor::ScanField::ScanMode, 1);
        ctx.features.setScanField(FeatureEditor::ScanField::PriorityMode, 3);
        for (const char *name : {pages::kScan, pages::kAlert}) {
            window.openPage(QLatin1String(name));
            settle();
            QMdiSubWindow *sub = window.mdiArea()->activeSubWindow();
            if (!sub || sub->widget()->objectName() != QLatin1String(name)) {
                std::printf("FAILED %s did not open\n", name);
                ok = false;
                continue;
            }
            sub->showNormal();
            // adjustSize fits the frame to its content, unlike the sizeHint resize used for the
            // pages above.
            sub->adjustSize();
            settle();
            QPixmap shot = sub->grab();
            const QString path = out + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('-') +
                suffix + QStringLiteral(".png");
            const bool saved = shot.save(path);
            std::printf("%s %s\n", saved ? "wrote" : "FAILED", qPrintable(path));
            ok = saved && ok;
        }
        // The pages of this program one at a time, and the two developer and
        // factory dialogs. The radio information as a radio reports it.
        const QByteArray memory = DemoRadio::sampleMemory();
        // The 16 bytes at 0x0B00 go into the image, and the 496 after them (0x0B10 up to 0x0D00)
        // into radioInfoArea. decodeRadioInfo reads the workspace from there.
        ctx.ws.image.setBytes(0x0B00, memory.mid(0x0B00, 16));
        ctx.ws.radioInfoArea = memory.mid(0x0B10, 496);
        decodeRadioInfo(ctx.ws);
        // FM presets and a test pair are written straight into the document, for the pages shot
        // below.
        ctx.ws.doc.fmPresets[0] = {0, QStringLiteral("08750000")};
        ctx.ws.doc.fmPresets[1] = {0, QStringLiteral("10010000")};
        ctx.ws.doc.testPairs[0] = {QStringLiteral("43510000"), QStringLiteral("40010000")};
        const struct {
            const char *page, *file;
        } pageShots[] = {{pages::kEmbMsg, "embedded-message"},
                         {pages::kFmRadio, "fm-radio"},
                         {pages::kTestFre, "test-frequencies"},
                         {pages::kRadioInfo, "radio-information"}};
        for (const auto &p : pageShots) {
            // Closing every document window first leaves only the new page open, and it is then
            // maximised before the whole window is saved.
            window.closeAllDocumentWindows();
            window.openPage(QLatin1String(p.page));
            settle();
            if (QMdiSubWindow *sub = window.mdiArea()->activeSubWindow())
                sub->showMaximized();
            settle();
            ok = save(&window,
                      out + QLatin1Char('/') + QLatin1String(p.file) + QLatin1Char('-') + suffix +
                          QStringLiteral(".png")) &&
                ok;
        }
        // Sixteen bytes, 1 to 15 then 165, for the test-data dialog to show.
        ctx.ws.testData.bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 165};
        {
            // Each dialog lives in its own block, so it is destroyed right after its picture and
            // before the next one opens.
            FrmTestData testData(ctx, &window);
            testData.show();
            settle();
            ok = save(&testData,
                      out + QStringLiteral("/test-data-") + suffix + QStringLiteral(".png")) &&
                ok;
        }
        {
            FrmHex hex(ctx, &window);
            hex.show();
            settle();
            ok = save(&hex, out + QStringLiteral("/hex-view-") + suffix + QStringLiteral(".png")) &&
                ok;
        }
        {
            FrmPrintList print(ctx, window, &window);
            // Two boxes, found by object name, are ticked so the picture shows a selection.
            print.findChild<QCheckBox *>(QStringLiteral("Check1(0)"))->setChecked(true);
            print.findChild<QCheckBox *>(QStringLiteral("Check1(4)"))->setChecked(true);
            print.show();
            settle();
            ok =
                save(&print,
                     out + QStringLiteral("/print-selection-") + suffix + QStringLiteral(".png")) &&
                ok;
        }
        takeSnapshot(ctx.ws, ctx.settings); // close without the unsaved-changes question
        window.close();
    }
    // Returns 1 if any page failed to open or any picture failed to save.
    return ok ? 0 : 1;
}
