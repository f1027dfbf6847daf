#pragma once

#include "kit/toolbars/customizer/CustomizerForm.h"
#include "kit/toolbars/customizer/KitToolBarCustomizer.h"
#include "kit/toolbars/toolbar/KitDockPanel.h"
#include "kit/toolbars/toolbar/ToolBarButton.h"
#include "platform/ui/Strings.h"
#include "support/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace pelmora::test {

using namespace toolbars;

/// A program as it starts: a window with a dock panel and one toolbar of the same design each time, whose
/// customizer keeps its layout in `store`. The design is written as letters for buttons of that name and
/// caption, and "|" for separators.
struct Program {
    struct TSetup {
        std::string Design = "abc|d";
        std::string Store;
        bool Saving = true;
        std::function<void(Program&)> BeforeLoad = {};
    };

    explicit Program(TSetup setup)
    {
        window.SetBounds(100, 100, 600, 400);
        dock->SetAlign(daTop);
        for (const QColor colour : {Qt::red, Qt::blue})
            for (TImageList* list : {images, largeImages}) {
                QImage image(list->Width(), list->Height(), QImage::Format_ARGB32);
                image.fill(colour);
                list->Add(image);
            }
        bar->setObjectName(u"Bar"_qs);
        bar->SetImages(images);
        for (const char c : setup.Design) {
            if (c == '|') {
                new TKitToolBarSeparator(bar);
                continue;
            }
            auto* button = new TKitToolBarButton(bar);
            button->setObjectName(QString(QLatin1Char(c)));
            button->SetCaption(button->objectName());
            button->SetImageIndex(0);
        }
        customizer->setObjectName(u"Custom"_qs);
        customizer->Saving = setup.Saving;
        customizer->FileName = ToQString(setup.Store);
        customizer->Images = images;
        customizer->LargeImages = largeImages;
        for (const char* caption : {"Print", "Mail", "Dial"})
            customizer->Commands.push_back(
                {ToQString(caption), 1, [this, caption] { used.push_back(caption); }});
        customizer->SetToolBar(bar);
        if (setup.BeforeLoad)
            setup.BeforeLoad(*this);
        dock->Loaded();
    }

    /// The toolbar's items in the notation of the design; other names stand in brackets.
    std::string Items() const
    {
        std::string shown;
        for (const QWidget* control : bar->Items().All()) {
            const std::string name = ToBytes(control->objectName());
            shown += IsSeparator(control) ? "|" : name.size() == 1 ? name : "[" + name + "]";
        }
        return shown;
    }

    TKitCustomToolBarButton& Button(int index) const
    {
        return dynamic_cast<TKitCustomToolBarButton&>(*bar->GetItem(index));
    }

    TControl window;
    TKitDockPanel* dock = new TKitDockPanel(&window);
    TKitToolBar* bar = new TKitToolBar(dock);
    TImageList* images = new TImageList(&window);
    TImageList* largeImages = new TImageList(&window, {24, 24});
    TKitToolBarCustomizer* customizer = new TKitToolBarCustomizer(&window);
    std::vector<std::string> used;
};

/// A step of a `DialogScript` for the customizer dialog: works in it and ends it with the button of that
/// caption.
inline std::function<void(QWidget&)> InCustomizer(std::function<void(TCustomizerForm&)> step,
                                                  const char* answer = "OK")
{
    return [=](QWidget& dialog) {
        step(dynamic_cast<TCustomizerForm&>(dialog));
        ClickButton(dialog, answer);
    };
}

/// Opens the customizer dialog and plays the step in it. Dialogs that open from the dialog need a script of
/// their own steps.
inline void Customize(Program& program, const std::function<void(TCustomizerForm&)>& step,
                      const char* answer = "OK")
{
    DialogScript script;
    script.Dialog(InCustomizer(step, answer));
    program.customizer->ShowCustomizer();
    EXPECT_TRUE(script.Done());
}

inline QListWidget& ItemList(QWidget& dialog)
{
    return Find<QListWidget>(dialog, "LstBxToolBarItems");
}

inline QListWidget& CommandList(QWidget& dialog)
{
    return Find<QListWidget>(dialog, "LstBxCommand");
}

/// Clicks the speed button when it is enabled.
inline void Press(QWidget& dialog, const char* name)
{
    Find<QToolButton>(dialog, name).click();
}

/// The entries of the dialog's item list, separated by spaces.
inline std::string Entries(QWidget& dialog)
{
    std::string entries;
    const QListWidget& list = ItemList(dialog);
    for (int row = 0; row < list.count(); ++row)
        entries += (row ? " " : "") + ToBytes(list.item(row)->text());
    return entries;
}

} // namespace pelmora::test
