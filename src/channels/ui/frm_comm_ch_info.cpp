/*
 * Shows and edits one group of sixteen channels in a table, one cell at a time. ChannelGridView
 * passes cell changes, cursor moves, clicks, keys and context menus back to frmCommChInfo. The
 * page uses entryTarget to pick the cell that may really be entered, and enterGridEdit to open its
 * editor. The current cell stays in step with the shared channel position in the context: the page
 * publishes its own moves, and follows outside moves through setCurrentPosition with m_quietMove
 * and m_following set. Pending cell edits are handed over or dropped through closeEditor before
 * group changes, dialogs and closing, and rows are re-shown when the editor listener calls
 * channelUpdated or allChannelsChanged.
 */
#include "channels/ui/frm_comm_ch_info.h"

#include "app/ui/app_context.h"
#include "app/ui/page_names.h"
#include "app/ui/shell.h"
#include "app/ui/widget_helpers.h"
#include "channels/ui/channel_grid_delegates.h"
#include "channels/ui/channel_grid_model.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace m52t::gui {

namespace {

// The narrowest width of each grid column in pixels, so that the grid keeps
// its proportions with a small font; a column widens when its header or
// texts need more.
constexpr int kMinWidths[ChannelGridModel::GridColumnCount] = {49, 86, 86, 0,  80, 80,
                                                               66, 66, 66, 73, 93};

// Return and keypad Enter both count, with or without Shift. Any Ctrl, Alt or Meta combination is
// left for other handlers.
bool isEnterKey(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
        !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

// The grid widget (`MSFlexGrid1`): a table view whose current cell follows
// the entry rules of the page and whose editor opens on every cell entered.
class ChannelGridView : public QTableView {
public:
    // The page is both the view's parent and the target of every callback; friendship gives the
    // view access to the page's private entry methods.
    explicit ChannelGridView(frmCommChInfo *page) : QTableView(page), m_page(page) {}

    // Room for the header and all sixteen rows at the natural column widths.
    QSize sizeHint() const override
    {
        // The frame is counted once on each side.
        const int frame = 2 * frameWidth();
        return QSize(naturalWidth + frame,
                     horizontalHeader()->sizeHint().height() + verticalHeader()->length() + frame);
    }

    // AllEditTriggers lets the page open an editor even though the view's own triggers only allow
    // key presses. The result tells whether an editor opened.
    bool openEditor(const QModelIndex &index) { return edit(index, AllEditTriggers, nullptr); }
    // Goes through the overridden moveCursor, so the cell returned already obeys entryTarget.
    QModelIndex nextCell(bool backward)
    {
        return moveCursor(backward ? MovePrevious : MoveNext, Qt::NoModifier);
    }
    // Public wrappers for the view's protected commitData and closeEditor. NoHint keeps the view
    // from moving on by itself after the close.
    void commitEditor(QWidget *editor) { commitData(editor); }
    void dropEditor(QWidget *editor) { closeEditor(editor, QAbstractItemDelegate::NoHint); }

protected:
    // currentChanged fires for moves made by mouse, keys and code alike, so cellEntered sees all
    // three.
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override
    {
        // The base hands over and closes the previous cell's editor first, so
        // a channel created by that edit counts for the entry rules.
        QTableView::currentChanged(current, previous);
        m_page->cellEntered(current);
    }

    // Every keyboard move is redirected by the entry rules. For example, Tab from the RX cell of
    // an empty row asks for its TX cell, which maps back to RX, so the cursor stays put.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        return m_page->entryTarget(QTableView::moveCursor(action, modifiers));
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        // By now the focus has left an open editor, which has handed over
        // its value. A click into an empty row, or on a position number,
        // lands on the row's RX cell.
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid()) {
            const QModelIndex target = m_page->entryTarget(index);
            // When the target is already current, setCurrentIndex would emit nothing, so
            // cellEntered is called directly to reopen the editor. Accepting the event keeps the
            // base class from selecting the clicked cell.
            if (target != index) {
                setFocus(Qt::MouseFocusReason);
                if (target == currentIndex())
                    m_page->cellEntered(target);
                else
                    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
                event->accept();
                return;
            }
        }
        QTableView::mousePressEvent(event);
    }

