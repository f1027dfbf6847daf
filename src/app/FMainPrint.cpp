// The main window's print command.
#include "app/FMain.h"

#include "app/controls/ItemListBox.h"
#include "model/ClassCategories.h"
#include "model/ClassZirozuzovez.h"
#include "platform/system/Exception.h"
#include "platform/ui/Strings.h"
#include "print/FPrint.h"

namespace pelmora {

void TFormMain::MenuPrint2Click()
{
    CommitEdits();
    if (!TMVPrintUtils::PrinterInstalled())
        throw Exception(ToBytes(NoPrinterMessage()));
    // The print list is sorted, lines renamed in place included.
    std::vector<TPrintListLine> lines;
    lines.reserve(listBox_->Lines().size());
    for (TItemLine& line : listBox_->SortedLines())
        lines.push_back({std::move(line.Text), line.Entity});
    // A book without a visible category has no current one; its list is empty then.
    const TCategory* category = CurrentCategory();
    TFormZirozuzovezPrint3(std::move(lines), category ? category->Name : std::string(), book_.Settings)
        .ShowModal();
}

} // namespace pelmora
