// Every text number the program's code asks for exists in both language files,
// and every window shows the text of the right number on each control: its
// captions are checked, in both languages, against a table of (control, text
// number) written from the windows' descriptions, not from the code.
#include "app/texts.h"
#include "app/ui/app_context.h"
#include "app/ui/frm_about.h"
#include "app/ui/frm_help.h"
#include "app/ui/frm_set_language.h"
#include "channels/ui/channel_grid_model.h"
#include "channels/ui/frm_ch_batch.h"
#include "channels/ui/frm_habits.h"
#include "channels/ui/frm_msg_confirm.h"
#include "document/data_file.h"
#include "link/ui/frm_password.h"
#include "link/ui/frm_progress.h"
#include "link/ui/frm_set_comm.h"
#include "radio_data/ui/frm_model_info.h"
#include "shell/main_window.h"
#include "shell/page_registry.h"
#include "support/gui_test_context.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTableView>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

using namespace m52t;
using namespace m52t::gui;

namespace {

// One control of a window and the text numbers it shows. `control` is an
// objectName ("" for the window's own caption), "node:KEY" for a tree node of
// the main window, "tip:NAME" for an action's tool tip or "header:N" for a
// column title of a table. One number: the caption, followed by `suffix`;
// several: the entries of a list, in order.
struct Expected {
    // Selects the control as described above; shownBy interprets the prefixes.
    QByteArray control;
    QList<int> numbers;
    // Appended to every expected text of the entry; empty unless set.
    QByteArray suffix = "";
};

// window is both the row name and the key windowCaptions uses to decide how to build the window.
struct WindowTable {
    const char *window;
    QList<Expected> controls;
};

// Builds entries for array-style names "Name(i)", with text number firstText plus (i minus first).
// Skipped indices leave gaps without shifting the rest. Example: numbered("Label3", 0, 13, 29010,
// {4, 5, 12}) gives Label3(3) → 29013 and Label3(13) → 29023, while Label3(12) is listed
// separately with its own suffix.
QList<Expected> numbered(const char *array, int first, int last, int firstText,
                         QList<int> skip = {})
{
    QList<Expected> out;
    for (int i = first; i <= last; ++i)
        if (!skip.contains(i))
            out << Expected{QByteArray(array) + '(' + QByteArray::number(i) + ')',
                            {firstText + i - first}};
    return out;
}

// Built once by an immediately called lambda on first use. Data rows store an index into this
// list, so the data and test functions see the same order.
const QList<WindowTable> &windowTables()
{
    static const QList<WindowTable> tables = [] {
        QList<WindowTable> t;
        // Main window: menus, tree, tool tips, status bar.
        QList<Expected> main = {
            {"mnuFile", {10000}},          {"mnuFileNew", {10001}},
            {"mnuFileOpen", {10002}},      {"mnuFileSave", {10003}},
            {"mnuFileSaveAs", {10004}},    {"mnuFilePrint", {10005}},
            {"mnuFileExit", {10006}},      {"mnuModel", {10100}},
            {"mnuModelInfo", {10101}},     {"MnuCHEdit", {10800}},
            {"MnuCHCut", {10801}},         {"MnuCHCopy", {10802}},
            {"MnuCHPaste", {10803}},       {"MnuCHInsert", {10804}},
            {"MnuCHDelete", {10805}},      {"MnuCHMoveUp", {10806}},
            {"MnuCHMoveDown", {10807}},    {"mnuEdit", {10200}},
            {"mnuChannelInfo", {10201}},   {"mnuOptFeature", {10202}},
            {"MnuRadioFre", {10203}},      {"MnuDTMF", {10204}},
            {"MnuTestFre", {10205}},       {"mnuEmbeddedMsg", {10206}},
            {"MnuLocalInfo", {10207}},     {"MnuKey", {10208}},
            {"MnuScan", {10209}},          {"MnuAlert", {10210}},
            {"MnuCHBatch", {10211}},       {"mnuTestData", {10212}},
            {"mnuProgram", {10300}},       {"mnuReadFromRadio", {10301}},
            {"mnuWriteToRadio", {10302}},  {"MnuProPassWord", {10303}},
            {"mnuSet", {10400}},           {"mnuComm", {10401}},
            {"mnuLanguage", {10402}},      {"MnuInit", {10403}},
            {"MnuCHHabits", {10808}},      {"mnuView", {10500}},
            {"mnuTreeView", {10501}},      {"mnuViewToolbar", {10502}},
            {"mnuViewStatusBar", {10503}}, {"mnuWindow", {10600}},
            {"mnuWindowCascade", {10601}}, {"mnuCloseAll", {10602}},
            {"mnuHelp", {10700}},          {"mnuHelpTopic", {10701}},
            {"mnuHelpAbout", {10702}},     {"node:N1", {12001}},
            {"node:N2", {12002}},          {"node:N4", {12004}},
            {"node:N8", {12010}},          {"node:N9", {12011}},
            {"node:N10", {12012}},         {"node:N6", {12006}},
            {"node:N7", {12007}},          {"tip:NewFile", {11000}},
            {"tip:OpenFile", {11001}},     {"tip:SaveFile", {11002}},
            {"tip:Print", {11003}},        {"tip:ReadRadio", {11004}},
            {"tip:CommSet", {11005}},      {"tip:WriteRadio", {11006}},
            {"tip:About", {11007}},        {"tip:BtnCHCut", {11008}},
            {"tip:BtnCHCopy", {11009}},    {"tip:BtnCHPaste", {11010}},
            {"tip:BtnCHInsert", {11011}},  {"tip:BtnCHDelete", {11012}},
            {"tip:BtnCHMoveUp", {11013}},  {"tip:BtnCHMoveDown", {11014}},
            {"tip:btnFactory", {11015}},   {"tip:btnLock", {11016}},
            {"tip:BtnHex", {11017}},       {"Panel3", {12008}, "1"},
        };
        // Channel lists and the undo history (Undo and Redo as named with no step).
        main << Expected{"mnuFileExportChannels", {10030}}
             << Expected{"mnuFileImportChannels", {10031}} << Expected{"mnuEditUndo", {10220}}
             << Expected{"mnuEditRedo", {10221}};
        // Panel3 expects text 12008 followed directly by "1", with no space.
        t << WindowTable{"frmMain", main};

        // A page of the main window, found there by name. Column 3 has no entry, so its title is
        // not checked.
        t << WindowTable{"frmCommChInfo",
                         {{"Label1", {14050}},
                          {"CommandCHInfoEdit", {14023}},
                          {"CommandHelp", {9025}},
                          {"header:0", {14001}},
                          {"header:1", {14002}},
                          {"header:2", {14003}},
                          {"header:4", {14005}},
                          {"header:5", {14006}},
                          {"header:6", {14007}},
                          {"header:7", {14008}},
                          {"header:8", {14009}},
                          {"header:9", {14010}},
                          {"header:10", {14011}}}};

        // "" is the dialog's own caption. Label3(8) and Label3(10) share 15013 and differ only by
        // the suffixes " 1" and " 2". Combo entries check every item, in order.
        QList<Expected> edit = {{"", {15000}},
                                {"Label4", {15029}},
                                {"Label1", {15001}},
                                {"Label2(0)", {15002}},
                                {"Label2(1)", {15003}},
                                {"Label2(2)", {15004}},
                                {"Label2(3)", {15021}},
                                {"Label3(8)", {15013}, " 1"},
                                {"Label3(9)", {15022}},
                                {"Label3(10)", {15013}, " 2"},
                                {"CommandHelp", {9025}},
                                {"CommandClose", {9023}},
                                {"Combo2(2)", {15044, 15045, 15046}},
                                {"Combo2(3)", {15030, 15043}},
                                {"Combo2(4)", {15030, 15037, 15038, 15039}},
                                {"Combo2(5)", {15040, 15041, 15042}},
                                {"Combo2(7)", {15034, 15035}},
                                {"Combo2(9)", {15050, 15051}},
                                {"Combo3", {15030, 15031, 15032, 15033}}};
        // Label3(0..7) map to 15005..15012 and Check1(0..6) to 15014..15020.
        edit << numbered("Label3", 0, 7, 15005) << numbered("Check1", 0, 6, 15014);
        t << WindowTable{"FrmCHInfoEdit", edit};

        QList<Expected> batch = {{"", {29000}},
                                 {"Label1", {29001}},
                                 {"Option1(0)", {29002}},
                                 {"Option1(1)", {29003}},
                                 {"Label2", {29004}},
                                 {"Label5", {29009}},
                                 {"CommandApply", {29007}},
                                 {"CommandClose", {29008}},
                                 {"CommandSelAll", {29045}},
                                 {"CommandSelNone", {29046}},
                                 {"Check4", {29099}},
                                 {"CommandFun", {29005}},
                                 {"Label3(12)", {29022}, " 1"},
                                 {"Label3(14)", {29022}, " 2"},
                                 {"Check2(12)", {29022}, " 1"},
                                 {"Check2(21)", {29022}, " 2"},
                                 {"Option2(0)", {29040}},
                                 {"Option2(1)", {29041}},
                                 {"Option5(0)", {29040}},
                                 {"Option5(1)", {29041}},
                                 {"Option4(0)", {29042}},
                                 {"Option4(1)", {29043}},
                                 {"Check3(0)", {29044}},
                                 {"Check3(1)", {29044}},
                                 {"Check3(2)", {29052}},
                                 {"Option3(0)", {29052}},
                                 {"Option3(1)", {29053}},
                                 {"Option3(2)", {29050}},
                                 {"Label4(0)", {29050}},
                                 {"Label4(1)", {29051}},
                                 {"Label4(2)", {29054}},
                                 {"Label4(3)", {29055}},
                                 {"Label4(4)", {29056}},
                                 {"Label4(5)", {29055}},
                                 {"Label4(6)", {29056}},
                                 {"Label4(9)", {29056}},
                                 {"Combo1(2)", {15044, 15045, 15046}},
                                 {"Combo1(3)", {15030, 15043}},
                                 {"Combo1(4)", {15030, 15037, 15038, 15039}},
                                 {"Combo1(5)", {15040, 15041, 15042}},
                                 {"Combo1(6)", {15030, 15031, 15032, 15033}},
                                 {"Combo1(7)", {15034, 15035}},
                                 {"Combo1(9)", {15050, 15051}}};
        // Label3 and Check2 skip indices 4, 5 and 12, which either have explicit entries or are
        // not checked; Check1(0..6) map to 29024..29030.
        batch << numbered("Label3", 0, 13, 29010, {4, 5, 12})
              << numbered("Check2", 0, 20, 29010, {4, 5, 12}) << numbered("Check1", 0, 6, 29024);
        t << WindowTable{"FrmCHBatch", batch};

        QList<Expected> habits = {
            {"", {28006}}, {"CommandOK", {28004}}, {"CommandCancel", {28005}}};
        habits << numbered("Check1", 0, 4, 28007);
        t << WindowTable{"FrmHabits", habits};
        t << WindowTable{"FrmMsgConfirm paste",
                         {{"", {28000}},
                          {"Label1", {28001}},
                          {"Check1", {28003}},
                          {"CommandYes", {28004}},
                          {"CommandNo", {28005}}}};
        t << WindowTable{"FrmMsgConfirm delete", {{"", {28000}}, {"Label1", {28002}}}};

        QList<Expected> port = {
            {"", {22000}}, {"Frame1", {22001}}, {"CommandOK", {9017}}, {"CommandCancel", {9018}}};
        // Sixteen port options, each showing text 22002 followed by k + 1. With the English file
        // this gives "COM1" for Option1(0) up to "COM16" for Option1(15).
        for (int k = 0; k < 16; ++k)
            port << Expected{
                "Option1(" + QByteArray::number(k) + ')', {22002}, QByteArray::number(k + 1)};
        t << WindowTable{"FrmSetComm", port};
        // The same dialog built with a port source whose flag is false; only the label it then
        // shows is checked.
        t << WindowTable{"FrmSetComm devices", {{"LabelPortPath", {22003}}}};

        t << WindowTable{
            "FrmPassWord",
            {{"", {23100}}, {"Label1", {23101}}, {"CommandOK", {9017}}, {"CommandCancel", {9018}}}};
        // The two progress rows build the same class with a different direction; the captions
        // differ, and Label1 shows the same text in both.
        t << WindowTable{"FrmProgress read", {{"", {9027}}, {"Label1", {9029}}}};
        t << WindowTable{"FrmProgress write", {{"", {9028}}, {"Label1", {9029}}}};
        t << WindowTable{"frmAbout",
                         {{"", {24000}},
                          {"lblTitle", {24001}},
                          {"lblDescription", {24003}},
                          {"lblDisclaimer", {24004}},
                          {"cmdOK", {24005}}}};
        t << WindowTable{"FrmSetLanguage",
                         {{"", {23000}},
                          {"Label1", {23001}},
                          {"Combo1", {23002, 23003}},
                          {"CommandOK", {9017}},
                          {"CommandCancel", {9018}}}};
        t << WindowTable{"FrmModelInfo",
                         {{"", {13000}},
                          {"Label1(0)", {13001}},
                          {"Label1(1)", {13002}},
                          {"CommandOK", {9017}},
                          {"CommandCancel", {9018}}}};
        t << WindowTable{"FrmHelp",
                         {{"CommandBack", {12017}},
                          {"CommandForward", {12018}},
                          {"CommandHome", {12019}},
                          {"CommandClose", {9023}}}};
        return t;
    }();
    return tables;
}

// What a control shows, or a note that it is missing.
QStringList shownBy(QWidget *window, const QString &control, bool list)
{
    // An empty control name means the window's own title.
    if (control.isEmpty())
        return {window->windowTitle()};
    // Finds the first item in TreeView1 whose column-0 user data equals the key after "node:" and
    // returns its text.
    if (control.startsWith(QLatin1String("node:"))) {
        auto *tree = window->findChild<QTreeWidget *>(QStringLiteral("TreeView1"));
        QTreeWidgetItemIterator it(tree);
        for (; *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == control.mid(5))
                return {(*it)->text(0)};
        return {QStringLiteral("<missing>")};
    }
    if (control.startsWith(QLatin1String("tip:"))) {
        // Looks up the action by object name and returns its tool tip.
        auto *a = window->findChild<QAction *>(control.mid(4));
        return {a ? a->toolTip() : QStringLiteral("<missing>")};
    }
    if (control.startsWith(QLatin1String("header:"))) {
        // Uses the first table view found and reads column N's horizontal header from its model.
        auto *view = window->findChild<QTableView *>();
        return {view ? view->model()->headerData(control.mid(7).toInt(), Qt::Horizontal).toString()
                     : QStringLiteral("<missing>")};
    }
    QObject *o = window->findChild<QObject *>(control);
    // In list mode, a control that exists but is not a combo box gives an empty list, which never
    // equals the expected texts, so it is reported.
    if (list) {
        QStringList items;
        if (auto *combo = qobject_cast<QComboBox *>(o))
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
        return o ? items : QStringList{QStringLiteral("<missing>")};
    }
    // Tried in this order: menu title, action text, button text, label text, group box title; any
    // other kind counts as missing.
    if (auto *menu = qobject_cast<QMenu *>(o))
        return {menu->title()};
    if (auto *action = qobject_cast<QAction *>(o))
        return {action->text()};
    if (auto *button = qobject_cast<QAbstractButton *>(o))
        return {button->text()};
    if (auto *label = qobject_cast<QLabel *>(o))
        return {label->text()};
    if (auto *box = qobject_cast<QGroupBox *>(o))
        return {box->title()};
    return {QStringLiteral("<missing>")};
}

} // namespace