    void mouseDoubleClickEvent(QMouseEvent *event) override
    {
        const QModelIndex index = indexAt(event->position().toPoint());
        // A double click on ">>" opens the edit dialog instead of editing that cell.
        if (index.isValid() && index.column() == ChannelGridModel::GridDetails) {
            m_page->openDetails();
            event->accept();
            return;
        }
        QTableView::mouseDoubleClickEvent(event);
    }

    bool event(QEvent *event) override
    {
        // Accepting the shortcut override claims command keys and F1 for the grid. Shortcuts bound
        // to the same keys elsewhere then stay silent, and keyPressEvent receives the key.
        if (event->type() == QEvent::ShortcutOverride) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (channelCommandForKey(key) || key->key() == Qt::Key_F1) {
                event->accept();
                return true;
            }
        }
        return QTableView::event(event);
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // A nonzero code from channelCommandForKey is a channel command. requestCommand drops it
        // while the page is locked.
        if (const int code = channelCommandForKey(event)) {
            m_page->requestCommand(code);
            return;
        }
        if (isEnterKey(event)) {
            // Enter on the grid itself starts editing the cell; on ">>" it
            // opens the edit dialog.
            if (currentIndex().column() == ChannelGridModel::GridDetails)
                m_page->openDetails();
            else
                m_page->enterGridEdit();
            return;
        }
        // Plain F1 gives help on the current column; F1 on the page itself gives the general
        // topic.
        if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
            m_page->showHelpFor(currentIndex().column());
            return;
        }
        QTableView::keyPressEvent(event);
    }

    void contextMenuEvent(QContextMenuEvent *event) override
    {
        QModelIndex index;
        QPoint global = event->globalPos();
        // With the mouse the menu opens at the pointer, and the cell under it may be invalid, in
        // which case showChannelMenu shows nothing. From the keyboard the menu is placed at the
        // centre of the current cell.
        if (event->reason() == QContextMenuEvent::Mouse) {
            index = indexAt(viewport()->mapFromGlobal(global));
        } else {
            index = currentIndex();
            global = viewport()->mapToGlobal(visualRect(index).center());
        }
        m_page->showChannelMenu(global, index);
        event->accept();
    }

public:
    // Written by sizeColumns as the sum of the visible column widths and read by sizeHint.
    int naturalWidth = 0; // the column widths the page chose

private:
    frmCommChInfo *m_page;
};

frmCommChInfo::frmCommChInfo(AppContext &ctx, Shell &shell, QWidget *parent)
    : Page(ctx, shell, QLatin1String(pages::kChannelGrid), parent)
{
    m_model = new ChannelGridModel(ctx, this);
    // The lock state is taken from settings once, before the widgets are built.
    m_model->setLocked(ctx.settings.lock != 0);
    buildUi();
    applyTexts();

    // Load: the first group, row 1, column 1; the editor opens on the first
    // activation.
    m_view->selectionModel()->setCurrentIndex(m_model->index(0, ChannelGridModel::GridRx),
                                              QItemSelectionModel::ClearAndSelect);
    // m_loaded is set only after the first cell is made current. cellEntered therefore ignores
    // that first move: no editor opens and no position is published until setActive handles the
    // first activation.
    m_loaded = true;
    updateCaption();
    applyLock();
    m_groupCombo->setEnabled(true); // the group selector stays usable in lock mode

    // The grid opens on group 1, row 1 and leads the shared position from
    // there; a move made elsewhere (the edit dialog, a channel command) is
    // followed without opening an editor.
    ctx.channelPosition.set(0, 1);
    // The initial set happens before the connect, so the page does not receive its own first
    // position.
    connect(&ctx.channelPosition, &ChannelPosition::changed, this,
            &frmCommChInfo::setCurrentPosition);
    // Registers for channelUpdated and allChannelsChanged from the channel editor.
    ctx.editor.addListener(this);
}

