#include "print/FPrint.h"

#include "model/ClassAttributes.h"
#include "platform/ui/Application.h"
#include "platform/ui/FontDialog.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"
#include "print/FPrintJob.h"
#include "print/MVPrintPreview.h"
#include "print/PageLayouts.h"
#include "storage/classZirozuzovezSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStringListModel>
#include <QTabWidget>

#include <algorithm>
#include <optional>

namespace pelmora {

namespace {

constexpr QSize kDesignSize(867, 515);
constexpr int kOptionsWidth = 330;
constexpr int kSpacing = 6;
constexpr int kLengthBoxWidth = 70;
constexpr int kDefaultZoomIndex = 2;
constexpr double kZooms[] = {0.5, 0.75, 1.0, 1.5, 2.0};
constexpr int kShortestWindow = 560;
/// What the window leaves of the screen's height for its frame and the desktop's bars.
constexpr int kScreenRoom = 100;
constexpr int kColourSwatch = 24;

/// The placement, zoom and page of the window, kept for the run.
struct TRemembered {
    int PageIndex = 0;
    int ZoomIndex = kDefaultZoomIndex;
    bool Maximized = false;
    std::optional<QRect> Geometry;
};

TRemembered& Remembered()
{
    static TRemembered remembered;
    return remembered;
}

QRect FirstGeometry(const QWidget& window)
{
    const QSize screen = window.screen()->availableGeometry().size();
    // Never taller than a small or strongly scaled screen.
    const int height =
        std::min(std::max(kShortestWindow, Round(screen.height() * 0.75)), screen.height() - kScreenRoom);
    return {50, 50, Round(screen.width() * 0.7), height};
}

QString Length(double value)
{
    return ToQString(TPrintLayout::FormatLength(value));
}

/// Told when the pages, laid out anew for another printer, no longer reach the chosen range.
QString MissingPageMessage(const QString& printer, int pages, int missing)
{
    const QString count = pages == 1 ? u"there is now 1 page"_qs : u"there are now %1 pages"_qs.arg(pages);
    return u"The pages have been laid out again for the paper of %1, and %2.\rThere is no page %3, so "
           "nothing has been printed. Please choose the pages again."_qs.arg(printer, count,
                                                                             QString::number(missing));
}

} // namespace

TFormZirozuzovezPrint3::TFormZirozuzovezPrint3(std::vector<TPrintListLine> lines, std::string category,
                                               TZirozuzovezSettings& settings, QWidget* owner)
    : TForm(owner), lines_(std::move(lines)), category_(std::move(category)), settings_(settings)
{
    setWindowTitle(u"Print addresses"_qs);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setSizeGripEnabled(true);

    auto* panelOptions = Named<QWidget>("PanelOptions");
    panelOptions->setFixedWidth(kOptionsWidth);
    pages_ = Named<QTabWidget>("PageControlOptions");
    pages_->addTab(CreateSelectionPage(), u"Selection"_qs);
    pages_->addTab(CreateLayoutPage(), u"Layout"_qs);
    pages_->addTab(CreateFontPage(), u"Font"_qs);
    pages_->addTab(CreatePageSetupPage(), u"Page Setup"_qs);
    pages_->addTab(CreateMiscPage(), u"Misc"_qs);
    auto* options = new QVBoxLayout(panelOptions);
    options->setContentsMargins(kSpacing, kSpacing, 3, kSpacing);
    options->addWidget(pages_);

    auto* panelRight = Named<QWidget>("PanelRight");
    preview_ = new TMVPrintPreview(document_, panelRight);
    auto* right = new QVBoxLayout(panelRight);
    right->setContentsMargins(0, kSpacing, kSpacing, 0);
    right->addWidget(preview_, 1);
    right->addWidget(CreateBottomBar());

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins({});
    columns->setSpacing(0);
    columns->addWidget(panelOptions);
    columns->addWidget(panelRight, 1);
    // The buttons of the selection stand above its list, and the Tab key reaches them first. Set once all
    // is in the window, since moving a control to another parent orders the Tab key anew.
    setTabOrder(findChild<QPushButton*>(u"ButtonPreview1"_qs), listBoxItems_);
    resize(kDesignSize);
}

QWidget* TFormZirozuzovezPrint3::CreateSelectionPage()
{
    auto* page = Named<QWidget>("TabSheetSelection");
    listBoxItems_ = Named<QListView>("ListBoxItems", page);
    listBoxItems_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    listBoxItems_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A book may hold many thousands of items.
    listBoxItems_->setUniformItemSizes(true);
    itemTexts_ = new QStringListModel(listBoxItems_);
    listBoxItems_->setModel(itemTexts_);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        NewButton("ButtonSelectAll", u"Select all"_qs, &TFormZirozuzovezPrint3::ButtonSelectAllClick));
    buttons->addWidget(NewPreviewButton("ButtonPreview1"));
    buttons->addStretch();
    auto* rows = new QVBoxLayout(page);
    rows->addLayout(buttons);
    rows->addWidget(listBoxItems_, 1);
    return page;
}

