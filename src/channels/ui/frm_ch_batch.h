#pragma once
// The batch channel window: sets chosen fields of a range of channels at
// once. Two panels share the window: the editing panel (Frame1) with the
// controls of every offered function, and the selection panel (Frame2) where
// the user picks which of the twenty functions are offered; that choice is
// written to BatchFun.ini at every click. Apply runs the batch and leaves the
// window open.
#include <QDialog>
#include <QVector>
#include <array>

#include "channels/batch_setup.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace m52t::gui {

struct AppContext;

class FrmCHBatch : public QDialog {
    Q_OBJECT
public:
    explicit FrmCHBatch(AppContext &ctx, QWidget *parent = nullptr);
    ~FrmCHBatch() override;

    // The generator of random tones. Unset, each Apply that needs one seeds
    // a fresh generator from the clock.
    void setRandomSource(BatchRandom random) { m_random = std::move(random); }

    // CommandApply: normalises the boxes of the active functions, runs the
    // batch on the document and tells the channel views to redraw.
    void apply();
    // The parameters as the controls stand (boxes taken as they are).
    BatchParams params() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRange(QGridLayout *grid);
    QFrame *buildEditingPanel();
    QFrame *buildSelectionPanel();
    void setDefaults();
    void showFunction(int function, bool on);
    void selectionClicked(int function, bool on);
    void selectAll(bool on);
    void switchPanel();
    void updateEnabling();
    void normaliseBox(int index);
    void normaliseActiveBoxes();

    // Text2(index): the box of the editing panel, normalised when it is left.
    QLineEdit *box(int index, const QString &allowed, int maxLength);

    AppContext &m_ctx;
    BatchRandom m_random;
    bool m_bulk = false; // selecting all/none saves once at the end

    // The range.
    QRadioButton *m_allChannels = nullptr;  // Option1(0)
    QRadioButton *m_someChannels = nullptr; // Option1(1)
    std::array<QLineEdit *, 2> m_range{};   // Text1(0..1): first and last channel
    QLabel *m_rangeToLabel = nullptr;       // Label2
    QCheckBox *m_removeOutside = nullptr;   // Check4

    QFrame *m_editingPanel = nullptr;     // Frame1
    QFrame *m_selectionPanel = nullptr;   // Frame2
    QPushButton *m_panelButton = nullptr; // CommandFun

    // The editing panel. The boxes and lists are indexed as their arrays.
    std::array<QLineEdit *, 7> m_boxes{};        // Text2(0..6): RX start and step, shift,
                                                 // TX start and step, tone intervals
    std::array<QComboBox *, 11> m_lists{};       // Combo1(0..10): start tones, then one
                                                 // value per field function
    std::array<QCheckBox *, 7> m_fieldChecks{};  // Check1(0..6): scan skip .. compander
    QCheckBox *m_decodeRandom = nullptr;         // Check3(0)
    QCheckBox *m_encodeRandom = nullptr;         // Check3(1)
    QCheckBox *m_encodeSameAsDecode = nullptr;   // Check3(2)
    std::array<QLabel *, 15> m_functionLabels{}; // Label3(0..14); 4 and 5 (name, ID) unused
    std::array<QLabel *, 10> m_boxLabels{};      // Label4(0..9); 7 and 8 (name, ID) unused
    QLabel *m_encodeStartLabel = nullptr;        // LabelEncodeStart

    QButtonGroup *m_rxDir = nullptr;     // Option2
    QButtonGroup *m_txMode = nullptr;    // Option3
    QButtonGroup *m_shiftSign = nullptr; // Option4
    QButtonGroup *m_txDir = nullptr;     // Option5
    QButtonGroup *m_decodeDir = nullptr; // Option9
    QButtonGroup *m_encodeDir = nullptr; // Option10

    // The selection panel.
    std::array<QCheckBox *, 22> m_offered{}; // Check2(0..21); 4 and 5 (name, ID) unused

    std::array<QVector<QWidget *>, kBatchFunctionCount> m_editors;
};

} // namespace m52t::gui