frmCommChInfo::~frmCommChInfo()
{
    // Unregistering here as well as in closeEvent covers a page destroyed without being closed.
    context().editor.removeListener(this);
    disconnect(&context().channelPosition, nullptr, this, nullptr);
    // Closing hands a pending edit over; a window destroyed without being
    // closed drops it rather than raising a message box on its way out.
    InvalidEdit();
    // With m_loaded false, cellEntered returns at once if the view moves its current cell during
    // teardown.
    m_loaded = false;
    // Nothing the widgets do while the base class takes them down may reach
    // this half-destroyed page.
    const auto children = findChildren<QObject *>();
    for (QObject *child : children)
        child->disconnect(this);
    // The view is deleted while the page it calls back into is still complete, rather than later
    // by the base class.
    delete m_view;
    m_view = nullptr;
}

void frmCommChInfo::buildUi()
{
    m_groupLabel = newLabel(this, QStringLiteral("Label1"));
    m_groupCombo = newComboBox(this, QStringLiteral("Combo7"));
    // Items 1..8 sit at indexes 0..7, so a combo index equals the 0-based group number that
    // ChangeGroup takes.
    for (int g = 1; g <= 8; ++g)
        m_groupCombo->addItem(QString::number(g));
    m_groupLabel->setBuddy(m_groupCombo);
    m_groupCombo->installEventFilter(new EnterAsTab(m_groupCombo));
    // activated fires only on a user choice, so setCurrentIndex in ChangeGroup does not call
    // groupChosen again.
    connect(m_groupCombo, &QComboBox::activated, this, &frmCommChInfo::groupChosen);

    m_editButton = newPushButton(this, QStringLiteral("CommandCHInfoEdit"));
    // Without auto-default, the focused button does not become the default one that Enter would
    // press.
    m_editButton->setAutoDefault(false);
    connect(m_editButton, &QPushButton::clicked, this, &frmCommChInfo::openDetails);
    m_helpButton = newPushButton(this, QStringLiteral("CommandHelp"));
    m_helpButton->setAutoDefault(false);
    // The general help topic; F1 on the page and the fallback in showHelpFor use the same one.
    connect(m_helpButton, &QPushButton::clicked, this, [this] { shell().showHelp(3100); });

    m_view = new ChannelGridView(this);
    m_view->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_view->setModel(m_model);
    m_freqDelegate = new FrequencyDelegate(*m_model, this);
    m_choiceDelegate = new ChoiceDelegate(*m_model, this);
    // Delegates are assigned by column ranges of the model's enum. GridNo and GridDetails keep the
    // default delegate.
    for (int c = ChannelGridModel::GridRx; c <= ChannelGridModel::GridName; ++c)
        m_view->setItemDelegateForColumn(c, m_freqDelegate);
    for (int c = ChannelGridModel::GridRxTone; c <= ChannelGridModel::GridSpacing; ++c)
        m_view->setItemDelegateForColumn(c, m_choiceDelegate);
    // Enter, Tab and F1 inside either delegate's editor go to the page, which walks the grid by
    // its own rules.
    for (GridEditorDelegate *d : {static_cast<GridEditorDelegate *>(m_freqDelegate),
                                  static_cast<GridEditorDelegate *>(m_choiceDelegate)}) {
        connect(d, &GridEditorDelegate::enterPressed, this, &frmCommChInfo::editorEnter);
        connect(d, &GridEditorDelegate::tabPressed, this, &frmCommChInfo::editorTab);
        connect(d, &GridEditorDelegate::helpRequested, this, &frmCommChInfo::showHelpFor);
    }
    // The name column stays in the model but is never shown; gridNextCol and sizeColumns skip it
    // too.
    m_view->setColumnHidden(ChannelGridModel::GridName, true);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Editors open on every cell entered (by the page); typing on a cell
    // without one opens it with that key.
    m_view->setEditTriggers(QAbstractItemView::AnyKeyPressed);
    // Tab inside the grid moves through moveCursor, and so through entryTarget.
    m_view->setTabKeyNavigation(true);
    m_view->setWordWrap(false);
    m_view->setCornerButtonEnabled(false);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setSectionsMovable(false);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    // Rows tall enough for a combo box editor.
    QComboBox probeCombo;
    QLineEdit probeEdit;
    // Rows are as tall as the larger of a default combo box and line edit, and at least the font
    // height plus 8, so editors fit without clipping. Fixed sizing stops users from resizing them.
    const int rowHeight = qMax(qMax(probeCombo.sizeHint().height(), probeEdit.sizeHint().height()),
                               fontMetrics().height() + 8);
    m_view->verticalHeader()->setMinimumSectionSize(rowHeight);
    m_view->verticalHeader()->setDefaultSectionSize(rowHeight);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    auto *top = new QHBoxLayout;
    top->addWidget(m_groupLabel);
    top->addWidget(m_groupCombo);
    top->addStretch(1);
    top->addWidget(m_editButton);
    top->addWidget(m_helpButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_view, 1);

    // Keyboard focus runs from the group selector to the grid, then to the two buttons.
    setTabOrder(m_groupCombo, m_view);
    setTabOrder(m_view, m_editButton);
    setTabOrder(m_editButton, m_helpButton);
}