QWidget* TFormZirozuzovezPrint3::CreateLayoutPage()
{
    auto* page = Named<QWidget>("TabSheetLayout");
    checkLabels_ = Named<QCheckBox>("CheckPrintAddressLabels", u"  Print rows and columns"_qs);
    Connect(checkLabels_, &QCheckBox::toggled, this, &TFormZirozuzovezPrint3::CheckPrintAddressLabelsClick);
    checkNewPage_ = Named<QCheckBox>("CheckEachItemOnNewPage", u"  Print each item on a new page"_qs);
    checkEmpty_ = Named<QCheckBox>("CheckPrintEmptyAttributes", u"  Print empty attributes"_qs);
    checkCaptions_ = Named<QCheckBox>("CheckPrintAttributeCaptions", u"  Print attribute names"_qs);

    auto* margins = new QGridLayout;
    AddLengthRow(*margins, 0, lnLeft, "EditLeftMargin", u"Distance from left page border"_qs,
                 &TPrintLayout::GetLeftMarginText, &TPrintLayout::SetLeftMarginText);
    AddLengthRow(*margins, 1, lnTop, "EditTopMargin", u"Distance from top page border"_qs,
                 &TPrintLayout::GetTopMarginText, &TPrintLayout::SetTopMarginText);
    AddLengthRow(*margins, 2, lnBottom, "EditBottomMargin", u"Bottom margin"_qs,
                 &TPrintLayout::GetBottomMarginText, &TPrintLayout::SetBottomMarginText);
    auto* names = new QGridLayout;
    AddLengthRow(*names, 0, lnWidthAttrNames, "EditAttributeNamesWidth",
                 u"Width of attribute names column"_qs, &TPrintLayout::GetWidthAttrNamesText,
                 &TPrintLayout::SetWidthAttrNamesText);

    panelAddressLabels_ = Named<QWidget>("PanelAddressLabels");
    spinColumns_ = Named<QSpinBox>("SpinNumberOfColumns");
    spinColumns_->setRange(1, 10);
    spinRows_ = Named<QSpinBox>("SpinNumberOfRows");
    spinRows_->setRange(1, 20);
    auto* grid = new QGridLayout(panelAddressLabels_);
    grid->setContentsMargins({});
    grid->addWidget(new QLabel(u"Number of columns"_qs), 0, 0);
    grid->addWidget(spinColumns_, 0, 1);
    grid->addWidget(new QLabel(u"Number of rows"_qs), 1, 0);
    grid->addWidget(spinRows_, 1, 1);
    AddLengthRow(*grid, 2, lnColDistance, "EditColumnDistance", u"Distance between columns"_qs,
                 &TPrintLayout::GetColDistanceText, &TPrintLayout::SetColDistanceText);
    AddLengthRow(*grid, 3, lnRowDistance, "EditRowDistance", u"Distance between rows"_qs,
                 &TPrintLayout::GetRowDistanceText, &TPrintLayout::SetRowDistanceText);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(NewPreviewButton("ButtonPreview2"));
    buttons->addWidget(NewButton("ButtonDefaultLayoutValues", u"Default"_qs,
                                 &TFormZirozuzovezPrint3::ButtonDefaultLayoutValuesClick));
    buttons->addStretch();

    auto* rows = new QVBoxLayout(page);
    rows->addWidget(checkLabels_);
    rows->addLayout(margins);
    rows->addWidget(panelAddressLabels_);
    rows->addWidget(checkNewPage_);
    rows->addWidget(checkEmpty_);
    rows->addWidget(checkCaptions_);
    rows->addLayout(names);
    rows->addStretch();
    rows->addLayout(buttons);
    return page;
}

