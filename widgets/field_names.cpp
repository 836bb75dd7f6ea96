// SPDX-License-Identifier: MIT
#include "widgets/field_names.h"

#include <QComboBox>
#include <QLineEdit>

void name_combo_box_fields(const QWidget& window)
{
    for (QComboBox* combo : window.findChildren<QComboBox*>()) {
        QLineEdit* field = combo->lineEdit();
        if (field && field->accessibleName().isEmpty())
            field->setAccessibleName(combo->accessibleName());
    }
}
