#pragma once

namespace pelmora {

/// The pages about the program. Their addresses are set in cmake/WebAddresses.cmake.
enum TWebPage { wpHome, wpSupport, wpMakers, wpOnlineManual, wpManualDownload };

/// Hands the page to the desktop, whose failures go unreported.
void OpenWebPage(TWebPage page);

} // namespace pelmora