QWidget* TFormZirozuzovezPrint3::CreateFontPage()
{
    auto* page = Named<QWidget>("TabSheetFont");
    editFontName_ = Named<QLineEdit>("EditFontName");
    editFontName_->setReadOnly(true);
    spinFontSize_ = Named<QSpinBox>("SpinFontSize");
    spinFontSize_->setRange(6, 128);
    Connect(spinFontSize_, &QSpinBox::valueChanged, this, &TFormZirozuzovezPrint3::SpinFontSizeChange);
    shapeFontColor_ = Named<QFrame>("ShapePrinterFontColor");
    shapeFontColor_->setFrameStyle(QFrame::Box | QFrame::Plain);
    shapeFontColor_->setFixedSize(kColourSwatch * 2, kColourSwatch);
    shapeFontColor_->setAutoFillBackground(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(u"Font name"_qs), 0, 0);
    grid->addWidget(editFontName_, 0, 1);
    grid->addWidget(new QLabel(u"Font size"_qs), 1, 0);
    grid->addWidget(spinFontSize_, 1, 1, Qt::AlignLeft);
    grid->addWidget(new QLabel(u"Font color"_qs), 2, 0);
    grid->addWidget(shapeFontColor_, 2, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(
        NewButton("ButtonPrinterFont", u"Change"_qs, &TFormZirozuzovezPrint3::ButtonPrinterFontClick));
    buttons->addWidget(NewButton("ButtonDefaultFontValues", u"Default"_qs,
                                 &TFormZirozuzovezPrint3::ButtonDefaultFontValuesClick));
    buttons->addWidget(NewPreviewButton("ButtonPreview3"));
    buttons->addStretch();
    auto* rows = new QVBoxLayout(page);
    rows->addLayout(grid);
    rows->addLayout(buttons);
    rows->addStretch();
    ShowFont(u"Arial"_qs, 9, clBlack);
    return page;
}

QWidget* TFormZirozuzovezPrint3::CreatePageSetupPage()
{
    auto* page = Named<QWidget>("TabSheetPageSetup");
    comboPaperSizes_ = Named<QComboBox>("ComboPaperSizes");
    Connect(comboPaperSizes_, &QComboBox::activated, this, &TFormZirozuzovezPrint3::ComboPaperSizesChange);
    labelPaperSize_ = Named<QLabel>("LabelPaperSize");
    auto* orientation = Named<QGroupBox>("RadioGroupOrientation", u"Orientation"_qs);
    radioPortrait_ = Named<QRadioButton>("RadioPortrait", u"Portrait"_qs);
    radioLandscape_ = Named<QRadioButton>("RadioLandscape", u"Landscape"_qs);
    radioPortrait_->setChecked(true);
    for (QRadioButton* radio : {radioPortrait_, radioLandscape_})
        Connect(radio, &QRadioButton::clicked, this, &TFormZirozuzovezPrint3::ComboPaperSizesChange);
    auto* radios = new QVBoxLayout(orientation);
    radios->addWidget(radioPortrait_);
    radios->addWidget(radioLandscape_);

    auto* rows = new QVBoxLayout(page);
    rows->addWidget(new QLabel(u"Paper size"_qs));
    rows->addWidget(comboPaperSizes_);
    rows->addWidget(labelPaperSize_);
    rows->addWidget(orientation);
    rows->addStretch();
    return page;
}

QWidget* TFormZirozuzovezPrint3::CreateMiscPage()
{
    auto* page = Named<QWidget>("TabSheetMisc");
    comboUnits_ = Named<QComboBox>("ComboUnits");
    comboUnits_->addItems({u"Inches"_qs, u"Millimeters"_qs});
    Connect(comboUnits_, &QComboBox::currentIndexChanged, this, &TFormZirozuzovezPrint3::ComboUnitsChange);
    auto* rows = new QVBoxLayout(page);
    rows->addWidget(new QLabel(u"Units"_qs));
    rows->addWidget(comboUnits_);
    rows->addStretch();
    return page;
}

QWidget* TFormZirozuzovezPrint3::CreateBottomBar()
{
    panelBottom_ = Named<QWidget>("PanelBottom");
    comboZoom_ = Named<QComboBox>("ComboZoom");
    comboZoom_->addItems({u"50 %"_qs, u"75 %"_qs, u"100 %"_qs, u"150 %"_qs, u"200 %"_qs});
    comboZoom_->setCurrentIndex(kDefaultZoomIndex);
    Connect(comboZoom_, &QComboBox::currentIndexChanged, this, &TFormZirozuzovezPrint3::ComboZoomChange);
    labelCurrentPage_ = Named<QLabel>("LabelCurrentPage");

    const auto newGroup = [this] {
        auto* group = new QWidget(panelBottom_);
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins({});
        bottomGroups_.push_back(group);
        return row;
    };
    QHBoxLayout* zoom = newGroup();
    zoom->addWidget(new QLabel(u"Zoom"_qs));
    zoom->addWidget(comboZoom_);
    zoom->addStretch();
    QHBoxLayout* pages = newGroup();
    const auto navigation = [&](const char* name, const char* caption, void (TMVPrintPreview::*move)()) {
        auto* button = Named<QPushButton>(name, QString::fromUtf8(caption));
        button->setAutoDefault(false);
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(u"<<<<"_qs) + 2 * kSpacing);
        Connect(button, &QPushButton::clicked, this, [this, move] { Navigate(move); });
        pages->addWidget(button);
    };
    navigation("ButtonFirst", "<<", &TMVPrintPreview::FirstPage);
    navigation("ButtonPrev", "<", &TMVPrintPreview::PreviousPage);
    navigation("ButtonNext", ">", &TMVPrintPreview::NextPage);
    navigation("ButtonLast", ">>", &TMVPrintPreview::LastPage);
    pages->addWidget(labelCurrentPage_, 1);
    QHBoxLayout* job = newGroup();
    job->addWidget(NewButton("ButtonPrint", u"&Print..."_qs, &TFormZirozuzovezPrint3::ButtonPrintClick));
    QPushButton* close = NewButton("ButtonClose", u"Close"_qs, nullptr);
    EndWith(close, mrCancel);
    job->addWidget(close);

    auto* rows = new QVBoxLayout(panelBottom_);
    rows->setContentsMargins(0, kSpacing, 0, kSpacing);
    panelBottom_->installEventFilter(this);
    PanelBottomResize();
    return panelBottom_;
}

