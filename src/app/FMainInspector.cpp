// The hidden Test menu: the two object inspectors.
#include "app/FMain.h"

namespace pelmora {

void TFormMain::Objinsp11Click() {}

void TFormMain::Objinsp21Click() {}

} // namespace pelmora
