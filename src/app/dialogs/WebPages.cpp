#include "app/dialogs/WebPages.h"

#include "platform/system/Files.h"
#include "platform/ui/Strings.h"
#include "services/classMVURL.h"

#include <QUrl>

namespace pelmora {

namespace {

/// The title of the shipped manual's page, in lower case.
constexpr auto kManualTitle = u"pelmora manual";

} // namespace

const char* WebPageAddress(TWebPage page)
{
    constexpr const char* kAddresses[] = {
#include "WebAddresses.inc"
    };
    return kAddresses[page];
}

void OpenWebPage(TWebPage page)
{
    const std::string address = WebPageAddress(page);
    if (LinkOpener->IsLink(address)) {
        LinkOpener->OpenLink(address);
        return;
    }
    // A page of the program's folder. An anchor is no part of the file's name, so a page with one is looked
    // for first and then handed on as the link opener hands on a file.
    const std::size_t anchor = address.find('#');
    const std::filesystem::path file = ProgramFolder() + address.substr(0, anchor);
    if (anchor == std::string::npos || !FileExists(file)) {
        OpenProgramFile(file);
        return;
    }
    QUrl link = QUrl::fromLocalFile(ToQString(file.string()));
    link.setFragment(ToQString(address.substr(anchor + 1)));
    LinkOpener->OpenOrExplain(link.toEncoded().toStdString());
}

void OpenProgramFile(const std::filesystem::path& file)
{
    LinkOpener->OpenLink("file://" + file.string());
}

bool IsManualWindowTitle(const QString& title)
{
    const QString lower = title.toLower();
    if (!lower.startsWith(kManualTitle))
        return false;
    const QStringView rest = QStringView(lower).mid(QStringView(kManualTitle).size());
    return rest.isEmpty() || rest.startsWith(u" - ") || rest.startsWith(u" \u2014 ") ||
           rest.startsWith(u" \u2013 ");
}

} // namespace pelmora
