#pragma once

#include <QString>

#include <string>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

/// The labelled rows from which the pages of the settings dialog are made.
namespace pelmora {

QLineEdit* AddEditRow(QFormLayout& form, const QString& label, const char* name);
QLineEdit* AddReadOnlyRow(QFormLayout& form, const QString& label, const char* name);
QSpinBox* AddSpinRow(QFormLayout& form, const QString& label, const char* name, int min, int max,
                     const QString& unit = {});
/// A click on the label toggles the box.
QCheckBox* AddCheckRow(QFormLayout& form, const QString& label, const char* name);

/// Limits what can be typed, but shows the whole of a longer text that a book already has, up to what a
/// caption shows. A text longer than that is shown cut short and cannot be edited, so that it is kept whole.
void SetLimitedText(QLineEdit& edit, const std::string& text, int maxLength);
/// The text with a blank for each pasted line break, which would end its line in the book file.
std::string SingleLineText(const QLineEdit& edit);

} // namespace pelmora
