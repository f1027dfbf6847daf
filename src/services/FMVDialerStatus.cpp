#include "services/FMVDialerStatus.h"

#include "services/DesktopWindows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSvgRenderer>

// A static library's resources are registered by hand, and Qt's macro works only outside a namespace.
static void RegisterPictures()
{
    Q_INIT_RESOURCE(services);
}

namespace pelmora {

namespace {

constexpr int kMargin = 10;
constexpr int kTextWidth = 290;
constexpr QSize kPictureSize(48, 48);

QLabel* NewPicture(qreal scale)
{
    RegisterPictures();
    QPixmap picture(kPictureSize * scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(u":/services/telephone.svg"_qs).render(&painter);
    painter.end();
    picture.setDevicePixelRatio(scale);

    auto* label = new QLabel;
    label->setPixmap(picture);
    return label;
}

QLabel* NewText(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setFixedWidth(kTextWidth);
    return label;
}

} // namespace

TFormMVDialerStatus::TFormMVDialerStatus()
{
    setObjectName(u"FormMVDialerStatus"_qs);
    setWindowTitle(u"Call Status"_qs);
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (const auto& [name, caption] :
         {std::pair(u"ButtonTalk"_qs, u"&Talk"_qs), std::pair(u"ButtonHangUp"_qs, u"Hang &up"_qs)}) {
        auto* button = new QPushButton(caption);
        button->setObjectName(name);
        EndWith(button, mrOk);
        buttons->addWidget(button);
    }

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setSpacing(kMargin);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(NewPicture(devicePixelRatioF()), 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(NewText(u"AFTER the computer has finished dialing the number, please FIRST lift the "
                            "telephone receiver and THEN click 'Talk'."_qs),
                    0, 1);
    grid->addWidget(
        NewText(u"To disconnect, just click 'Hang Up' and then put down the telephone receiver."_qs), 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
}

void TFormMVDialerStatus::FormShow()
{
    layout()->activate();
    move(screen()->geometry().center() - rect().center());
    ShowTitleBarOnly(static_cast<TWindowHandle>(winId()));
}

} // namespace pelmora
