// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

// A screen reader meets an editable combo box's text field as a control of its own, and that is
// where it reports the focus while the user types. Gives every such field in `window` that has no
// name of its own the name of its combo box.
void name_combo_box_fields(const QWidget& window);