void frmCommChInfo::applyTexts()
{
    const LanguageTexts &t = context().texts;
    m_groupLabel->setText(t.text(14050));
    m_editButton->setText(t.text(14023));
    m_helpButton->setText(t.text(9025));
    m_groupCombo->setAccessibleName(t.text(14050));
    m_editButton->setAccessibleName(m_editButton->text());
    m_helpButton->setAccessibleName(m_helpButton->text());
    m_view->setAccessibleName(t.text(14012));
    m_view->horizontalHeader()->setAccessibleName(t.text(14012));
    // Headers are retranslated before sizeColumns measures them, because the column widths depend
    // on the header texts.
    m_model->retranslate();
    sizeColumns();
    updateCaption();
    nameForAccessibility(this);
}

// A column is as wide as the largest of its minimum, its header plus 24, a sample frequency plus
// 16, and each list text plus the combo's own extra width plus 8.
void frmCommChInfo::sizeColumns()
{
    const QFontMetrics header(m_view->horizontalHeader()->font());
    const QFontMetrics cells(m_view->font());
    QComboBox probe;
    probe.addItem(QStringLiteral("M"));
    // The width a combo box adds around its text (frame and arrow), measured on a one-letter
    // probe.
    const int comboExtra =
        probe.sizeHint().width() - probe.fontMetrics().horizontalAdvance(QStringLiteral("M"));
    int total = 0;
    for (int c = 0; c < ChannelGridModel::GridColumnCount; ++c) {
        if (c == ChannelGridModel::GridName)
            continue;
        int width = kMinWidths[c];
        width =
            qMax(width,
                 header.horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString()) + 24);
        // Frequencies and list texts must fit, the lists with their arrow.
        width = qMax(width, cells.horizontalAdvance(QStringLiteral("+888.88888")) + 16);
        for (const QString &choice : m_model->choices(c))
            width = qMax(width, cells.horizontalAdvance(choice) + comboExtra + 8);
        // The position and ">>" columns fall back to their minimum or header width, dropping the
        // frequency and list widths. For example, a 40-pixel header gives max(49, 64) = 64 for the
        // position column.
        if (c == ChannelGridModel::GridNo || c == ChannelGridModel::GridDetails)
            width = qMax(
                kMinWidths[c],
                header.horizontalAdvance(m_model->headerData(c, Qt::Horizontal).toString()) + 24);
        m_view->setColumnWidth(c, width);
        total += width;
    }
    // naturalWidth leaves out the hidden name column. updateGeometry makes the layout ask for the
    // new sizeHint.
    m_view->naturalWidth = total;
    m_view->updateGeometry();
}

