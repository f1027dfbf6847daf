#pragma once

namespace pelmora {

/// The pages about the program. Their addresses are set in cmake/WebAddresses.cmake.
enum TWebPage { wpHome, wpSupport, wpMakers, wpOnlineManual, wpManualDownload };

/// As it was set: a link, or a name within the program's folder.
const char* WebPageAddress(TWebPage page);

/// Hands the page to the desktop, whose failures go unreported.
void OpenWebPage(TWebPage page);

} // namespace pelmora
