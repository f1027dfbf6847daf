#pragma once

#include "platform/ui/ImageList.h"

#include <QIcon>

namespace pelmora {

/// The places of the pictures in the image list of the menus, tabs and toolbars.
enum TMenuImage {
    imgNew = 0,
    imgClipboard = 2,
    imgShortHelp = 4,
    imgSave = 10,
    imgHomePage = 12,
    imgAbout = 13,
    imgNewItem = 17,
    imgCategory = 18,
    imgDelete = 19,
    imgDuplicate = 21,
    imgManual = 41,
    imgOnlineManual = 43,
    imgSupport = 44,
    imgOptions = 45,
    imgOpen = 47,
    imgImport = 51,
    imgExport = 52,
    imgCopy = 55,
    imgPrint = 56,
    imgPassword = 58,
    imgMove = 59,
    imgSearch = 61,
    imgFileProperties = 62,
    imgItemProperties = 63,
    imgCopyToCategory = 65,
    imgMoveToCategory = 66,
    imgAdd = 67,
    imgHelpButton = 68,
};

void FillMenuImages(TImageList& images);

/// An icon of data/icons by its name without the extension, such as "paste".
QIcon NamedIcon(const QString& name);
/// The program's own picture, for its windows, the taskbar and the notification area: drawn at the size and
/// scale that each asks for.
QIcon ProgramIcon();

} // namespace pelmora
