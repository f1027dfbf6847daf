#include "kit/toolbars/customizer/KitToolBarCustomizer.h"

#include "kit/toolbars/customizer/CustomizedLayout.h"
#include "kit/toolbars/customizer/CustomizerForm.h"
#include "kit/toolbars/glow/KitGlowButton.h"
#include "kit/toolbars/toolbar/Support.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"
#include "platform/ui/Strings.h"

namespace pelmora::toolbars {

namespace {

using glow::TKitCustomGlowButton;

std::string ClassOf(const QWidget& control)
{
    if (qobject_cast<const TKitToolBarButton*>(&control))
        return kClassButton;
    if (qobject_cast<const TKitToolBarSeparator*>(&control))
        return kClassSeparator;
    if (qobject_cast<const TKitCustomGlowButton*>(&control))
        return kClassGlowButton;
    return kClassOther;
}

/// What a name of a new control of this kind begins with: its class's name without the "T".
QString NamePrefix(const QWidget& control)
{
    QString name = QString::fromLatin1(control.metaObject()->className()).section(u"::"_qs, -1);
    if (name.size() > 1 && name[0] == u'T' && name[1].isUpper())
        name.remove(0, 1);
    return name;
}

TGlyphPosition GlyphPositionFrom(int stored)
{
    // Any other number would not be a position at all.
    return stored >= gpLeft && stored <= gpBottom ? static_cast<TGlyphPosition>(stored) : gpLeft;
}

/// The numbers below `count` of the entries that name a class: the others are passed over.
std::vector<int> StoredItemNumbers(const TCustomIniFile& store, std::string_view section, int count)
{
    return StoredNumbers(store, section, "Name", ".ClassName", 0, count - 1);
}

/// Reads the stored properties of one item, each with the item's own as the default.
class TItemReader {
public:
    TItemReader(const TCustomIniFile& store, std::string_view section, int index)
        : store_(store), section_(section), key_(ItemKey(index))
    {
    }

    QString Name() const { return ToQString(store_.ReadString(section_, key_, "")); }
    std::string ClassName() const { return store_.ReadString(section_, key_ + ".ClassName", ""); }
    int CommandId() const { return store_.ReadInteger(section_, key_ + ".CommandID", -1); }

    /// Without options it reads every property that the design section holds of the kind.
    void Read(QWidget& control, const TKitToolBarCustomizer::TItemOptions* options) const
    {
        static constexpr TKitToolBarCustomizer::TItemOptions kEveryProperty;
        const TKitToolBarCustomizer::TItemOptions& allowed = options ? *options : kEveryProperty;
        if (auto* button = qobject_cast<TKitToolBarButton*>(&control)) {
            if (allowed.Image) {
                button->SetImageIndex(Integer(".ImageIndex", button->ImageIndex()));
                if (options)
                    button->SetForceImageIndex(Integer(".ForceImageIndex", button->ForceImageIndex()) != 0);
            }
            ReadButton(*button, allowed);
        } else if (auto* glowing = qobject_cast<TKitCustomGlowButton*>(&control)) {
            ReadButton(*glowing, allowed);
        }
    }

private:
    template <class Button>
    void ReadButton(Button& button, const TKitToolBarCustomizer::TItemOptions& allowed) const
    {
        if (allowed.Visible)
            button.setVisible(Integer(".Visible", button.Visible()) != 0);
        if (allowed.ShowCaption)
            button.SetShowCaption(Integer(".ShowCaption", button.ShowCaption()) == 1);
        if (allowed.Caption)
            button.SetCaption(Text(".Caption", button.Caption()));
        if (allowed.Hint)
            button.setToolTip(Text(".Hint", button.toolTip()));
    }

    int Integer(const char* property, int fallback) const
    {
        return store_.ReadInteger(section_, key_ + property, fallback);
    }
    QString Text(const char* property, const QString& fallback) const
    {
        return ToQString(store_.ReadString(section_, key_ + property, ToBytes(fallback)));
    }

