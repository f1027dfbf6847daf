#pragma once

#include "kit/toolbars/stylers/Types.h"
#include "kit/toolbars/toolbar/KitToolBar.h"
#include "platform/system/IniFiles.h"
#include "platform/ui/Action.h"
#include "platform/ui/ImageList.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace pelmora::toolbars {

/// Lets the user rearrange the toolbar assigned to it, keeps that layout in a settings store and can put the
/// toolbar back as it was designed.
///
/// When the toolbar is loaded, the customizer records its design in the section named by the customizer's
/// name followed by "Org" and applies the user's layout from the section of the name alone. Items that a
/// layout takes off the toolbar stay alive with the customizer and come back with `ResetCustomization`; items
/// that it adds are made from `Commands`. Nothing touches the store without `Saving`, a `FileName` and a
/// name.
class TKitToolBarCustomizer : public TToolBarCustomizerLink {
    Q_OBJECT

public:
    /// What a button that the user adds is made from.
    struct TCommand {
        QString Caption;
        /// -1 for none.
        int ImageIndex = -1;
        std::function<void()> OnClick = {};
        QPointer<TAction> Action = {};
    };
    /// The properties of the items that the user may change, and that are stored.
    struct TItemOptions {
        bool Caption = true;
        bool ShowCaption = true;
        bool Visible = true;
        bool Hint = true;
        /// The image index and whether it was chosen.
        bool Image = true;
    };
    /// What the user may do to the list of items. Moving takes in dragging.
    struct TOperationOptions {
        bool Add = true;
        bool Move = true;
        bool Delete = true;
        bool Clear = true;
        bool Separator = true;
    };
    /// What the user may change of the toolbar as a whole.
    struct TToolBarOptions {
        bool Caption = true;
        bool LargeIcon = true;
        bool GlyphPosition = true;
    };
    struct TTexts {
        QString UpHint = u"Move currently selected item up one place"_qs;
        QString ButtonCaptionLabel = u"Caption"_qs;
        QString TopHint = u"Move currently selected item to the beginning of the list"_qs;
        QString IconLabel = u"Icon"_qs;
        QString ItemsLabel = u"Toolbar Items:"_qs;
        QString DeleteHint = u"Delete currently selected item"_qs;
        QString EditHint = u"Edit currently selected item"_qs;
        QString CaptionLabel = u"Caption"_qs;
        QString GlyphPositionLabel = u"Glyph Position"_qs;
        QString CommandsLabel = u"Commands:"_qs;
        QString VisibleCheck = u"Visible"_qs;
        QString ShowCaptionCheck = u"Show Captions"_qs;
        QString HintLabel = u"Hint"_qs;
        QString AddHint = u"Insert command"_qs;
        QString SeparatorHint = u"Insert Separator"_qs;
        QString ClearHint = u"Clear all toolbar items"_qs;
        QString BottomHint = u"Move selected item to the end of the list"_qs;
        QString DownHint = u"Move selected item down one place"_qs;
        QString DialogCaption = u"Customize Toolbar"_qs;
        QString LargeIconCheck = u"Large Icon"_qs;
        QString ItemDialogCaption = u"Toolbar Item"_qs;
    };

    explicit TKitToolBarCustomizer(QObject* owner = nullptr);
    ~TKitToolBarCustomizer() override;

    /// The customizer becomes the toolbar's, and a former toolbar's no longer.
    TKitCustomToolBar* ToolBar() const { return toolBar_; }
    void SetToolBar(TKitCustomToolBar* value);

    bool Saving = false;
    /// The ini file that holds the two sections.
    QString FileName;

    std::vector<TCommand> Commands;
    TItemOptions ItemOptions;
    TOperationOptions OperationOptions;
    TToolBarOptions ToolBarOptions;
    /// The dialog's icon box can be used.
    bool IconChoice = true;
    TTexts Texts;
    QPointer<TImageList> Images;
    QPointer<TImageList> LargeImages;

    /// The items that the applied layout has taken off the toolbar.
    QList<QWidget*> RemovedItems() const;
    /// The names of the toolbar's items and of those taken off it.
    QStringList TakenNames() const;
    /// The command that a button was made from, or -1.
    int CommandOf(const QWidget* control) const { return created_.value(control, -1); }

    std::string CustomizedSection() const;
    std::string DesignSection() const;
    /// Null when nothing may be stored.
    std::unique_ptr<TCustomIniFile> OpenStore() const;

    /// Records the toolbar as it stands in the design section.
    void SaveOriginalCustomization();
    /// Applies the user's layout.
    void LoadCustomization();
    /// Puts the toolbar back as it was recorded, frees what the layout added and forgets the layout.
    void ResetCustomization();
    void ShowCustomizer() override;
    void ToolBarLoaded() override;

Q_SIGNALS:
    /// The dialog is about to be shown.
    void OnBeforeShow();
    /// A layout of the dialog has been applied.
    void OnAfterApply();

private:
    QWidget* FindToolBarItem(const QString& name) const;
    QWidget* CreateItem(const QString& name, const std::string& className, int commandId);
    /// Puts the items in that order, as far as the toolbar has items.
    void Arrange(const std::vector<QWidget*>& order, std::optional<TGlyphPosition> glyphPosition);
    void TakeOff(QWidget& control);
    void UseImages(bool large);
    /// Below the end of the toolbar, within the work area.
    QPoint Placement(QSize dialog) const;
    void NameUnnamedItems();

    QPointer<TKitCustomToolBar> toolBar_;
    /// Holds the items that are off the toolbar, hidden and with their own visibility kept.
    std::unique_ptr<QWidget> removed_;
    /// The controls that a layout made, with the commands that they were made from.
    QHash<const QWidget*, int> created_;
};

/// The first of `prefix` followed by 1, 2, 3 and so on that is none of the names, in any case.
QString UniqueName(const QString& prefix, const QStringList& taken);

} // namespace pelmora::toolbars
