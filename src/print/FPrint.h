#pragma once

#include "platform/ui/Dialogs.h"
#include "print/MVPrintDocument.h"

#include <array>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStringListModel;
class QTabWidget;
class QVBoxLayout;

namespace pelmora {

class TEntity;
class TMVPrintPreview;
class TPrintLayout;
class TZirozuzovezSettings;

/// One line of the list of items to print.
struct TPrintListLine {
    std::string Text;
    TEntity* Entity = nullptr;
};

/// The window that prints items as a list or as labels, with a preview, and edits the print layout, the
/// print font and the paper of the preferences. The items and the open book's attributes must not change
/// while it lives.
class TFormZirozuzovezPrint3 : public TForm {
    Q_OBJECT

public:
    /// The lines come sorted by their texts, as the list shows them.
    TFormZirozuzovezPrint3(std::vector<TPrintListLine> lines, std::string category,
                           TZirozuzovezSettings& settings, QWidget* owner = nullptr);

private:
    /// A box of a length of the layout, in the chosen unit.
    struct TLengthBox {
        QLineEdit* Edit = nullptr;
        QLabel* Unit = nullptr;
        std::string (TPrintLayout::*Get)() const = nullptr;
        void (TPrintLayout::*Set)(std::string_view) = nullptr;
        /// Edited since it was filled.
        bool Changed = false;
    };
    enum TLength { lnLeft, lnTop, lnBottom, lnWidthAttrNames, lnColDistance, lnRowDistance, lnCount };

    void FormShow() override;
    void FormHide() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void PanelBottomResize();

    QWidget* CreateSelectionPage();
    QWidget* CreateLayoutPage();
    QWidget* CreateFontPage();
    QWidget* CreatePageSetupPage();
    QWidget* CreateMiscPage();
    QWidget* CreateBottomBar();
    QPushButton* NewButton(const char* name, const QString& caption, void (TFormZirozuzovezPrint3::*click)());
    QPushButton* NewPreviewButton(const char* name);
    void AddLengthRow(QGridLayout& grid, int row, TLength length, const char* name, const QString& caption,
                      std::string (TPrintLayout::*get)() const, void (TPrintLayout::*set)(std::string_view));

    void LoadLayoutControls();
    void StoreLayoutControls();
    void StoreFontControls();
    void ShowFont(const QString& name, int size, TColor color);
    /// The current printer's forms, with the stored paper and orientation chosen among them.
    void LoadPaperForms();
    void ShowPaperSize();
    void ShowPageLabel();
    double ZoomFactor() const;
    std::vector<const TEntity*> SelectedEntities() const;

    void BuildAndPreview();
    void BuildPrintDocument();
    void ButtonSelectAllClick();
    void CheckPrintAddressLabelsClick();
    void ButtonDefaultLayoutValuesClick();
    void ButtonPrinterFontClick();
    void SpinFontSizeChange();
    void ButtonDefaultFontValuesClick();
    void ComboPaperSizesChange();
    void ComboUnitsChange();
    void ComboZoomChange();
    void Navigate(void (TMVPrintPreview::*move)());
    void ButtonPrintClick();

    std::vector<TPrintListLine> lines_;
    /// The normalised name of the category whose list is printed.
    std::string category_;
    TZirozuzovezSettings& settings_;
    TMVPrintDocument document_;
    TMVPrintPreview* preview_ = nullptr;
    bool initialised_ = false;
    bool trackLengths_ = false;
    TColor fontColor_ = clBlack;

    QTabWidget* pages_ = nullptr;
    QListView* listBoxItems_ = nullptr;
    QStringListModel* itemTexts_ = nullptr;
    QCheckBox* checkLabels_ = nullptr;
    QCheckBox* checkNewPage_ = nullptr;
    QCheckBox* checkEmpty_ = nullptr;
    QCheckBox* checkCaptions_ = nullptr;
    QWidget* panelAddressLabels_ = nullptr;
    QSpinBox* spinColumns_ = nullptr;
    QSpinBox* spinRows_ = nullptr;
    std::array<TLengthBox, lnCount> lengths_;
    QLineEdit* editFontName_ = nullptr;
    QSpinBox* spinFontSize_ = nullptr;
    QFrame* shapeFontColor_ = nullptr;
    QComboBox* comboPaperSizes_ = nullptr;
    QLabel* labelPaperSize_ = nullptr;
    QRadioButton* radioPortrait_ = nullptr;
    QRadioButton* radioLandscape_ = nullptr;
    QComboBox* comboUnits_ = nullptr;
    QComboBox* comboZoom_ = nullptr;
    QLabel* labelCurrentPage_ = nullptr;
    QWidget* panelBottom_ = nullptr;
    /// The zoom, the pages and the job, each kept whole in a row of the bottom bar.
    std::vector<QWidget*> bottomGroups_;
    /// The row of each group.
    std::vector<int> bottomRows_;
};

} // namespace pelmora