class TestTextUsage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void usedTextsExist_data();
    void usedTextsExist();
    void windowCaptions_data();
    void windowCaptions();

private:
    static QMap<int, QString> usedNumbers();
};

// Scans every .cpp and .h file under src, following subfolders. The pattern needs a name
// containing one of the listed words, then '(' and a 4- or 5-digit number followed by ',' or ')'.
// So text(9021) and showText(9002, x) match, but text(n) does not.
QMap<int, QString> TestTextUsage::usedNumbers()
{
    // A text number is written as the first argument of a call whose name
    // speaks of texts or messages: text(9021), showText(9002, ...), ask(9004).
    static const QRegularExpression call(QStringLiteral(
        R"(\b\w*(?:[Tt]ext|[Aa]sk|[Cc]onfirm|[Mm]essage|[Ii]nform|[Ww]arn|[Cc]aption)\w*\s*\(\s*(\d{4,5})\s*[,)])"));
    QMap<int, QString> found;
    QDirIterator it(QStringLiteral(M52T_SOURCE_DIR "/src"),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QString code = QString::fromUtf8(f.readAll());
        auto m = call.globalMatch(code);
        while (m.hasNext()) {
            const int n = m.next().captured(1).toInt();
            // Numbers below 9000 are ignored. When a number appears in several files, the last
            // file scanned is the one recorded.
            if (n >= 9000)
                found.insert(n, path.mid(path.indexOf(QLatin1String("/src/")) + 1));
        }
    }
    return found;
}

