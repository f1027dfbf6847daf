#include "app/images/Images.h"

// A static library's resources are linked only when asked for, and not from within a namespace.
static void LinkIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace pelmora {

namespace {

constexpr std::pair<TMenuImage, QStringView> kMenuImages[] = {
    {imgNew, u"new"},
    {imgClipboard, u"clipboard"},
    {imgShortHelp, u"help"},
    {imgSave, u"save"},
    {imgHomePage, u"home"},
    {imgAbout, u"about"},
    {imgNewItem, u"new-item"},
    {imgCategory, u"category"},
    {imgDelete, u"delete"},
    {imgDuplicate, u"duplicate"},
    {imgManual, u"manual"},
    {imgOnlineManual, u"online-manual"},
    {imgSupport, u"support"},
    {imgOptions, u"options"},
    {imgOpen, u"open"},
    {imgImport, u"import"},
    {imgExport, u"export"},
    {imgCopy, u"copy"},
    {imgPrint, u"print"},
    {imgPassword, u"password"},
    {imgMove, u"move"},
    {imgSearch, u"search"},
    {imgFileProperties, u"file-properties"},
    {imgItemProperties, u"item-properties"},
    {imgCopyToCategory, u"copy-to-category"},
    {imgMoveToCategory, u"move-to-category"},
    {imgAdd, u"add"},
    {imgHelpButton, u"help"},
};

} // namespace

void FillMenuImages(TImageList& images)
{
    for (const auto& [index, name] : kMenuImages)
        images.Put(index, NamedIcon(name.toString()));
}

QIcon NamedIcon(const QString& name)
{
    LinkIcons();
    return QIcon(u":/icons/%1.svg"_qs.arg(name));
}

QIcon ProgramIcon()
{
    // The window manager and the notification area choose among ready sizes, which a drawing does not have.
    const QIcon drawing = NamedIcon(u"pelmora"_qs);
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128})
        icon.addPixmap(drawing.pixmap(QSize(size, size), 1));
    return icon;
}

} // namespace pelmora
