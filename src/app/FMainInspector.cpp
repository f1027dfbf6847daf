// The hidden Test menu: the two object inspectors.
#include "app/FMain.h"
#include "inspector/RTTIViewer.h"
#include "kit/panels/KitPanel.h"

namespace pelmora {

void TFormMain::Objinsp11Click()
{
    inspector::ShowObjectInspector1(chrome_.PanelMain, *this);
}

void TFormMain::Objinsp21Click()
{
    inspector::ShowObjectInspector2(this, *this);
}

} // namespace pelmora