void frmCommChInfo::updateCaption()
{
    const LanguageTexts &t = context().texts;
    // Users and the help pages know this caption, its lone closing bracket
    // included.
    setWindowTitle(t.text(14050) + QLatin1Char(' ') + QString::number(currentGroup() + 1) +
                   QStringLiteral(" --- ") + t.text(14012) + QLatin1Char(' ') +
                   QString::number(currentRow()) + QLatin1Char(']'));
    setAccessibleName(windowTitle());
}

int frmCommChInfo::currentGroup() const
{
    return m_model->group();
}

int frmCommChInfo::currentRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // Falls back to row 1 while nothing is current, as happens when the constructor's applyTexts
    // calls updateCaption before the first cell is set.
    return current.isValid() ? current.row() + 1 : 1;
}

int frmCommChInfo::currentChannelNo() const
{
    return channelNumber(currentGroup(), currentRow());
}

int frmCommChInfo::currentColumn() const
{
    const QModelIndex current = m_view->currentIndex();
    // Falls back to GridRx while nothing is current.
    return current.isValid() ? current.column() : ChannelGridModel::GridRx;
}

QWidget *frmCommChInfo::activeEditor() const
{
    const QModelIndex current = m_view->currentIndex();
    // Looks only at the current cell's editor; closeEditor sweeps every editor of the view.
    return current.isValid() ? m_view->indexWidget(current) : nullptr;
}

QTableView *frmCommChInfo::gridView() const
{
    return m_view;
}

// The empty-RX test comes first, so it also covers the TX tone column. For example, Power in a row
// with no RX leads to RX, and TX tone in a row with RX but no TX leads to TX. GridDetails lies
// outside the range, so ">>" of an empty row can still be entered. The same index is returned when
// nothing changes, so callers can compare with !=.
QModelIndex frmCommChInfo::entryTarget(const QModelIndex &index) const
{
    if (!index.isValid())
        return index;
    const int row = index.row();
    int column = index.column();
    if (column == ChannelGridModel::GridNo)
        column = ChannelGridModel::GridRx;
    if (column >= ChannelGridModel::GridTx && column <= ChannelGridModel::GridSpacing &&
        m_model->cellText(row, ChannelGridModel::GridRx).isEmpty())
        column = ChannelGridModel::GridRx; // only the RX cell of an empty row
    else if (column == ChannelGridModel::GridTxTone &&
             m_model->cellText(row, ChannelGridModel::GridTx).isEmpty())
        column = ChannelGridModel::GridTx;
    return column == index.column() ? index : m_model->index(row, column);
}

void frmCommChInfo::cellEntered(const QModelIndex &current)
{
    if (!m_loaded || !current.isValid())
        return;
    const QModelIndex target = entryTarget(current);
    // Setting the redirected cell fires currentChanged again, so the rest of this method runs
    // once, for the final cell.
    if (target != current) {
        m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        return;
    }
    updateCaption();
    shell().updateCommandEnabling(currentChannelNo());
    // Moves made to follow the shared position are not published back to it.
    if (!m_following)
        publishPosition();
    if (m_quietMove)
        return;
    // Focus is taken only when neither the view nor an open editor of it already has it.
    if (!m_view->hasFocus() && !(activeEditor() && activeEditor()->hasFocus()))
        m_view->setFocus(Qt::OtherFocusReason);
    enterGridEdit();
}