    const TCustomIniFile& store_;
    std::string_view section_;
    std::string key_;
};

} // namespace

QString UniqueName(const QString& prefix, const QStringList& taken)
{
    for (int number = 1;; ++number) {
        QString name = prefix + QString::number(number);
        if (!taken.contains(name, Qt::CaseInsensitive))
            return name;
    }
}

TKitToolBarCustomizer::TKitToolBarCustomizer(QObject* owner)
    : TToolBarCustomizerLink(owner), removed_(std::make_unique<QWidget>())
{
}

TKitToolBarCustomizer::~TKitToolBarCustomizer()
{
    // The items that die with it must not find their record gone.
    removed_.reset();
}

void TKitToolBarCustomizer::SetToolBar(TKitCustomToolBar* value)
{
    if (value == toolBar_)
        return;
    if (toolBar_ && toolBar_->Customizer() == this)
        toolBar_->SetCustomizer(nullptr);
    toolBar_ = value;
    if (value)
        value->SetCustomizer(this);
}

QList<QWidget*> TKitToolBarCustomizer::RemovedItems() const
{
    return removed_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

QStringList TKitToolBarCustomizer::TakenNames() const
{
    QStringList names;
    if (toolBar_)
        for (const QWidget* control : toolBar_->Items().All())
            names << control->objectName();
    for (const QWidget* control : RemovedItems())
        names << control->objectName();
    return names;
}

std::string TKitToolBarCustomizer::CustomizedSection() const
{
    return ToBytes(objectName());
}

std::string TKitToolBarCustomizer::DesignSection() const
{
    return CustomizedSection() + "Org";
}

std::unique_ptr<TCustomIniFile> TKitToolBarCustomizer::OpenStore() const
{
    // Without a name the two sections could not be told apart.
    if (!Saving || FileName.isEmpty() || objectName().isEmpty())
        return nullptr;
    return OpenIniStore(false, ToBytes(FileName));
}

void TKitToolBarCustomizer::ToolBarLoaded()
{
    if (!toolBar_ || !OpenStore())
        return;
    NameUnnamedItems();
    SaveOriginalCustomization();
    LoadCustomization();
}

void TKitToolBarCustomizer::NameUnnamedItems()
{
    // A stored layout knows the items by their names.
    for (QWidget* control : toolBar_->Items().All())
        if (control->objectName().isEmpty())
            control->setObjectName(UniqueName(NamePrefix(*control), TakenNames()));
}

void TKitToolBarCustomizer::SaveOriginalCustomization()
{
    const std::unique_ptr<TCustomIniFile> store = OpenStore();
    if (!toolBar_ || !store)
        return;
    TStoredLayout layout;
    layout.Caption = toolBar_->Caption();
    const QList<TKitToolBarButton*> buttons = toolBar_->Items().OfType<TKitToolBarButton>();
    layout.GlyphPosition = buttons.isEmpty() ? gpLeft : buttons.front()->GlyphPosition();
    layout.LargeIcon = LargeImages && toolBar_->Images() == LargeImages;
    for (const QWidget* control : toolBar_->Items().All()) {
        TStoredItem& item = layout.Items.emplace_back(TStoredItem{control->objectName(), ClassOf(*control)});
        if (const auto* button = qobject_cast<const TKitToolBarButton*>(control)) {
            item.ImageIndex = button->ImageIndex();
            item.ShowCaption = button->ShowCaption();
            item.Caption = button->Caption();
        } else if (const auto* glowing = qobject_cast<const TKitCustomGlowButton*>(control)) {
            item.ImageIndex = glowing->ImageIndex();
            item.ShowCaption = glowing->ShowCaption();
            item.Caption = glowing->Caption();
        } else {
            continue;
        }
        item.Visible = IsShownWithParent(*control);
        item.Hint = control->toolTip();
    }
    WriteLayout(*store, DesignSection(), layout);
    store->UpdateFile();
}

void TKitToolBarCustomizer::LoadCustomization()
{
    const std::unique_ptr<TCustomIniFile> store = OpenStore();
    if (!toolBar_ || !store)
        return;
    const std::string section = CustomizedSection();
    if (ToolBarOptions.Caption)
        toolBar_->SetCaption(
            ToQString(store->ReadString(section, "ATBCaption", ToBytes(toolBar_->Caption()))));
    const int glyphPosition =
        ToolBarOptions.GlyphPosition ? store->ReadInteger(section, "GlyphPosition", 0) : 0;
    const int large =
        ToolBarOptions.LargeIcon && LargeImages ? store->ReadInteger(section, "LargeIcon", 0) : 0;
    const int count = store->ReadInteger(section, "ToolBarItemCount", -1);
    if (count >= 0) {
        std::vector<QWidget*> order;
        for (const int i : StoredItemNumbers(*store, section, count)) {
            const TItemReader reader(*store, section, i);
            const std::string className = reader.ClassName();
            if (className.empty())
                continue;
            QWidget* control = FindToolBarItem(reader.Name());
            if (!control)
                control = CreateItem(reader.Name(), className, reader.CommandId());
            if (!control)
                continue;
            reader.Read(*control, &ItemOptions);
            order.push_back(control);
        }
        Arrange(order, ToolBarOptions.GlyphPosition ? std::optional(GlyphPositionFrom(glyphPosition))
                                                    : std::nullopt);
        while (QWidget* beyond = toolBar_->GetItem(static_cast<int>(order.size())))
            TakeOff(*beyond);
    }
    UseImages(large == 1);
}

void TKitToolBarCustomizer::ResetCustomization()
{
    const std::unique_ptr<TCustomIniFile> store = OpenStore();
    if (!toolBar_ || !store)
        return;
    const std::string section = DesignSection();
    toolBar_->SetCaption(ToQString(store->ReadString(section, "ATBCaption", ToBytes(toolBar_->Caption()))));
    const int glyphPosition = store->ReadInteger(section, "GlyphPosition", 0);
    const int large = store->ReadInteger(section, "LargeIcon", 0);
    const int count = store->ReadInteger(section, "ToolBarItemCount", 0);
    if (count > 0) {
        for (QWidget* control : RemovedItems())
            toolBar_->AddControl(*control);
        std::vector<QWidget*> order;
        for (const int i : StoredItemNumbers(*store, section, count)) {
            const TItemReader reader(*store, section, i);
            if (reader.ClassName().empty())
                continue;
            if (QWidget* control = FindToolBarItem(reader.Name())) {
                reader.Read(*control, nullptr);
                order.push_back(control);
            }
        }
        Arrange(order, ToolBarOptions.GlyphPosition ? std::optional(GlyphPositionFrom(glyphPosition))
                                                    : std::nullopt);
        // Only what a layout made is freed: an item of the design that the record misses is kept.
        while (QWidget* beyond = toolBar_->GetItem(static_cast<int>(order.size()))) {
            if (created_.contains(beyond))
                delete beyond;
            else
                TakeOff(*beyond);
        }
    }
    UseImages(large == 1);
    store->EraseSection(CustomizedSection());
    store->UpdateFile();
}

QWidget* TKitToolBarCustomizer::FindToolBarItem(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    for (QWidget* control : toolBar_->Items().All())
        if (control->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return control;
    return nullptr;
}

QWidget* TKitToolBarCustomizer::CreateItem(const QString& name, const std::string& className, int commandId)
{
    const QString kind = ToQString(className).toUpper();
    TControl* control = nullptr;
    if (kind == QLatin1String(kClassButton)) {
        auto* button = new TKitToolBarButton(toolBar_);
        if (commandId >= 0 && commandId < static_cast<int>(Commands.size())) {
            const TCommand& command = Commands[commandId];
            if (command.OnClick)
                connect(button, &TControl::OnClick, button, command.OnClick);
            button->SetAction(command.Action);
        }
        control = button;
    } else if (kind == QLatin1String(kClassSeparator)) {
        control = new TKitToolBarSeparator(toolBar_);
    } else {
        return nullptr;
    }
    control->setObjectName(name);
    created_.insert(control, commandId);
    connect(control, &QObject::destroyed, this, [this, control] { created_.remove(control); });
    return control;
}

void TKitToolBarCustomizer::Arrange(const std::vector<QWidget*>& order,
                                    std::optional<TGlyphPosition> glyphPosition)
{
    for (int j = 0; j < static_cast<int>(order.size()) && j < toolBar_->GetItemCount(); ++j) {
        if (auto* button = qobject_cast<TKitToolBarButton*>(order[j]); button && glyphPosition)
            button->SetGlyphPosition(*glyphPosition);
        const int from = toolBar_->IndexOfItem(order[j]);
        if (from != j)
            toolBar_->MoveItem(from, j);
    }
}

void TKitToolBarCustomizer::TakeOff(QWidget& control)
{
    Reparent(control, removed_.get());
}

void TKitToolBarCustomizer::UseImages(bool large)
{
    if (large && LargeImages)
        toolBar_->SetImages(LargeImages);
    else if (Images)
        toolBar_->SetImages(Images);
}

void TKitToolBarCustomizer::ShowCustomizer()
{
    if (!toolBar_)
        return;
    const QPointer<TCustomizerForm> form = new TCustomizerForm(*this, toolBar_->window());
    form->SetCaptionOptionVisible(ToolBarOptions.Caption);
    form->SetGlyphPosOptionVisible(ToolBarOptions.GlyphPosition);
    form->SetLargeIconOptionVisible(ToolBarOptions.LargeIcon && LargeImages);
    form->FillCustomizer();
    form->ApplyOperationOptions();
    // The window's frame is known only once it exists.
    form->winId();
    form->move(Placement(form->frameGeometry().size()));
    Q_EMIT OnBeforeShow();
    const TModalResult result = form->ShowModal();
    if (!form)
        return;
    const bool modified = form->Modified();
    delete form;
    if (result == mrOk && modified) {
        LoadCustomization();
        Q_EMIT OnAfterApply();
    } else if (result == mrReset) {
        ResetCustomization();
    }
}

QPoint TKitToolBarCustomizer::Placement(QSize dialog) const
{
    const QWidget* parent = toolBar_->parentWidget();
    const auto toScreen = [parent](QPoint point) { return parent ? parent->mapToGlobal(point) : point; };
    QPoint at =
        toScreen({toolBar_->Left() + toolBar_->Width() - 12, toolBar_->Top() + toolBar_->Height() + 1});
    const TRect work = WorkAreaAt(at);
    if (at.y() + dialog.height() + 2 > work.Bottom)
        at.ry() -= at.y() + dialog.height() + 2 - work.Bottom;
    if (at.x() + dialog.width() > work.Right) {
        if (toolBar_->DockAlign() == daRight)
            at.rx() = toScreen({toolBar_->Left() - dialog.width(), 0}).x();
        else
            at.rx() -= at.x() + dialog.width() - work.Right;
    }
    return at;
}

} // namespace pelmora::toolbars
