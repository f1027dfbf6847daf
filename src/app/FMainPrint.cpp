// The main window's print command.
#include "app/FMain.h"

namespace pelmora {

void TFormMain::MenuPrint2Click() {}

} // namespace pelmora
