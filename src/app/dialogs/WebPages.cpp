#include "app/dialogs/WebPages.h"

#include "platform/system/Files.h"
#include "platform/system/Shell.h"
#include "platform/ui/Strings.h"

#include <QUrl>

namespace pelmora {

void OpenWebPage(TWebPage page)
{
    constexpr const char* kAddresses[] = {
#include "WebAddresses.inc"
    };
    const QUrl folder = QUrl::fromLocalFile(ToQString(ProgramFolder()));
    ShellExecute(folder.resolved(QUrl(ToQString(kAddresses[page]))).toEncoded().toStdString());
}

} // namespace pelmora
