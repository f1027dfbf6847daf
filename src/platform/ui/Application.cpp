#include "platform/ui/Application.h"

#include "platform/ui/Font.h"
#include "platform/ui/WorkArea.h"

#include <QPalette>
#include <QStyleFactory>
#include <QToolTip>

namespace pelmora {

namespace {

QPalette SystemPalette()
{
    constexpr std::pair<QPalette::ColorRole, TColor> kRoles[] = {
        {QPalette::WindowText, clWindowText},
        {QPalette::Base, clWindow},
        {QPalette::Text, clWindowText},
        {QPalette::ButtonText, clBtnText},
        {QPalette::Highlight, clHighlight},
        {QPalette::HighlightedText, clHighlightText},
        {QPalette::ToolTipBase, clInfoBk},
        {QPalette::ToolTipText, clInfoText},
        {QPalette::AlternateBase, clBtnFace},
        {QPalette::PlaceholderText, clGrayText},
        {QPalette::Link, clBlue},
    };
    QPalette palette(ToQColor(clBtnFace), ToQColor(clBtnFace));
    for (const auto& [role, color] : kRoles)
        palette.setColor(role, ToQColor(color));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ToQColor(clGrayText));
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQColor(clBtnFace));
    return palette;
}

// What must be settled before Qt opens the display.
int& Prepare(int& argc)
{
    // Wayland does not let a program place its windows, so XWayland is used where it exists.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication::setDesktopSettingsAware(false);
    // Before it paints the widgets that have changed, Qt compares each with every sibling above it, to spare
    // what an opaque one covers. A book of thousands of attributes has thousands of boxes side by side, and
    // recolouring, enabling or filling them all would take the square of their number. No opaque widget of
    // the program lies under a sibling, so leaving the comparison out costs nothing.
    qputenv("QT_NO_SUBTRACTOPAQUESIBLINGS", "1");
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    return argc;
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(Prepare(argc), argv)
{
    setApplicationName(u"Pelmora"_qs);
    setStyle(QStyleFactory::create(u"Fusion"_qs));
    setPalette(SystemPalette());
    QToolTip::setPalette(palette());
    setFont(TFont().ToQFont());
    installEventFilter(new TWorkAreaKeeper(this));
}

void ProcessMessages()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

TNormalCursor::TNormalCursor()
{
    for (; QApplication::overrideCursor(); ++suspended_)
        QApplication::restoreOverrideCursor();
}

TNormalCursor::~TNormalCursor()
{
    for (; suspended_ > 0; --suspended_)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

} // namespace pelmora
