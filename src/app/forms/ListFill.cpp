/*
 * Fills an EntryBox from a list view of the core, turning the cells into QString and handing each
 * item's value over with its row.
 */
#include "app/forms/ListFill.h"

#include "widgets/EntryBox.h"

#include <QIcon>
#include <QStringList>

namespace ponderix::forms {

void showList(widgets::EntryBox* box, const app::ListView& list) {
    bool same = box->count() == static_cast<int>(list.items.size());
    // front() needs at least one cell in each item; unequal counts skip the loop, so i stays
    // inside list.items.
    for (int i = 0; same && i < box->count(); ++i)
        same =
            box->itemText(i) == QString::fromStdString(list.items[static_cast<std::size_t>(i)].cells.front());
    if (!same) {
        box->clearItems();
        for (const app::ListItem& item : list.items) {
            QStringList cells;
            for (const std::string& cell : item.cells)
                cells << QString::fromStdString(cell);
            box->addRow(cells, item.value);
        }
        box->fitColumns();
    }
    box->setCurrentIndex(list.current);
}

} // namespace ponderix::forms
