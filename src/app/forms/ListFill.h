#pragma once
// Drop-down lists of the windows filled from the list views of the core (app::ListView).

#include "app/CalcView.h"

namespace ponderix::widgets {
class EntryBox;
} // namespace ponderix::widgets

namespace ponderix::forms {

// Shows `list` in `box`: its rows are filled again only when the first cells of the rows differ from the
// ones shown (so that an open list is not rebuilt under the user), then the current row is selected.
void showList(widgets::EntryBox* box, const app::ListView& list);

} // namespace ponderix::forms