// When the current cell's editor is already open, it only regains focus. Otherwise stray editors
// on other cells are dropped without handing over their values. An editor opens only on
// RX..Spacing and only while the page is unlocked, so position and ">>" cells never get one.
void frmCommChInfo::enterGridEdit()
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return;
    if (QWidget *open = activeEditor()) {
        if (!open->hasFocus())
            open->setFocus(Qt::OtherFocusReason);
        return; // already editing this cell
    }
    closeEditor(false);
    const int column = current.column();
    if (column >= ChannelGridModel::GridRx && column <= ChannelGridModel::GridSpacing &&
        !m_model->locked())
        m_view->openEditor(current);
}

// Only visible widgets with an object name count as editors. If committing deletes an editor, the
// QPointer turns null and the close is skipped.
void frmCommChInfo::closeEditor(bool commit)
{
    // Any editor of the view, not only the current cell's.
    const auto editors =
        m_view->viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *w : editors) {
        if (!w->isVisible() || w->objectName().isEmpty())
            continue;
        QPointer<QWidget> editor(w);
        if (commit)
            m_view->commitEditor(editor);
        if (editor)
            m_view->dropEditor(editor);
    }
}

void frmCommChInfo::moveTo(int row, int column)
{
    const QModelIndex target = entryTarget(m_model->index(row, column));
    if (!target.isValid())
        return;
    // A move to the cell that is already current emits no currentChanged, so cellEntered is called
    // directly to refresh the caption and open the editor.
    if (target == m_view->currentIndex())
        cellEntered(target);
    else
        m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
}

// From TX the next column would be the hidden name column, so it goes to RxTone. Past Spacing, or
// from ">>", it wraps to RX of the next row: row index 15 gives (15 + 1) % 16 = 0.
void frmCommChInfo::gridNextCol()
{
    int row = currentRow() - 1;
    int next = currentColumn() + 1;
    if (next == ChannelGridModel::GridName)
        next = ChannelGridModel::GridRxTone; // the hidden column is skipped
    if (next > ChannelGridModel::GridSpacing) {
        next = ChannelGridModel::GridRx;
        row = (row + 1) % ChannelGridModel::kRows;
    }
    moveTo(row, next);
}

void frmCommChInfo::gridNextLine()
{
    // currentRow is 1-based, so taking it modulo kRows gives the next row's 0-based index: row 5
    // gives index 5 (row 6), and row 16 gives 0 (row 1).
    moveTo(currentRow() % ChannelGridModel::kRows, currentColumn());
}

void frmCommChInfo::editorEnter(QWidget *editor)
{
    // The editor is inspected before closeEditor destroys it. Enter on an RX line edit left empty
    // goes down a row, since the rest of an empty row cannot be entered.
    const auto *edit = qobject_cast<QLineEdit *>(editor);
    const bool emptyRx =
        edit && currentColumn() == ChannelGridModel::GridRx && edit->text().isEmpty();
    closeEditor(true);
    if (emptyRx)
        gridNextLine();
    else
        gridNextCol();
}

void frmCommChInfo::editorTab(QWidget *, bool backward)
{
    // The value is committed first, so the entry rules for the next cell see it; an RX typed into
    // an empty row makes its TX cell reachable.
    closeEditor(true);
    const QModelIndex next = m_view->nextCell(backward);
    if (next.isValid())
        moveTo(next.row(), next.column());
}

void frmCommChInfo::SetSaveEditData()
{
    closeEditor(true);
}

void frmCommChInfo::InvalidEdit()
{
    closeEditor(false);
}

// Same as InvalidEdit: both drop the pending value.
void frmCommChInfo::SetEditDisable()
{
    closeEditor(false);
}

void frmCommChInfo::openDetails()
{
    // The pending edit is committed first, so the dialog sees the value just typed. The dialog is
    // raised and activated in case it was already open behind other windows.
    SetSaveEditData();
    // The dialog shows the shared position, which this grid leads.
    const QLatin1String dialogName(pages::kChannelEdit);
    shell().openPage(dialogName);
    if (QWidget *dialog = shell().page(dialogName)) {
        dialog->show();
        dialog->raise();
        dialog->activateWindow();
    }
}