bool TFormZirozuzovezPrint3::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == panelBottom_ && event->type() == QEvent::Resize)
        PanelBottomResize();
    return TForm::eventFilter(watched, event);
}

void TFormZirozuzovezPrint3::PanelBottomResize()
{
    // One row where there is room, else a row for each group that does not fit, so that on a small or
    // strongly scaled screen no button is cut short. The print and close buttons keep to the right.
    std::vector<int> rows;
    int row = 0;
    int used = 0;
    for (const QWidget* group : bottomGroups_) {
        const int width = group->sizeHint().width();
        if (used > 0 && used + kSpacing + width > panelBottom_->width()) {
            ++row;
            used = 0;
        }
        used += (used > 0 ? kSpacing : 0) + width;
        rows.push_back(row);
    }
    if (rows == bottomRows_)
        return;
    bottomRows_ = rows;

    auto* column = static_cast<QVBoxLayout*>(panelBottom_->layout());
    while (QLayoutItem* item = column->takeAt(0))
        delete item;
    QHBoxLayout* line = nullptr;
    for (std::size_t i = 0; i < bottomGroups_.size(); ++i) {
        if (i == 0 || rows[i] != rows[i - 1]) {
            line = new QHBoxLayout;
            column->addLayout(line);
        }
        const bool last = i + 1 == bottomGroups_.size();
        if (last && line->count() == 0)
            line->addStretch();
        // The page label takes what room is left.
        line->addWidget(bottomGroups_[i], i == 1 ? 1 : 0);
    }
}