void TestTextUsage::usedTextsExist_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("usedIn");
    // The scan runs once here, and its results become one row per number.
    const QMap<int, QString> used = usedNumbers();
    // The scan must see the code: these are used since the first data file work.
    for (int n : {9002, 9033, 9063, 9065})
        QVERIFY2(used.contains(n), qPrintable(QString::number(n)));
    // QMap iterates in ascending order, so the rows appear sorted by text number.
    for (auto it = used.begin(); it != used.end(); ++it)
        QTest::newRow(qPrintable(QString::number(it.key()))) << it.key() << it.value();
}

void TestTextUsage::usedTextsExist()
{
    QFETCH(int, number);
    QFETCH(QString, usedIn);
    // Both files are loaded again for every row; the message names the number, where it is used,
    // and which file lacks it.
    for (const char *file : {"english.ini", "chinese.ini"}) {
        const LanguageTexts texts(QStringLiteral(M52T_SOURCE_DIR "/resources/language/") +
                                  QLatin1String(file));
        QVERIFY2(!texts.text(number).isEmpty(),
                 qPrintable(QStringLiteral("#%1 (used in %2) missing from %3")
                                .arg(number)
                                .arg(usedIn, QLatin1String(file))));
    }
}

// Test mode sends writable standard locations to test folders, so any settings the windows save
// stay out of the user's own; the organization and application names decide those paths.
void TestTextUsage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("m52t-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_text_usage"));
}

