#include "app/dialogs/FAbout.h"

#include "app/dialogs/WebPages.h"
#include "app/images/Images.h"
#include "kit/panels/KitPanel.h"
#include "platform/ui/Font.h"
#include "platform/ui/Guard.h"
#include "platform/ui/Widgets.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace pelmora {

namespace {

QLabel* CreateLink(const char* name, const QString& caption, TWebPage page)
{
    auto* label = Named<QLabel>(name, u"<a href=\"page\">%1</a>"_qs.arg(caption));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setContextMenuPolicy(Qt::NoContextMenu);
    Connect(label, &QLabel::linkActivated, label, [page] { OpenWebPage(page); });
    return label;
}

QLayout* CreateTexts()
{
    auto* product = Named<QLabel>("LabelProduct", u"Pelmora"_qs);
    ApplyFont(*product, MakeFont(u"Arial"_qs, 18, fsBold, clMaroon));

    auto* column = new QVBoxLayout;
    column->addWidget(product);
    column->addWidget(Named<QLabel>("LabelVersion", u"Version 5.1"_qs));
    column->addWidget(Named<QLabel>("LabelOS", u"For Linux desktops on X11 or XWayland"_qs));
    column->addSpacing(10);
    column->addWidget(CreateLink("LabelWWW", u"Pelmora home page"_qs, wpHome));
    column->addWidget(CreateLink("LabelEmail", u"Pelmora support"_qs, wpSupport));
    column->addWidget(CreateLink("LabelMaker", u"The makers of Pelmora"_qs, wpMakers));
    return column;
}

} // namespace

TFormAbout::TFormAbout(const panels::TKitPanel& colors, QWidget* owner) : TForm(owner)
{
    setObjectName(u"FormAbout"_qs);
    SetPosition(poScreenCenter);
    setWindowTitle(u"About Zirozuzovez"_qs);

    auto* panel = Named<panels::TKitPanel>("fPanelMain", this);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(colors.Color());
    panel->SetColorTo(colors.ColorTo());
    panel->SetColorMirror(colors.ColorMirror());
    panel->SetColorMirrorTo(colors.ColorMirrorTo());
    UseThemedSurfaceText(*panel);

    auto* icon = new QLabel;
    icon->setPixmap(ProgramIcon().pixmap(64));
    auto* ok = Named<QPushButton>("ButtonOK", u"&OK"_qs);
    EndWith(ok, mrOk);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(20, 20, 10, 10);
    grid->setHorizontalSpacing(20);
    grid->setColumnMinimumWidth(1, 240);
    grid->addWidget(icon, 0, 0, Qt::AlignTop);
    grid->addLayout(CreateTexts(), 0, 1);
    grid->addWidget(ok, 1, 1, Qt::AlignRight);
    auto* filling = new QVBoxLayout(this);
    filling->setSizeConstraint(QLayout::SetFixedSize);
    filling->setContentsMargins({});
    filling->addWidget(panel);
    ok->setDefault(true);
    ok->setFocus();
}

} // namespace pelmora
