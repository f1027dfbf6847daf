#pragma once

#include <QString>

#include <filesystem>

namespace pelmora {

/// The pages about the program. Their addresses are set in cmake/WebAddresses.cmake.
enum TWebPage { wpHome, wpSupport, wpMakers, wpOnlineManual, wpManualDownload };

/// As it was set: a link, or a name within the program's folder.
const char* WebPageAddress(TWebPage page);

/// Through the link opener, which throws when the page is missing or its opener refuses it.
void OpenWebPage(TWebPage page);
/// Opens a document of the program's folder through the link opener, which throws when it is missing or its
/// opener refuses it.
void OpenProgramFile(const std::filesystem::path& file);

/// Viewers show the title of the shipped manual's page, most of them followed by their own name.
bool IsManualWindowTitle(const QString& title);

} // namespace pelmora