QPushButton* TFormZirozuzovezPrint3::NewButton(const char* name, const QString& caption,
                                               void (TFormZirozuzovezPrint3::*click)())
{
    auto* button = Named<QPushButton>(name, caption);
    button->setAutoDefault(false);
    if (click)
        Connect(button, &QPushButton::clicked, this, click);
    return button;
}

QPushButton* TFormZirozuzovezPrint3::NewPreviewButton(const char* name)
{
    return NewButton(name, u"Preview"_qs, &TFormZirozuzovezPrint3::BuildAndPreview);
}

void TFormZirozuzovezPrint3::AddLengthRow(QGridLayout& grid, int row, TLength length, const char* name,
                                          const QString& caption, std::string (TPrintLayout::*get)() const,
                                          void (TPrintLayout::*set)(std::string_view))
{
    TLengthBox& box = lengths_[length];
    box = {.Edit = Named<QLineEdit>(name),
           .Unit = Named<QLabel>(("LabelUnits" + std::to_string(length + 1)).c_str()),
           .Get = get,
           .Set = set};
    box.Edit->setFixedWidth(kLengthBoxWidth);
    connect(box.Edit, &QLineEdit::textEdited, this, [this, length] {
        if (trackLengths_)
            lengths_[length].Changed = true;
    });
    Connect(box.Edit, &QLineEdit::editingFinished, this, &TFormZirozuzovezPrint3::StoreLayoutControls);
    auto* label = new QLabel(caption);
    label->setWordWrap(true);
    grid.addWidget(label, row, 0);
    grid.addWidget(box.Edit, row, 1);
    grid.addWidget(box.Unit, row, 2);
    grid.setColumnStretch(0, 1);
}

void TFormZirozuzovezPrint3::FormShow()
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(lines_.size()));
    for (const TPrintListLine& line : lines_)
        texts << ToShownText(line.Text);
    itemTexts_->setStringList(texts);
    listBoxItems_->selectAll();

    const TMVSettingsStorageFont& font = settings_.PrintFont;
    if (font.Valid)
        ShowFont(ToQString(font.Name), font.Size, static_cast<std::uint32_t>(font.Color.GetAsInteger()));
    comboUnits_->setCurrentIndex(settings_.GetUnitsMM() ? 1 : 0);
    LoadPaperForms();
    LoadLayoutControls();

    const TRemembered& remembered = Remembered();
    comboZoom_->setCurrentIndex(remembered.ZoomIndex);
    BuildAndPreview();
    pages_->setCurrentIndex(remembered.PageIndex);
    setGeometry(remembered.Geometry.value_or(FirstGeometry(*this)));
    if (remembered.Maximized)
        setWindowState(windowState() | Qt::WindowMaximized);
    initialised_ = true;
}

void TFormZirozuzovezPrint3::FormHide()
{
    StoreFontControls();
    StoreLayoutControls();
    TRemembered& remembered = Remembered();
    remembered.PageIndex = pages_->currentIndex();
    remembered.ZoomIndex = comboZoom_->currentIndex();
    remembered.Maximized = isMaximized();
    if (!isMaximized())
        remembered.Geometry = geometry();
}

