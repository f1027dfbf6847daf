#include "app/dialogs/WebPages.h"

#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/ui/Strings.h"

#include <QUrl>

namespace pelmora {

const char* WebPageAddress(TWebPage page)
{
    constexpr const char* kAddresses[] = {
#include "WebAddresses.inc"
    };
    return kAddresses[page];
}

void OpenWebPage(TWebPage page)
{
    const QUrl folder = QUrl::fromLocalFile(ToQString(ProgramFolder()));
    ShellExecute(folder.resolved(QUrl(ToQString(WebPageAddress(page)))).toEncoded().toStdString());
}

} // namespace pelmora