void frmCommChInfo::publishPosition()
{
    context().channelPosition.set(currentGroup(), currentRow());
}

void frmCommChInfo::showChannelMenu(const QPoint &globalPos, const QModelIndex &index)
{
    // No menu while locked or outside the cells.
    if (m_model->locked() || !index.isValid())
        return;
    // The move happens only when the row differs, so a right click on another column of the
    // current row keeps the current cell.
    if (index.row() != m_view->currentIndex().row())
        moveTo(index.row(), index.column());
    if (QMenu *menu = shell().channelMenu())
        menu->popup(globalPos);
}

void frmCommChInfo::requestCommand(int code)
{
    if (!m_model->locked())
        Q_EMIT channelCommandRequested(code);
}

void frmCommChInfo::showHelpFor(int column)
{
    // Each column has its own help topic, and the TX topic depends on offset mode. The position
    // and ">>" columns use the general topic.
    int topic = 3100;
    switch (column) {
    case ChannelGridModel::GridRx: topic = 3102; break;
    case ChannelGridModel::GridTx: topic = m_model->offsetMode() ? 3104 : 3103; break;
    case ChannelGridModel::GridName: topic = 3104; break;
    case ChannelGridModel::GridRxTone: topic = 3105; break;
    case ChannelGridModel::GridTxTone: topic = 3106; break;
    case ChannelGridModel::GridPower: topic = 3107; break;
    case ChannelGridModel::GridScan: topic = 3115; break;
    case ChannelGridModel::GridOptSignal: topic = 3108; break;
    case ChannelGridModel::GridSpacing: topic = 3110; break;
    default: break;
    }
    shell().showHelp(topic);
}

void frmCommChInfo::groupChosen(int index)
{
    // Choosing the group already shown does nothing, so no edit is committed and nothing is
    // refreshed.
    if (index != currentGroup())
        ChangeGroup(index);
}

void frmCommChInfo::ChangeGroup(int group)
{
    if (group < 0 || group > 7)
        return;
    // A pending edit belongs to the group it was typed in.
    closeEditor(true);
    if (m_groupCombo->currentIndex() != group)
        m_groupCombo->setCurrentIndex(group);
    m_model->setGroup(group);
    updateCaption();
    // An empty row leads to its RX cell, without opening an editor.
    const QModelIndex current = m_view->currentIndex();
    const QModelIndex target = entryTarget(current);
    // The current row may be empty in the new group. The move to its RX cell is quiet, and the
    // previous m_quietMove is restored so an outer setCurrentPosition keeps its setting. When no
    // move is needed, updateCaption above has already refreshed the caption.
    if (target.isValid() && target != current) {
        const bool quiet = m_quietMove;
        m_quietMove = true;
        m_view->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
        m_quietMove = quiet;
    }
    if (!m_following)
        publishPosition();
    shell().updateCommandEnabling(currentChannelNo());
}

void frmCommChInfo::setCurrentRow(int row)
{
    // Row is 1-based; the column is kept, subject to the entry rules.
    if (row < 1 || row > ChannelGridModel::kRows)
        return;
    moveTo(row - 1, currentColumn());
}

// Connected to ChannelPosition::changed. The page's own publish comes back here with its current
// group and row and returns at the equality check, which ends the loop.
void frmCommChInfo::setCurrentPosition(int group, int row)
{
    if (group < 0 || group > 7 || row < 1 || row > ChannelGridModel::kRows)
        return;
    if (group == currentGroup() && row == currentRow())
        return;
    const bool quiet = m_quietMove;
    const bool following = m_following;
    m_quietMove = true;
    // While both flags are set, ChangeGroup and moveTo neither publish, take focus nor open an
    // editor. The single publish below carries the final group and row, unless an outer follow is
    // still under way.
    m_following = true; // no half-made move (new group, old row) is handed on
    closeEditor(true);
    if (group != currentGroup())
        ChangeGroup(group);
    if (row != currentRow())
        moveTo(row - 1, currentColumn());
    m_quietMove = quiet;
    m_following = following;
    if (!m_following)
        publishPosition();
}

