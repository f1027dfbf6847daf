#include "kit/toolbars/customizer/CustomizerButtonForm.h"

#include "kit/toolbars/customizer/CustomizerLists.h"
#include "kit/toolbars/customizer/KitToolBarCustomizer.h"
#include "platform/ui/Control.h"
#include "platform/ui/Font.h"
#include "platform/ui/Widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace pelmora::toolbars {

namespace {

constexpr int kLabelLeft = 8;
constexpr int kLabelGap = 5;

void PlaceLabel(QLabel& label, const QWidget& control)
{
    label.adjustSize();
    label.move(control.x() - kLabelGap - label.width(),
               control.y() + (control.height() - label.height()) / 2);
    label.setVisible(IsShownWithParent(control));
}

} // namespace

TCusBtnForm::TCusBtnForm(const TKitToolBarCustomizer& customizer, QWidget* owner)
    : TForm(owner), customizer_(customizer), group_(Named<QGroupBox>("GroupBox1", this)),
      captionLabel_(Named<QLabel>("LblBtnCaption", group_)),
      caption_(Named<QLineEdit>("EdtBtnCaption", group_)), hintLabel_(Named<QLabel>("LblBtnHint", group_)),
      hint_(Named<QLineEdit>("EdtBtnHint", group_)), glyphLabel_(Named<QLabel>("LblGlyph", group_)),
      glyph_(Named<QComboBox>("CmBxGlyph", group_)), showCaption_(Named<QCheckBox>("ChkBtnShowCap", group_)),
      visible_(Named<QCheckBox>("ChkBtnVis", group_)), ok_(Named<QPushButton>("BtnOk", u"&OK"_qs, this)),
      cancel_(Named<QPushButton>("BtnCancel", u"&Cancel"_qs, this))
{
    setObjectName(u"CusBtnForm"_qs);
    // A tool window with only the system menu.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    ApplyFont(*this, TFont());
    const TKitToolBarCustomizer::TTexts& texts = customizer.Texts;
    setWindowTitle(texts.ItemDialogCaption);
    captionLabel_->setText(texts.ButtonCaptionLabel);
    hintLabel_->setText(texts.HintLabel);
    glyphLabel_->setText(texts.IconLabel);
    showCaption_->setText(texts.ShowCaptionCheck);
    visible_->setText(texts.VisibleCheck);

    resize(248, 140);
    group_->setGeometry(8, 0, 233, 102);
    caption_->setGeometry(50, 14, 73, 21);
    hint_->setGeometry(50, 38, 73, 21);
    glyph_->setGeometry(50, 62, 74, 19);
    for (QLabel* label : {captionLabel_, hintLabel_, glyphLabel_})
        label->move(kLabelLeft, 0);
    showCaption_->setGeometry(129, 17, 97, 17);
    visible_->setGeometry(129, 38, 97, 17);
    ok_->setGeometry(49, 109, 75, 25);
    cancel_->setGeometry(124, 109, 75, 25);
    ok_->setDefault(true);
    EndWith(ok_, mrOk);
    EndWith(cancel_, mrCancel);
    glyph_->setItemDelegate(
        new TDrawnItemDelegate(glyph_, [this](QPainter& painter, const QRect& rect, int row) {
            DrawIconEntry(painter, rect, row, images_);
        }));
    static_cast<TDrawnItemDelegate*>(glyph_->itemDelegate())->ItemHeight = 13;
}

void TCusBtnForm::Fill(const TATBItemProp& record, bool glowButton, const TImageList* images)
{
    const TKitToolBarCustomizer::TItemOptions& options = customizer_.ItemOptions;
    images_ = images;
    if (options.Image && images) {
        static_cast<TDrawnItemDelegate*>(glyph_->itemDelegate())->ItemHeight = images->Height() + 3;
        glyph_->setIconSize({images->Width(), images->Height()});
        for (int i = 0; i < images->Count(); ++i)
            glyph_->addItem(images->Icon(i), {});
        glyph_->addItem(u"None"_qs);
    }
    caption_->setText(record.Caption);
    hint_->setText(record.Hint);
    showCaption_->setChecked(record.ShowCaption);
    visible_->setChecked(record.Visible);
    glyph_->setEnabled(!glowButton);
    if (glowButton)
        glyph_->clear();
    else if (record.ImageIndex < glyph_->count())
        glyph_->setCurrentIndex(record.ImageIndex);

    caption_->setEnabled(options.Caption);
    hint_->setVisible(options.Hint);
    glyph_->setVisible(options.Image && images);
    showCaption_->setVisible(options.ShowCaption);
    visible_->setVisible(options.Visible);
    if (!options.ShowCaption && options.Visible)
        visible_->move(139, 11);
    Arrange();
}

void TCusBtnForm::Arrange()
{
    const QList<QLabel*> labels = {captionLabel_, hintLabel_, glyphLabel_};
    const QList<QWidget*> controls = {caption_, hint_, glyph_};
    int widest = -1;
    for (int i = 0; i < labels.size(); ++i) {
        labels[i]->adjustSize();
        if (IsShownWithParent(*controls[i]))
            widest = std::max(widest, labels[i]->width());
    }
    if (widest >= 0) {
        for (int i = 0; i < labels.size(); ++i) {
            controls[i]->move(widest + 12, controls[i]->y());
            PlaceLabel(*labels[i], *controls[i]);
        }
        showCaption_->move(std::max(showCaption_->x(), caption_->geometry().right() + 1 + 4),
                           showCaption_->y());
        visible_->move(showCaption_->x(), visible_->y());
        if (showCaption_->x() + caption_->width() >= group_->width())
            group_->resize(showCaption_->x() + caption_->width() + 3, group_->height());
        if (group_->geometry().right() + 1 >= width())
            resize(group_->geometry().right() + 1 + 6, height());
        ok_->move(width() / 2 - ok_->width(), ok_->y());
        cancel_->move(ok_->x() + ok_->width(), cancel_->y());
    }
    setFixedSize(size());
}

void TCusBtnForm::TakeBack(TATBItemProp& record) const
{
    record.Caption = caption_->text();
    record.Hint = hint_->text();
    record.Visible = visible_->isChecked();
    record.ShowCaption = showCaption_->isChecked();
    // An empty box offers no choice, and must not take the image away.
    if (customizer_.ItemOptions.Image && glyph_->isEnabled() && glyph_->count() > 0) {
        const int chosen = glyph_->currentIndex();
        if (chosen != record.ImageIndex)
            record.ForceImageIndex = true;
        record.ImageIndex = chosen == glyph_->count() - 1 ? -1 : chosen;
    }
}

} // namespace pelmora::toolbars