// Every table runs once per language: 1 for English and 2 for Chinese. Each row carries an index
// into windowTables().
void TestTextUsage::windowCaptions_data()
{
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("language");
    for (int language : {1, 2})
        for (int i = 0; i < windowTables().size(); ++i)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(
                QLatin1String(windowTables()[i].window),
                language == 1 ? QStringLiteral("en") : QStringLiteral("zh"))))
                << i << language;
}

void TestTextUsage::windowCaptions()
{
    QFETCH(int, table);
    QFETCH(int, language);
    // The reference stays valid because the tables live in a function-local static.
    const WindowTable &expected = windowTables()[table];
    const QString name = QLatin1String(expected.window);
    // ctx.texts holds the texts for the row's language, and the captions are compared against
    // them.
    GuiTestContext t(language);
    AppContext &ctx = t.ctx;

    // At most one of main and own holds a window; window points into whichever one was made.
    std::unique_ptr<FrmMain> main;
    std::unique_ptr<QWidget> own;
    QWidget *window = nullptr;
    // These three are built through the main window: registerPages comes before startUp.
    // FrmCHInfoEdit is opened with openPage before page() looks it up. A null page fails the check
    // below with the window's name.
    if (name == QLatin1String("frmMain") || name == QLatin1String("frmCommChInfo") ||
        name == QLatin1String("FrmCHInfoEdit")) {
        main = std::make_unique<FrmMain>(ctx);
        registerPages(*main);
        main->startUp();
        if (name == QLatin1String("FrmCHInfoEdit"))
            main->openPage(name);
        window = name == QLatin1String("frmMain") ? main.get() : main->page(name);
    } else {
        // A port source that lists no ports with the flag true; the devices row reuses the same
        // list with the flag false.
        const PortSource none{[] { return QList<SerialPortEntry>(); }, true};
        if (name == QLatin1String("FrmCHBatch"))
            own = std::make_unique<FrmCHBatch>(ctx);
        else if (name == QLatin1String("FrmHabits"))
            own = std::make_unique<FrmHabits>(ctx.settings, ctx.texts);
        else if (name == QLatin1String("FrmMsgConfirm paste"))
            own = std::make_unique<FrmMsgConfirm>(ctx.texts, ChannelQuestion::PasteInsert);
        else if (name == QLatin1String("FrmMsgConfirm delete"))
            own = std::make_unique<FrmMsgConfirm>(ctx.texts, ChannelQuestion::DeleteShift);
        else if (name == QLatin1String("FrmSetComm"))
            own = std::make_unique<FrmSetComm>(ctx, none);
        else if (name == QLatin1String("FrmSetComm devices"))
            own = std::make_unique<FrmSetComm>(ctx, PortSource{none.list, false});
        else if (name == QLatin1String("FrmPassWord"))
            own = std::make_unique<FrmPassWord>(ctx, FrmPassWord::Mode::ProgrammingPassword);
        else if (name == QLatin1String("FrmProgress read"))
            own = std::make_unique<FrmProgress>(ctx, FrmProgress::Direction::Read);
        else if (name == QLatin1String("FrmProgress write"))
            own = std::make_unique<FrmProgress>(ctx, FrmProgress::Direction::Write);
        else if (name == QLatin1String("frmAbout"))
            own = std::make_unique<frmAbout>(ctx);
        else if (name == QLatin1String("FrmSetLanguage"))
            own = std::make_unique<FrmSetLanguage>(ctx);
        else if (name == QLatin1String("FrmModelInfo"))
            own = std::make_unique<FrmModelInfo>(ctx);
        else if (name == QLatin1String("FrmHelp"))
            own = std::make_unique<FrmHelp>(ctx);
        // own keeps the dialog alive until the function returns.
        window = own.get();
    }
    QVERIFY2(window, qPrintable(name));

    QStringList wrong;
    for (const Expected &e : expected.controls) {
        // More than one number means a list of items to compare; one number means a single caption
        // with its suffix.
        const bool list = e.numbers.size() > 1;
        QStringList want;
        for (int n : e.numbers) {
            // Each expected number must first have text, so a missing text cannot pass by matching
            // an equally empty caption.
            QVERIFY2(!ctx.texts.text(n).isEmpty(), qPrintable(QString::number(n)));
            want << ctx.texts.text(n) + QString::fromLatin1(e.suffix);
        }
        const QStringList shown = shownBy(window, QString::fromLatin1(e.control), list);
        // Mismatches are collected instead of failing at the first one, so one run lists every
        // wrong control, for example: CommandOK shows "X", not #9017 "OK".
        if (shown != want)
            wrong << QStringLiteral("%1 shows \"%2\", not #%3 \"%4\"")
                         .arg(QString::fromLatin1(e.control), shown.join(QLatin1Char('|')),
                              QString::number(e.numbers.first()), want.join(QLatin1Char('|')));
    }
    // For main-window rows, takeSnapshot runs and the window is closed before the verdict, so this
    // also happens when captions are wrong.
    if (main) {
        takeSnapshot(ctx.ws, ctx.settings);
        main->close();
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// QTEST_MAIN rather than the GUI-less form, because these tests create widgets and so need a full
// application object.
QTEST_MAIN(TestTextUsage)
#include "tst_text_usage.moc"