void frmCommChInfo::reShowGrid(int channelNo)
{
    // The row within the shown group: with group index 2, channel 37 gives 37 - 32 = 5, and
    // channel 50 gives 18, which is ignored.
    const int row = channelNo - 16 * currentGroup();
    if (row < 1 || row > ChannelGridModel::kRows)
        return;
    context().editor.normalizeBusyLock(channelNo);
    m_model->refreshRow(row - 1);
    if (row == currentRow())
        shell().updateCommandEnabling(channelNo);
}

void frmCommChInfo::reShowAllGrid()
{
    // Offset mode is brought in line with settings before the refresh, so TX shows in the right
    // form.
    if (m_model->offsetMode() != context().settings.habits.useOffset)
        ReShowAllTxFre(context().settings.habits.useOffset);
    m_model->refreshAll();
    shell().updateCommandEnabling(currentChannelNo());
}

void frmCommChInfo::ReShowAllTxFre(bool rOffSet)
{
    // An open TX editor was made for the other form of the value.
    const bool reopen = activeEditor() && currentColumn() == ChannelGridModel::GridTx;
    if (reopen)
        closeEditor(false);
    m_model->setOffsetMode(rOffSet);
    sizeColumns();
    if (reopen && m_active)
        enterGridEdit();
}

void frmCommChInfo::ReShowChInfoByLanguage()
{
    // The edit is committed under the old texts; rows are refreshed after the model is
    // retranslated.
    closeEditor(true);
    applyTexts();
    m_model->refreshAll();
}

void frmCommChInfo::channelUpdated(int channelNo)
{
    reShowGrid(channelNo);
}

void frmCommChInfo::allChannelsChanged()
{
    reShowAllGrid();
}

void frmCommChInfo::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    // Channel commands are offered only while the page is active and unlocked.
    shell().showChannelCommands(active && !m_model->locked());
    // The first activation opens the editor that the constructor left unopened.
    if (active && m_firstActivation) {
        m_firstActivation = false;
        enterGridEdit();
    }
}

void frmCommChInfo::changeEvent(QEvent *event)
{
    // Only a top-level page follows its own activation; inside an MDI area, showEvent tracks the
    // sub-window.
    if (event->type() == QEvent::ActivationChange && isWindow())
        setActive(isActiveWindow());
    Page::changeEvent(event);
}

void frmCommChInfo::showEvent(QShowEvent *event)
{
    Page::showEvent(event);
    // Inside a multiple-document area the sub-window tells activation.
    if (auto *sub = qobject_cast<QMdiSubWindow *>(parentWidget())) {
        // showEvent runs on every show, so the flag keeps the connection single. The state check
        // below covers a sub-window that is already active, since windowStateChanged reports only
        // later changes.
        if (!m_mdiHooked) {
            m_mdiHooked = true;
            connect(sub, &QMdiSubWindow::windowStateChanged, this,
                    [this](Qt::WindowStates, Qt::WindowStates now) {
                        setActive(now & Qt::WindowActive);
                    });
        }
        if (sub->windowState() & Qt::WindowActive)
            setActive(true);
    } else if (isWindow() && isActiveWindow()) {
        setActive(true);
    }
}

void frmCommChInfo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        shell().showHelp(3100);
        return;
    }
    Page::keyPressEvent(event);
}

// Commits the pending edit, stops listening and hides the channel commands before the base class
// handles the close.
void frmCommChInfo::closeEvent(QCloseEvent *event)
{
    SetSaveEditData();
    context().editor.removeListener(this);
    m_active = false;
    shell().showChannelCommands(false);
    Page::closeEvent(event);
}

} // namespace m52t::gui
