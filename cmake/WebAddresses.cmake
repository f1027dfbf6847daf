# What the Help menu and the about box open: a link such as https://..., or a page in the program's folder.
set(PELMORA_HOME_PAGE "about.html" CACHE STRING "Address of the home page")
set(PELMORA_SUPPORT_PAGE "about.html#support" CACHE STRING "Address of the support page")
set(PELMORA_MAKERS_PAGE "about.html#makers" CACHE STRING "Address of the makers' home page")
set(PELMORA_ONLINE_MANUAL "manual.html" CACHE STRING "Address of the online manual")
set(PELMORA_MANUAL_DOWNLOAD "about.html#support" CACHE STRING "Address where the manual can be fetched")

# One text for each TWebPage, in its order.
file(CONFIGURE OUTPUT WebAddresses.inc CONTENT [[
"@PELMORA_HOME_PAGE@", "@PELMORA_SUPPORT_PAGE@", "@PELMORA_MAKERS_PAGE@", "@PELMORA_ONLINE_MANUAL@",
"@PELMORA_MANUAL_DOWNLOAD@"
]] @ONLY)
set_property(SOURCE app/dialogs/WebPages.cpp PROPERTY INCLUDE_DIRECTORIES ${CMAKE_CURRENT_BINARY_DIR})