void TFormZirozuzovezPrint3::LoadLayoutControls()
{
    trackLengths_ = false;
    const TPrintLayout& layout = settings_.PrintLayout;
    for (TLengthBox& box : lengths_) {
        box.Unit->setText(layout.UnitsMM ? u"mm"_qs : u"Inch"_qs);
        box.Edit->setText(ToQString((layout.*box.Get)()));
        box.Changed = false;
    }
    checkEmpty_->setChecked(layout.PrintEmptyItems);
    checkCaptions_->setChecked(layout.PrintItemNames);
    checkLabels_->setChecked(layout.PrintLabels);
    checkNewPage_->setChecked(layout.ItemNewPage);
    panelAddressLabels_->setVisible(layout.PrintLabels);
    spinRows_->setValue(layout.Rows);
    spinColumns_->setValue(layout.Cols);
    trackLengths_ = true;
}

void TFormZirozuzovezPrint3::StoreLayoutControls()
{
    TPrintLayout& layout = settings_.PrintLayout;
    for (TLengthBox& box : lengths_) {
        if (box.Changed)
            (layout.*box.Set)(ToBytes(box.Edit->text()));
        box.Changed = false;
    }
    layout.PrintEmptyItems = checkEmpty_->isChecked();
    layout.PrintItemNames = checkCaptions_->isChecked();
    layout.PrintLabels = checkLabels_->isChecked();
    layout.Rows = spinRows_->value();
    layout.Cols = spinColumns_->value();
    layout.ItemNewPage = checkNewPage_->isChecked();
}

void TFormZirozuzovezPrint3::StoreFontControls()
{
    TMVSettingsStorageFont& font = settings_.PrintFont;
    font.Size = spinFontSize_->value();
    font.Name = ToBytes(editFontName_->text());
    font.Color.SetAsInteger(static_cast<int>(ColorToRGB(fontColor_).Value));
    font.Valid = true;
}

void TFormZirozuzovezPrint3::ShowFont(const QString& name, int size, TColor color)
{
    editFontName_->setText(name);
    {
        const QSignalBlocker quiet(spinFontSize_);
        spinFontSize_->setValue(size);
    }
    fontColor_ = color;
    QPalette palette = shapeFontColor_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    shapeFontColor_->setPalette(palette);
}

void TFormZirozuzovezPrint3::LoadPaperForms()
{
    document_.Paper.LoadForms();
    comboPaperSizes_->clear();
    comboPaperSizes_->addItems(document_.Paper.FormNames);
    (settings_.Landscape ? radioLandscape_ : radioPortrait_)->setChecked(true);
    document_.Paper.SelectForm(ToQString(settings_.PaperName), settings_.Landscape);
    comboPaperSizes_->setCurrentIndex(document_.Paper.GetPaperCode() - 1);
    ShowPaperSize();
}

void TFormZirozuzovezPrint3::ShowPaperSize()
{
    const TMVPaperDimensions& paper = document_.Paper;
    const bool millimetres = settings_.GetUnitsMM();
    const double width = millimetres ? paper.GetWidthMM() : paper.GetWidthInch();
    const double height = millimetres ? paper.GetHeightMM() : paper.GetHeightInch();
    labelPaperSize_->setText(Length(width) + u" x "_qs + Length(height) + u' ' +
                             (millimetres ? u"mm"_qs : u"Inch"_qs));
}

void TFormZirozuzovezPrint3::ShowPageLabel()
{
    labelCurrentPage_->setText(
        u"Page %1 (of %2)"_qs.arg(preview_->Page() + 1).arg(document_.Items.GetPageCount()));
}

double TFormZirozuzovezPrint3::ZoomFactor() const
{
    const int index = comboZoom_->currentIndex();
    return index >= 0 && index < static_cast<int>(std::size(kZooms)) ? kZooms[index] : 1.0;
}

