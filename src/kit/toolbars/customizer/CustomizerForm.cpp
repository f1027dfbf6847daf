#include "kit/toolbars/customizer/CustomizerForm.h"

#include "kit/toolbars/customizer/CustomizedLayout.h"
#include "kit/toolbars/customizer/CustomizerButtonForm.h"
#include "kit/toolbars/customizer/CustomizerLists.h"
#include "kit/toolbars/customizer/KitToolBarCustomizer.h"
#include "kit/toolbars/glow/KitGlowButton.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Strings.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

// A static library's resources are linked only when asked for, and not from within a namespace.
static void InitResources()
{
    Q_INIT_RESOURCE(customizer);
}

namespace pelmora::toolbars {

namespace {

using glow::TKitCustomGlowButton;

constexpr int kGap = 5;

QToolButton* SpeedButton(const char* name, const char* icon, QWidget* parent, int top)
{
    auto* button = Named<QToolButton>(name, parent);
    button->setAutoRaise(true);
    button->setIcon(QIcon(u":/customizer/%1.svg"_qs.arg(QLatin1String(icon))));
    button->setIconSize({16, 16});
    button->setGeometry(173, top, 23, 22);
    return button;
}

QLabel* Label(const char* name, QWidget* parent, int left, int top)
{
    auto* label = Named<QLabel>(name, parent);
    label->move(left, top);
    return label;
}

int Right(const QWidget& widget)
{
    return widget.x() + widget.width();
}

} // namespace

TCustomizerForm::TCustomizerForm(TKitToolBarCustomizer& customizer, QWidget* owner)
    : TForm(owner), customizer_(customizer)
{
    InitResources();
    setObjectName(u"CustomizerForm"_qs);
    // A tool window with only the system menu.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    ApplyFont(*this, TFont());
    setFixedSize(387, 363);

    itemsGroup_ = Named<QGroupBox>("GroupBox1", this);
    itemsGroup_->setGeometry(9, 3, 369, 253);
    itemsLabel_ = Label("LblToolbarItems", itemsGroup_, 9, 10);
    items_ = Named<TDragListBox>("LstBxToolBarItems", itemsGroup_);
    items_->setGeometry(7, 26, 162, 203);
    items_->setUniformItemSizes(true);
    items_->setItemDelegate(new TDrawnItemDelegate(
        items_, [this](QPainter& painter, const QRect& rect, int row) { DrawItem(painter, rect, row); }));
    top_ = SpeedButton("TopButton", "top", itemsGroup_, 27);
    up_ = SpeedButton("UpButton", "up", itemsGroup_, 49);
    down_ = SpeedButton("DownButton", "down", itemsGroup_, 71);
    bottom_ = SpeedButton("BottomButton", "bottom", itemsGroup_, 93);
    add_ = SpeedButton("AddButton", "insert-command", itemsGroup_, 115);
    separator_ = SpeedButton("SeparatorButton", "insert-separator", itemsGroup_, 137);
    delete_ = SpeedButton("DeleteButton", "delete", itemsGroup_, 159);
    clear_ = SpeedButton("ClearButton", "clear", itemsGroup_, 181);
    edit_ = SpeedButton("BtnEdit", "edit", itemsGroup_, 203);
    commandsLabel_ = Label("LblCommands", itemsGroup_, 201, 10);
    commands_ = Named<TDragListBox>("LstBxCommand", itemsGroup_);
    commands_->setGeometry(199, 26, 162, 180);
    icon_ = Named<QComboBox>("CmBxIcon", itemsGroup_);
    icon_->setGeometry(199, 208, 162, 22);
    icon_->setItemDelegate(
        new TDrawnItemDelegate(icon_, [this](QPainter& painter, const QRect& rect, int row) {
            DrawIconEntry(painter, rect, row, ToolBarImages());
        }));
    static_cast<TDrawnItemDelegate*>(icon_->itemDelegate())->ItemHeight = 16;

    optionsGroup_ = Named<QGroupBox>("GroupBox2", this);
    optionsGroup_->setGeometry(9, 258, 369, 65);
    captionLabel_ = Label("LblCaption", optionsGroup_, 7, 20);
    caption_ = Named<QLineEdit>("EdtCaption", optionsGroup_);
    caption_->setGeometry(64, 16, 103, 21);
    glyphPositionLabel_ = Label("LblGlphPos", optionsGroup_, 200, 21);
    glyphPosition_ = Named<QComboBox>("CmBxGlphPos", optionsGroup_);
    glyphPosition_->setGeometry(301, 16, 60, 21);
    glyphPosition_->addItems({u"Left"_qs, u"Top"_qs, u"Right"_qs, u"Bottom"_qs});
    largeIcon_ = Named<QCheckBox>("ChkLargeIcon", optionsGroup_);
    largeIcon_->setGeometry(7, 43, 162, 16);

    ok_ = Named<QPushButton>("BtnOk", u"&OK"_qs, this);
    ok_->setGeometry(122, 333, 75, 25);
    ok_->setDefault(true);
    cancel_ = Named<QPushButton>("BtnCancel", u"&Cancel"_qs, this);
    cancel_->setGeometry(197, 333, 75, 25);
    reset_ = Named<QPushButton>("BtnReset", u"&Reset"_qs, this);
    reset_->setGeometry(303, 334, 75, 24);
    EndWith(cancel_, mrCancel);
    EndWith(reset_, mrReset);

    const TKitToolBarCustomizer::TTexts& texts = customizer.Texts;
    setWindowTitle(texts.DialogCaption);
    itemsLabel_->setText(texts.ItemsLabel);
    commandsLabel_->setText(texts.CommandsLabel);
    captionLabel_->setText(texts.CaptionLabel);
    glyphPositionLabel_->setText(texts.GlyphPositionLabel);
    largeIcon_->setText(texts.LargeIconCheck);
    for (const auto& [button, hint] :
         {std::pair(top_, &texts.TopHint), std::pair(up_, &texts.UpHint), std::pair(down_, &texts.DownHint),
          std::pair(bottom_, &texts.BottomHint), std::pair(add_, &texts.AddHint),
          std::pair(separator_, &texts.SeparatorHint), std::pair(delete_, &texts.DeleteHint),
          std::pair(clear_, &texts.ClearHint), std::pair(edit_, &texts.EditHint)})
        button->setToolTip(*hint);
    for (QLabel* label : {itemsLabel_, commandsLabel_, captionLabel_, glyphPositionLabel_})
        label->adjustSize();

    Connect(top_, &QToolButton::clicked, this, &TCustomizerForm::TopButtonClick);
    Connect(up_, &QToolButton::clicked, this, &TCustomizerForm::UpButtonClick);
    Connect(down_, &QToolButton::clicked, this, &TCustomizerForm::DownButtonClick);
    Connect(bottom_, &QToolButton::clicked, this, &TCustomizerForm::BottomButtonClick);
    Connect(add_, &QToolButton::clicked, this, &TCustomizerForm::AddButtonClick);
    Connect(separator_, &QToolButton::clicked, this, &TCustomizerForm::SeparatorButtonClick);
    Connect(delete_, &QToolButton::clicked, this, &TCustomizerForm::DeleteButtonClick);
    Connect(clear_, &QToolButton::clicked, this, &TCustomizerForm::ClearButtonClick);
    Connect(edit_, &QToolButton::clicked, this, &TCustomizerForm::BtnEditClick);
    Connect(commands_, &QListWidget::currentRowChanged, this, &TCustomizerForm::LstBxCommandClick);
    Connect(items_, &QListWidget::currentRowChanged, this, &TCustomizerForm::UpdateButtons);
    Connect(items_, &QListWidget::itemDoubleClicked, this, &TCustomizerForm::LstBxToolBarItemsDblClick);
    for (TDragListBox* source : {items_, commands_}) {
        source->AcceptsDrop = [this](QPoint screenPoint) {
            return items_->viewport()->rect().contains(items_->viewport()->mapFromGlobal(screenPoint));
        };
        Connect(source, &TDragListBox::OnDragDrop, this,
                [this, source](QPoint screenPoint) { LstBxToolBarItemsDragDrop(*source, screenPoint); });
    }
    Connect(caption_, &QLineEdit::textChanged, this, &TCustomizerForm::MarkModified);
    Connect(glyphPosition_, &QComboBox::currentIndexChanged, this, &TCustomizerForm::MarkModified);
    Connect(largeIcon_, &QCheckBox::toggled, this, &TCustomizerForm::MarkModified);
    Connect(ok_, &QPushButton::clicked, this, &TCustomizerForm::OkBitBtnClick);
}

TCustomizerForm::~TCustomizerForm() = default;

void TCustomizerForm::SetCaptionOptionVisible(bool visible)
{
    caption_->setVisible(visible);
    captionLabel_->setVisible(visible);
}

void TCustomizerForm::SetGlyphPosOptionVisible(bool visible)
{
    glyphPosition_->setVisible(visible);
    glyphPositionLabel_->setVisible(visible);
}

void TCustomizerForm::SetLargeIconOptionVisible(bool visible)
{
    largeIcon_->setVisible(visible);
}

TATBItemProp* TCustomizerForm::Record(int row) const
{
    auto* entry = static_cast<TEntry*>(items_->item(row));
    return entry ? entry->Record.get() : nullptr;
}

const TImageList* TCustomizerForm::ToolBarImages() const
{
    return customizer_.ToolBar() ? customizer_.ToolBar()->Images() : nullptr;
}

void TCustomizerForm::FillCustomizer()
{
    const TKitCustomToolBar* toolBar = customizer_.ToolBar();
    if (!toolBar)
        return;
    const TImageList* images = toolBar->Images();
    if (images)
        static_cast<TDrawnItemDelegate*>(items_->itemDelegate())->ItemHeight = images->Height() + 3;

    for (QWidget* control : toolBar->Items().All()) {
        auto record = std::make_unique<TATBItemProp>();
        record->Control = control;
        record->Visible = IsShownWithParent(*control);
        record->Hint = control->toolTip();
        QString text;
        if (const auto* button = qobject_cast<const TKitToolBarButton*>(control)) {
            text = record->Caption = button->Caption();
            record->ImageIndex = button->ImageIndex();
            record->ForceImageIndex = button->ForceImageIndex();
            record->ShowCaption = button->ShowCaption();
        } else if (IsSeparator(control)) {
            record = std::make_unique<TATBItemProp>();
            record->Control = control;
            text = u"Separator"_qs;
        } else if (const auto* glowing = qobject_cast<const TKitCustomGlowButton*>(control)) {
            text = record->Caption = glowing->Caption();
            record->ImageIndex = glowing->ImageIndex();
            record->ShowCaption = glowing->ShowCaption();
        } else {
            record.reset();
            text = control->objectName();
        }
        items_->addItem(new TEntry(text, std::move(record)));
    }

    for (const TKitToolBarCustomizer::TCommand& command : customizer_.Commands) {
        auto* entry = new QListWidgetItem(command.Caption, commands_);
        entry->setData(Qt::UserRole, command.ImageIndex >= 0 ? command.ImageIndex + 1 : 0);
    }

    if (images) {
        static_cast<TDrawnItemDelegate*>(icon_->itemDelegate())->ItemHeight = images->Height() + 3;
        icon_->setIconSize({images->Width(), images->Height()});
        for (int i = 0; i < images->Count(); ++i)
            icon_->addItem(images->Icon(i), {});
    }
    icon_->addItem(u"None"_qs);
    icon_->setVisible(images && images->Count() > 0);

    caption_->setText(toolBar->Caption());
    glyphPosition_->setCurrentIndex(0);
    if (const QList<TKitToolBarButton*> buttons = toolBar->Items().OfType<TKitToolBarButton>();
        !buttons.isEmpty())
        glyphPosition_->setCurrentIndex(buttons.front()->GlyphPosition());
    largeIcon_->setChecked(customizer_.LargeImages && toolBar->Images() == customizer_.LargeImages);

    if (commands_->count() > 0) {
        commands_->setCurrentRow(0);
        LstBxCommandClick();
    }
    if (items_->count() > 0)
        items_->setCurrentRow(0);

    const TKitToolBarCustomizer::TItemOptions& options = customizer_.ItemOptions;
    itemOptions_ = options.Caption || options.ShowCaption || options.Visible || options.Hint || options.Image;
    ArrangeOptionsGroup();
    UpdateButtons();
    filling_ = false;
}

void TCustomizerForm::ArrangeOptionsGroup()
{
    captionLabel_->setVisible(IsShownWithParent(*caption_));
    glyphPositionLabel_->setVisible(IsShownWithParent(*glyphPosition_));
    if (!IsShownWithParent(*caption_)) {
        if (IsShownWithParent(*glyphPosition_)) {
            glyphPositionLabel_->move(6, glyphPositionLabel_->y());
            glyphPosition_->move(Right(*glyphPositionLabel_) + kGap, glyphPosition_->y());
            largeIcon_->move(glyphPosition_->x(), largeIcon_->y());
        } else if (IsShownWithParent(*largeIcon_)) {
            largeIcon_->move(50, largeIcon_->y());
        }
    }
    caption_->move(Right(*captionLabel_) + kGap, caption_->y());
    glyphPositionLabel_->move(glyphPosition_->x() - kGap - glyphPositionLabel_->width(),
                              glyphPositionLabel_->y());

    const bool anyOption =
        IsShownWithParent(*caption_) || IsShownWithParent(*glyphPosition_) || IsShownWithParent(*largeIcon_);
    optionsGroup_->setVisible(anyOption);
    if (!anyOption) {
        const int shrink = optionsGroup_->height();
        setFixedSize(width(), height() - shrink);
        ok_->move(ok_->x(), ok_->y() - shrink);
        cancel_->move(cancel_->x(), cancel_->y() - shrink);
        reset_->move(reset_->x(), ok_->y());
    }
}

void TCustomizerForm::ApplyOperationOptions()
{
    icon_->setEnabled(customizer_.IconChoice);
    items_->AutoDrag = customizer_.OperationOptions.Move;
    commands_->AutoDrag = customizer_.OperationOptions.Add;
    UpdateButtons();
}

void TCustomizerForm::UpdateButtons()
{
    const TKitToolBarCustomizer::TOperationOptions& allowed = customizer_.OperationOptions;
    const int selected = items_->currentRow();
    const int count = items_->count();
    const TATBItemProp* record = Record(selected);
    const bool editable =
        record && (qobject_cast<const TKitToolBarButton*>(record->Control) ||
                   qobject_cast<const TKitCustomGlowButton*>(record->Control) || record->NewButton);
    edit_->setEnabled(itemOptions_ && editable);
    top_->setEnabled(allowed.Move && selected > 0);
    up_->setEnabled(allowed.Move && selected > 0);
    down_->setEnabled(allowed.Move && selected >= 0 && selected < count - 1);
    bottom_->setEnabled(allowed.Move && selected >= 0 && selected < count - 1);
    add_->setEnabled(allowed.Add && commands_->currentRow() >= 0);
    separator_->setEnabled(allowed.Separator);
    delete_->setEnabled(allowed.Delete && selected >= 0);
    clear_->setEnabled(allowed.Clear && count > 0);
}

void TCustomizerForm::MarkModified()
{
    if (!filling_)
        modified_ = true;
}

void TCustomizerForm::MoveEntry(int from, int to)
{
    QListWidgetItem* entry = items_->takeItem(from);
    items_->insertItem(to, entry);
    items_->setCurrentRow(to);
}

void TCustomizerForm::InsertEntry(TEntry* entry)
{
    const int selected = items_->currentRow();
    items_->insertItem(selected >= 0 ? selected + 1 : items_->count(), entry);
    items_->setCurrentItem(entry);
}

void TCustomizerForm::TopButtonClick()
{
    if (const int selected = items_->currentRow(); selected >= 0) {
        MoveEntry(selected, 0);
        MarkModified();
    }
    UpdateButtons();
}

void TCustomizerForm::UpButtonClick()
{
    const int selected = items_->currentRow();
    if (selected < 0) {
        items_->setCurrentRow(items_->count() - 1);
    } else if (selected > 0) {
        MoveEntry(selected, selected - 1);
        MarkModified();
    }
    UpdateButtons();
}

void TCustomizerForm::DownButtonClick()
{
    const int selected = items_->currentRow();
    if (selected < 0) {
        items_->setCurrentRow(0);
    } else if (selected < items_->count() - 1) {
        MoveEntry(selected, selected + 1);
        MarkModified();
    }
    UpdateButtons();
}

void TCustomizerForm::BottomButtonClick()
{
    if (const int selected = items_->currentRow(); selected >= 0) {
        MoveEntry(selected, items_->count() - 1);
        MarkModified();
    }
    UpdateButtons();
}

void TCustomizerForm::AddButtonClick()
{
    const int command = commands_->currentRow();
    if (command >= 0) {
        auto record = std::make_unique<TATBItemProp>();
        record->SetNewButton();
        // "None" stands after the images, so that its index draws nothing.
        record->ImageIndex = icon_->currentIndex();
        record->ForceImageIndex = true;
        record->Caption = record->Hint = commands_->item(command)->text();
        record->CommandIndex = command;
        const QString text = record->Caption;
        InsertEntry(new TEntry(text, std::move(record)));
        MarkModified();
    }
    UpdateButtons();
}

void TCustomizerForm::SeparatorButtonClick()
{
    auto record = std::make_unique<TATBItemProp>();
    record->SetNewSeparator();
    record->Caption = UniqueName(u"KitToolBarSeparator"_qs, TakenNames());
    InsertEntry(new TEntry(u"Separator"_qs, std::move(record)));
    MarkModified();
    UpdateButtons();
}

void TCustomizerForm::DeleteButtonClick()
{
    if (const int selected = items_->currentRow(); selected >= 0) {
        delete items_->takeItem(selected);
        items_->setCurrentRow(std::min(selected, items_->count() - 1));
        MarkModified();
    }
    UpdateButtons();
}

void TCustomizerForm::ClearButtonClick()
{
    if (MessageDlg(u"Are you sure that you want to clear ToolBar?"_qs, mtConfirmation, {mrYes, mrNo}) ==
        mrYes) {
        items_->clear();
        MarkModified();
    }
    UpdateButtons();
}

void TCustomizerForm::BtnEditClick()
{
    TATBItemProp* record = Record(items_->currentRow());
    if (!record)
        return;
    const bool glowButton = qobject_cast<const TKitCustomGlowButton*>(record->Control);
    const bool button = qobject_cast<const TKitToolBarButton*>(record->Control) || record->NewButton;
    TCusBtnForm form(customizer_, this);
    form.Fill(*record, glowButton, ToolBarImages());
    form.move(mapToGlobal(QPoint(75, 120)));
    if (form.ShowModal() != mrOk || !(button || glowButton))
        return;
    form.TakeBack(*record);
    items_->currentItem()->setText(record->Caption);
    MarkModified();
}

void TCustomizerForm::LstBxCommandClick()
{
    if (const QListWidgetItem* command = commands_->currentItem()) {
        const int attached = command->data(Qt::UserRole).toInt();
        icon_->setCurrentIndex(attached > 0 ? attached - 1 : icon_->count() - 1);
    }
    UpdateButtons();
}

void TCustomizerForm::LstBxToolBarItemsDblClick()
{
    if (edit_->isEnabled() && IsShownWithParent(*edit_))
        BtnEditClick();
}

void TCustomizerForm::LstBxToolBarItemsDragDrop(const TDragListBox& source, QPoint screenPoint)
{
    if (&source == items_) {
        const int from = items_->currentRow();
        const QListWidgetItem* target = items_->itemAt(items_->viewport()->mapFromGlobal(screenPoint));
        if (from >= 0 && target && items_->row(target) != from) {
            MoveEntry(from, items_->row(target));
            MarkModified();
        }
        UpdateButtons();
    } else if (commands_->currentRow() >= 0) {
        AddButtonClick();
    }
}

void TCustomizerForm::OkBitBtnClick()
{
    SaveToolBarLayout();
    SetModalResult(mrOk);
}

QStringList TCustomizerForm::TakenNames() const
{
    QStringList names = customizer_.TakenNames();
    for (int row = 0; row < items_->count(); ++row)
        if (const TATBItemProp* record = Record(row); record && record->NewSeparator)
            names << record->Caption;
    return names;
}

void TCustomizerForm::SaveToolBarLayout()
{
    const std::unique_ptr<TCustomIniFile> store = customizer_.OpenStore();
    if (!store)
        return;
    const std::string section = customizer_.CustomizedSection();
    store->EraseSection(section);

    TStoredLayout layout;
    if (IsShownWithParent(*caption_))
        layout.Caption = caption_->text();
    if (IsShownWithParent(*glyphPosition_))
        layout.GlyphPosition = glyphPosition_->currentIndex();
    if (IsShownWithParent(*largeIcon_))
        layout.LargeIcon = largeIcon_->isChecked();

    const TKitToolBarCustomizer::TItemOptions& options = customizer_.ItemOptions;
    const auto addProperties = [&options](TStoredItem& item, const TATBItemProp& record) {
        if (options.Image) {
            item.ImageIndex = record.ImageIndex;
            item.ForceImageIndex = record.ForceImageIndex;
        }
        if (options.Visible)
            item.Visible = record.Visible;
        if (options.ShowCaption)
            item.ShowCaption = record.ShowCaption;
        if (options.Caption)
            item.Caption = record.Caption;
        if (options.Hint)
            item.Hint = record.Hint;
    };
    // An added button is known by a name of its own, since captions need not differ.
    QStringList taken = TakenNames();
    for (int row = 0; row < items_->count(); ++row) {
        const TATBItemProp* record = Record(row);
        // The record of an item that has gone since the dialog was filled stands for nothing.
        if (record && !record->Control && !record->Added)
            continue;
        TStoredItem& item = layout.Items.emplace_back();
        if (!record) {
            item = {items_->item(row)->text(), kClassOther};
        } else if (const QWidget* control = record->Control) {
            const bool button = qobject_cast<const TKitToolBarButton*>(control);
            if (button || qobject_cast<const TKitCustomGlowButton*>(control)) {
                item = {control->objectName(), button ? kClassButton : kClassGlowButton};
                // A button made from a command stays one after the next start.
                if (const int command = customizer_.CommandOf(control); button && command >= 0)
                    item.CommandId = command;
                addProperties(item, *record);
            } else {
                item = {control->objectName(), IsSeparator(control) ? kClassSeparator : kClassOther};
            }
        } else if (record->NewButton) {
            taken << UniqueName(u"KitToolBarButton"_qs, taken);
            item = {taken.back(), kClassButton, record->CommandIndex};
            addProperties(item, *record);
        } else {
            item = {record->Caption, kClassSeparator};
        }
    }
    WriteLayout(*store, section, layout);
    store->UpdateFile();
}

void TCustomizerForm::DrawItem(QPainter& painter, const QRect& rect, int row) const
{
    const TATBItemProp* record = Record(row);
    const QWidget* control = record ? record->Control.data() : nullptr;
    const auto* button = qobject_cast<const TKitToolBarButton*>(control);
    const auto* glowing = qobject_cast<const TKitCustomGlowButton*>(control);
    const QPoint image = rect.topLeft() + QPoint(2, 2);
    int x = 2;
    if (button && !button->Glyph().isNull()) {
        painter.drawImage(image, button->Glyph());
        x += button->Glyph().width();
    } else if (glowing && !glowing->Picture().Empty() && glowing->Picture().MeasureImage()) {
        TCanvas canvas(painter);
        glowing->Picture().Draw(canvas, image.x(), image.y());
        x += glowing->Picture().Width();
    } else {
        const TImageList* images = nullptr;
        if ((button && button->ImageIndex() >= 0) || (record && record->NewButton && record->ImageIndex >= 0))
            images = ToolBarImages();
        else if (glowing && glowing->ImageIndex() >= 0)
            images = glowing->Images();
        if (images) {
            TCanvas canvas(painter);
            images->Draw(canvas, image.x(), image.y(), record->ImageIndex);
            // The text stands beside the image.
            x += images->Width();
        }
    }
    if (IsSeparator(control) || (record && record->NewSeparator))
        x += 8;
    x += 8;
    const int top = rect.top() + (rect.height() - painter.fontMetrics().height()) / 2;
    painter.drawText(QPoint(rect.left() + x, top + painter.fontMetrics().ascent()),
                     items_->item(row)->text());
}

} // namespace pelmora::toolbars