std::vector<const TEntity*> TFormZirozuzovezPrint3::SelectedEntities() const
{
    std::vector<int> rows;
    for (const QModelIndex& index : listBoxItems_->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    std::vector<const TEntity*> entities;
    entities.reserve(rows.size());
    for (const int row : rows)
        entities.push_back(lines_[static_cast<std::size_t>(row)].Entity);
    return entities;
}

void TFormZirozuzovezPrint3::BuildAndPreview()
{
    StoreLayoutControls();
    BuildPrintDocument();
    preview_->SetZoom(ZoomFactor());
    ShowPageLabel();
}

void TFormZirozuzovezPrint3::BuildPrintDocument()
{
    TPageLayouts(document_.Items, *Attributes, settings_.PrintLayout)
        .BuildPrintDocument(SelectedEntities(), settings_.PrintFont, document_.Paper.GetHeightMM());
}

void TFormZirozuzovezPrint3::ButtonSelectAllClick()
{
    listBoxItems_->selectAll();
}

void TFormZirozuzovezPrint3::CheckPrintAddressLabelsClick()
{
    panelAddressLabels_->setVisible(checkLabels_->isChecked());
}

void TFormZirozuzovezPrint3::ButtonDefaultLayoutValuesClick()
{
    if (MessageDlg(u"Set the layout options to their default values?"_qs, mtConfirmation, {mrYes, mrNo}) !=
        mrYes)
        return;
    settings_.PrintLayout.SetDefaults();
    LoadLayoutControls();
}

void TFormZirozuzovezPrint3::ButtonPrinterFontClick()
{
    const TFont shown = MakeFont(editFontName_->text(), spinFontSize_->value(), {}, fontColor_);
    if (const std::optional<TFont> font = ChooseFont(this, shown)) {
        ShowFont(font->Name, font->Size(), font->Color);
        StoreFontControls();
    }
}

void TFormZirozuzovezPrint3::SpinFontSizeChange()
{
    if (initialised_)
        StoreFontControls();
}

void TFormZirozuzovezPrint3::ButtonDefaultFontValuesClick()
{
    if (MessageDlg(u"Set the printer font options to their default values?"_qs, mtConfirmation,
                   {mrYes, mrNo}) != mrYes)
        return;
    ShowFont(u"Arial"_qs, 9, clBlack);
    StoreFontControls();
}

void TFormZirozuzovezPrint3::ComboPaperSizesChange()
{
    if (!initialised_)
        return;
    settings_.Landscape = radioLandscape_->isChecked();
    settings_.PaperName =
        comboPaperSizes_->currentIndex() >= 0 ? ToBytes(comboPaperSizes_->currentText()) : "Letter";
    document_.Paper.SelectForm(ToQString(settings_.PaperName), settings_.Landscape);
    ShowPaperSize();
    BuildAndPreview();
}

void TFormZirozuzovezPrint3::ComboUnitsChange()
{
    if (!initialised_)
        return;
    StoreLayoutControls();
    settings_.SetUnitsMM(comboUnits_->currentIndex() == 1);
    LoadLayoutControls();
    ShowPaperSize();
}

void TFormZirozuzovezPrint3::ComboZoomChange()
{
    if (!initialised_)
        return;
    preview_->SetZoom(ZoomFactor());
    ShowPageLabel();
}

void TFormZirozuzovezPrint3::Navigate(void (TMVPrintPreview::*move)())
{
    (preview_->*move)();
    ShowPageLabel();
}

void TFormZirozuzovezPrint3::ButtonPrintClick()
{
    document_.SetupPrinter();
    const QString printer = TMVPrintUtils::CurrentPrinter();
    TFormPrintJob job(document_.Items.GetPageCount(), this);
    if (!job.Execute())
        return;
    if (job.Printer() != printer) {
        // Another printer has paper forms of its own, and the pages are laid out anew on them. The range was
        // chosen among the old pages: all of them means all of the new ones, and a range that the new ones do
        // not reach is told rather than printed short.
        LoadPaperForms();
        BuildAndPreview();
        document_.SetupPrinter();
    }
    const int pages = document_.Items.GetPageCount();
    const int first = job.AllPages() ? 1 : job.FromPage();
    const int last = job.AllPages() ? pages : job.ToPage();
    if (last > pages) {
        ShowMessage(MissingPageMessage(job.Printer(), pages, std::max(first, pages + 1)));
        return;
    }
    const TWaitCursor hourglass;
    document_.Print(job.Printer(), job.FileName(), first - 1, last - 1);
}

} // namespace pelmora
